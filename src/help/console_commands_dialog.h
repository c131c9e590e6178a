// The console commands browser: a tree of titles and the selected entry's description, as a
// dialog of its own and as a page of the help sheet.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/property_page.h"

#include <optional>
#include <string>
#include <vector>

// The descriptions of the nodes a tree shows; each node's data is its 1-based index here. The
// nodes keep pointing into it, so it lives as long as they are shown.
using ConsoleDescriptions = std::vector<std::optional<std::string>>;

// Fills tree 1108 of `window` from the console reference, adding each node's description to
// `descriptions`. False after its message when the text cannot be loaded or parsed; the nodes
// inserted before stay, with their descriptions.
bool LoadConsoleTree(platform::ui::Form& window, ConsoleDescriptions& descriptions);

// Shows the selected node's description, or its title when it has none, in edit 1029.
void ShowConsoleDescription(platform::ui::Form& window, const ConsoleDescriptions& descriptions);

class CConsoleCommandsDlg : public platform::ui::Dialog {
  public:
    explicit CConsoleCommandsDlg(Form* owner);
    // The descriptions of the tree shown, from the dialog's opening to its closing.
    const ConsoleDescriptions& Descriptions() const { return m_consoleTreeText; }

  protected:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

  private:
    ConsoleDescriptions m_consoleTreeText;
};

class CConsoleCommandsPage : public platform::ui::PropertyPage {
  public:
    CConsoleCommandsPage();

  protected:
    void OnInitDialog() override;
    void OnSetActive() override;
    void OnApply() override;
    void OnCancel() override;

  private:
    ConsoleDescriptions m_consoleTreeText;
    bool m_treeLoaded = false;
};
