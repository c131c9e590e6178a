/*
 * Edits a list of engines in a working copy, m_edited, and copies it back with the row in use when
 * OK finds no problem. The list's selected row is the key: Selected turns it into an engine, the
 * field handlers write into that engine as the user types, and ShowSelected puts it into the
 * fields. ShowList rebuilds just the names, so a step that moves to another engine calls ShowList
 * first and ShowSelected after it.
 */
#include "dialogs/engines_dialog.h"

#include "controls/control_helpers.h"
#include "dialogs/engines_controls.h"
#include "dialogs/program_picker.h"
#include "launch/option_sets.h"
#include "platform/message_box.h"
#include "platform/translations.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/list_box.h"
#include "util/messages.h"
#include "util/text.h"

#include <string>
#include <vector>

namespace {

using namespace engines;

// The controls that show the selected engine.
constexpr int kEngineControls[] = {kRemove, kName, kProgram, kBrowseProgram, kOptions, kPass};

} // namespace

// Numbering starts at 2: with "New engine" and "New engine 2" taken, the result is "New engine 3".
// A translation has to keep the %1, or the name would never change and the loop not end.
std::string NewEngineName(const EngineList& list) {
    std::string name = platform::Translate("EnginesDialog", "New engine");
    for (int n = 2; !IsFreeEngineName(list, name, nullptr); ++n)
        name = Filled(platform::Translate("EnginesDialog", "New engine %1"), {std::to_string(n)});
    return name;
}

std::optional<EngineListProblem> ProblemOf(const EngineList& list) {
    for (size_t i = 0; i < list.engines.size(); ++i) {
        const Engine& engine = list.engines[i];
        const int row = static_cast<int>(i);
        if (engine.name.find_first_not_of(" \t") == std::string::npos)
            return EngineListProblem{row,
                                     platform::Translate("Messages", "An engine needs a name.")};
        // The engine's own address goes along so that it is not counted as its own double. With
        // the names A, B, A the first row, 0, is the one reported.
        if (!IsFreeEngineName(list, engine.name, &engine))
            return EngineListProblem{
                row,
                Filled(platform::Translate(
                           "Messages", "Two engines are named '%1'. Give each a name of its own."),
                       {engine.name})};
        if (engine.program.empty())
            return EngineListProblem{
                row, Filled(platform::Translate("Messages", "The engine '%1' needs a program."),
                            {engine.name})};
    }
    return std::nullopt;
}

CEnginesDlg::CEnginesDlg(EngineList& engines, int inUse, Form* owner)
    : Dialog(kTemplate, owner), m_inUse(inUse), m_engines(engines) {
    OnSelChange(kList, [this] {
        if (!m_refreshing)
            ShowSelected();
    });
    OnClicked(kAdd, [this] { OnAdd(); });
    OnClicked(kRemove, [this] { OnRemove(); });
    OnClicked(kBrowseProgram, [this] { OnBrowse(); });
    // The list row follows each change of the name; the row selected now is passed on so that the
    // rebuilt list selects it again.
    OnChange(kName, [this] {
        if (Engine* engine = Selected()) {
            engine->name = Item(kName).Text();
            ShowList(platform::ui::ListBox(Item(kList)).CurSel());
        }
    });
    OnChange(kProgram, [this] {
        if (Engine* engine = Selected())
            engine->program = Item(kProgram).Text();
    });
    OnSelChange(kOptions, [this] {
        // The row is used directly as an index into OptionSets, which holds because OnInitDialog
        // adds the rows in that order.
        const int row = GetComboRow(*this, kOptions);
        if (Engine* engine = Selected(); engine && row >= 0)
            engine->options = OptionSets()[static_cast<size_t>(row)].key;
    });
    // Row 1 means the command line and anything else, no selection included, the response file;
    // ShowSelected maps back the same way.
    OnSelChange(kPass, [this] {
        if (Engine* engine = Selected())
            engine->pass =
                GetComboRow(*this, kPass) == 1 ? OptionPass::CommandLine : OptionPass::ResponseFile;
    });
    SetToolTips({
        {kOptions, platform::Translate("EnginesDialog", "The options the engine understands")},
        {kPass, platform::Translate(
                    "EnginesDialog",
                    "How the engine takes them: from the response file, or on its command line "
                    "(for an engine that reads no response file)")},
    });
}

void CEnginesDlg::OnInitDialog() {
    m_edited = m_engines;
    m_editedInUse = m_inUse;
    platform::ui::ComboBox options(Item(kOptions));
    for (const OptionSet& set : OptionSets())
        options.AddString(platform::Translate("EnginesDialog", set.name));
    // A dialog opened with no engine in use starts at row 0; on an empty list Selected still
    // returns null.
    ShowList(m_inUse >= 0 ? m_inUse : 0);
    ShowSelected();
}

void CEnginesDlg::OnOK() {
    if (const std::optional<EngineListProblem> problem = ProblemOf(m_edited)) {
        platform::ShowMessageBox(problem->text, platform::MessageIcon::Error);
        ShowList(problem->row);
        ShowSelected();
        Item(kName).SetFocus();
        return;
    }
    m_engines = m_edited;
    m_inUse = m_editedInUse;
    EndDialog(platform::ui::kIdOk);
}

// The pointer is into the vector of m_edited, so it must not be kept across adding or removing an
// engine.
Engine* CEnginesDlg::Selected() {
    const int row = platform::ui::ListBox(Item(kList)).CurSel();
    if (row < 0 || static_cast<size_t>(row) >= m_edited.engines.size())
        return nullptr;
    return &m_edited.engines[static_cast<size_t>(row)];
}

void CEnginesDlg::ShowList(int select) {
    std::vector<std::string> names;
    for (const Engine& engine : m_edited.engines)
        names.push_back(engine.name);
    // Rows made anew select nothing on the way: the fields keep what is being typed.
    m_refreshing = true;
    platform::ui::ListBox list(Item(kList));
    list.SetContent(names);
    list.SetCurSel(select);
    m_refreshing = false;
}

void CEnginesDlg::ShowSelected() {
    const Engine* engine = Selected();
    for (const int id : kEngineControls)
        Enable(*this, id, engine != nullptr);
    const Engine none;
    const Engine& shown = engine ? *engine : none;
    Item(kName).SetText(shown.name);
    Item(kProgram).SetText(shown.program);
    const auto& sets = OptionSets();
    for (size_t i = 0; i < sets.size(); ++i) {
        // Sets are compared by address, so OptionSetOf must return an element of OptionSets
        // itself, not a copy.
        if (&sets[i] == &OptionSetOf(shown.options))
            SetComboRow(*this, kOptions, static_cast<int>(i));
    }
    SetComboRow(*this, kPass, shown.pass == OptionPass::CommandLine ? 1 : 0);
}

void CEnginesDlg::OnAdd() {
    Engine engine;
    engine.name = NewEngineName(m_edited);
    m_edited.engines.push_back(std::move(engine));
    ShowList(static_cast<int>(m_edited.engines.size()) - 1);
    ShowSelected();
    Item(kName).SetFocus();
    Item(kName).SelectAllText();
}

void CEnginesDlg::OnRemove() {
    const int row = platform::ui::ListBox(Item(kList)).CurSel();
    if (row < 0 || static_cast<size_t>(row) >= m_edited.engines.size())
        return;
    m_edited.engines.erase(m_edited.engines.begin() + row);
    // The row in use has to follow its engine: with row 2 in use, removing row 0 makes it 1,
    // removing row 2 makes it -1, and removing row 3 leaves it.
    if (m_editedInUse == row)
        m_editedInUse = -1;
    else if (m_editedInUse > row)
        --m_editedInUse;
    const int count = static_cast<int>(m_edited.engines.size());
    // The engine that moved up is selected, or else the new last one: removing row 2 of three
    // gives row 1. Removing the only engine gives -1, no selection.
    ShowList(row < count ? row : count - 1);
    ShowSelected();
    Item(kList).SetFocus();
}

void CEnginesDlg::OnBrowse() {
    Engine* engine = Selected();
    if (!engine)
        return;
    if (const std::optional<std::string> chosen = BrowseForProgram(this, engine->program)) {
        engine->program = *chosen;
        Item(kProgram).SetText(*chosen);
    }
}
