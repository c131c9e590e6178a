/*
 * Shows the console reference as a tree with a description pane, both as a dialog and as a help
 * page. LoadConsoleTree reads the text and lets FillConsoleTree push nodes through a sink, which
 * puts each description in the owner's vector and its 1-based index in the tree node. A selection
 * change follows that index back to the text. The dialog loads on opening; the page waits until it
 * is activated and tracks the load in m_treeLoaded.
 */
#include "help/console_commands_dialog.h"

#include "controls/control_helpers.h"
#include "help/console_commands_controls.h"
#include "help/console_tree.h"
#include "help/help_texts.h"
#include "platform/translations.h"
#include "platform/ui/tree_view.h"

namespace ui = platform::ui;

namespace {

using namespace console_commands;

// Puts the parser's nodes into the tree control.
class TreeControlSink : public ConsoleTreeSink {
  public:
    TreeControlSink(ui::TreeView tree, ConsoleDescriptions& descriptions)
        : tree_(tree), descriptions_(descriptions) {}

    bool Insert(const ConsoleTreeItem& item) override {
        // A parent is given by its place in insertion order, which is its index in nodes_; at()
        // throws if there is no such node.
        const ui::TreeItem parent = item.parent ? nodes_.at(*item.parent) : ui::kTreeRoot;
        // Pushed before the insert so that size() is already the 1-based index: the first node
        // gets 1. A refused insert takes the entry off again, which keeps descriptions and nodes
        // in step.
        descriptions_.push_back(item.description);
        const ui::TreeItem node =
            tree_.Insert(parent, item.title, item.placement, descriptions_.size());
        if (!node) {
            descriptions_.pop_back();
            return false;
        }
        nodes_.push_back(node);
        return true;
    }

  private:
    ui::TreeView tree_;
    ConsoleDescriptions& descriptions_;
    std::vector<ui::TreeItem> nodes_;
};

} // namespace

bool LoadConsoleTree(ui::Form& window, ConsoleDescriptions& descriptions) {
    window.Item(kDescription).SetTabStops(16);
    platform::Messages messages;
    const std::optional<std::string> text = LoadConsoleText(messages);
    // Shown before the check, so that messages from a failed load are not lost.
    platform::ShowMessages(messages);
    if (!text)
        return false;
    ui::TreeView tree(window.Item(kTree));
    if (!tree)
        return false;
    TreeControlSink sink(tree, descriptions);
    platform::Messages treeMessages;
    const bool filled = FillConsoleTree(*text, sink, treeMessages);
    platform::ShowMessages(treeMessages);
    return filled;
}

void ShowConsoleDescription(ui::Form& window, const ConsoleDescriptions& descriptions) {
    const ui::TreeItem node = ui::TreeView(window.Item(kTree)).Selected();
    if (!node)
        return;
    const uint64_t index = ui::TreeView::Data(node);
    const std::optional<std::string> none;
    // Index 0, or one above the vector's size, gives no description, and the node's title is shown
    // instead.
    const std::optional<std::string>& description =
        index >= 1 && index <= descriptions.size() ? descriptions[index - 1] : none;
    SetText(window, kDescription, ConsoleDescriptionText(ui::TreeView::Title(node), description),
            0);
}

CConsoleCommandsDlg::CConsoleCommandsDlg(Form* owner) : Dialog(kTemplate, owner) {
    OnSelChange(kTree, [this] { ShowConsoleDescription(*this, m_consoleTreeText); });
}

void CConsoleCommandsDlg::OnInitDialog() {
    SetText(*this, kDescription,
            platform::Translate("ConsoleCommandsDialog",
                                "Click on a command to see the description here."),
            0);
    m_consoleTreeText.clear();
    LoadConsoleTree(*this, m_consoleTreeText);
    Item(ui::kIdOk).SetFocus();
}

void CConsoleCommandsDlg::OnOK() {
    // From here on no index is in range, so a late selection event would show just the title.
    m_consoleTreeText.clear();
    EndDialog(ui::kIdOk);
}

void CConsoleCommandsDlg::OnCancel() {
    m_consoleTreeText.clear();
    EndDialog(ui::kIdCancel);
}

CConsoleCommandsPage::CConsoleCommandsPage() : PropertyPage(kTemplate) {
    OnSelChange(kTree, [this] { ShowConsoleDescription(*this, m_consoleTreeText); });
}

void CConsoleCommandsPage::OnInitDialog() {
    m_consoleTreeText.clear();
    // Must be false here, or OnSetActive would leave the new window's tree unfilled.
    m_treeLoaded = false;
    Visible(*this, ui::kIdOk, false); // the sheet has its own buttons
}

void CConsoleCommandsPage::OnSetActive() {
    // Built on the first activation; after a failed load the next activation tries again.
    if (!m_treeLoaded)
        m_treeLoaded = LoadConsoleTree(*this, m_consoleTreeText);
}

void CConsoleCommandsPage::OnApply() {
    m_consoleTreeText.clear();
    // Reset together with the descriptions; if it stayed set, the next activation would not load
    // their texts again.
    m_treeLoaded = false;
}

void CConsoleCommandsPage::OnCancel() {
    m_consoleTreeText.clear();
    m_treeLoaded = false;
}
