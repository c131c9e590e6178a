// The demos dialog: browse a folder of demos, see a summary, delete, edit and play back.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/list_box.h"
#include "settings/settings.h"

#include <optional>
#include <string>

// Shows `directory` in control `line` and lists it into list box `list`, with `extraRows`.
void FillFileList(platform::ui::Form& dialog, int list, int line, const std::string& directory,
                  const std::optional<std::string>& pattern,
                  std::vector<platform::ui::ListRow> extraRows = {});
// The full path of the selected file entry; none when nothing or a folder is selected.
std::optional<std::string> GetSelectedFile(platform::ui::Form& dialog, int list,
                                           const std::string& directory,
                                           const std::string& extension);
// Asks, deletes the selected file and removes its entry; the path, or none when nothing was
// deleted.
std::optional<std::string> DeleteSelectedFile(platform::ui::Form& dialog, int list,
                                              const std::string& directory,
                                              const std::string& extension);

// Shows the demos of the game `settings` select, and plays them back with `settings`.
class CDemosDlg : public platform::ui::Dialog {
  public:
    CDemosDlg(const Settings& settings, Form* owner);

    void PlaybackSelectedDemo();

  protected:
    void OnInitDialog() override;
    void OnOK() override;

  private:
    void SelectionChanged();
    void DoubleClicked();
    void DeleteClicked();
    void EditClicked();
    void ShowFolder();
    bool RefusedInReadOnlyFolder(const char* message) const;

    std::string m_demoDir; // the folder shown; set afresh at every opening
    // With game data the user cannot write: the user's own game folder and the game data's
    // folder, each reached from the other by an entry of its own. Empty otherwise.
    std::string m_ownDir;
    std::string m_gameDataDir;

    const Settings& m_settings;
};
