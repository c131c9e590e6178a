// The engines dialog: the player's list of engines, to add, rename, change and remove them.
#pragma once

#include "platform/ui/dialog.h"
#include "settings/engine_list.h"

#include <optional>
#include <string>

// Edits a copy of `engines` and stores it there on OK only. `m_inUse` is the row of the engine
// in use as the dialog opens (selected first), and on OK its row after the changes; -1 when it
// was removed or there is none.
class CEnginesDlg : public platform::ui::Dialog {
  public:
    CEnginesDlg(EngineList& engines, int inUse, platform::ui::Form* owner = nullptr);

    int m_inUse;

  protected:
    void OnInitDialog() override;
    void OnOK() override;

  private:
    void ShowList(int select);
    void ShowSelected();
    void OnAdd();
    void OnRemove();
    void OnBrowse();
    Engine* Selected();

    EngineList& m_engines;
    EngineList m_edited;
    int m_editedInUse;
    bool m_refreshing = false;
};

// The name a new engine gets: "New engine", or with the first number that makes it free.
std::string NewEngineName(const EngineList& list);

// Why `list` cannot be kept (an engine without a name or a program, two of one name), and the row
// of the engine concerned; none when it can.
struct EngineListProblem {
    int row;
    std::string text;
};
std::optional<EngineListProblem> ProblemOf(const EngineList& list);
