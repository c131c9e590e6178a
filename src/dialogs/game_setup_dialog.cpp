/*
 * Shows and stores the engine program, the game slots and the configuration file through one
 * binding table, and keeps the player's engine list in m_engines until OK. A new program from the
 * drop-down, the engines dialog or a browse goes through ShowProgram, which brings the program
 * field, the drop-down and the weapon order button into agreement. FindIwads works on the slot
 * fields rather than the settings, so Load must come before it, and what it fills in is stored
 * only with the rest.
 */
#include "dialogs/game_setup_dialog.h"

#include "controls/control_bindings.h"
#include "controls/control_helpers.h"
#include "dialogs/browse_for_file.h"
#include "dialogs/engine_options.h"
#include "dialogs/engine_row.h"
#include "dialogs/game_setup_controls.h"
#include "dialogs/program_picker.h"
#include "dialogs/weapon_order_dialog.h"
#include "launch/game_slots.h"
#include "launch/iwad_finder.h"
#include "platform/message_box.h"
#include "platform/translations.h"
#include "platform/ui/progress.h"
#include "settings/settings.h"
#include "util/messages.h"
#include "util/text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace game_setup;
constexpr int kSlots = static_cast<int>(kGameSlots);

// Paths are shown whole and stored cut to their setting's longest; a browse starts from at most
// 260 characters.
constexpr int kBrowseLimit = 260;

constexpr ControlBinding kBindings[] = {
    BindText(kProgramEdit, &Settings::programpath),
    BindText(kFirstPathEdit + 0, &Settings::gamedir1),
    BindText(kFirstPathEdit + 1, &Settings::gamedir2),
    BindText(kFirstPathEdit + 2, &Settings::gamedir3),
    BindText(kFirstPathEdit + 3, &Settings::gamedir4),
    BindHistory(kConfigCombo, &Settings::cmbconfigs, &Settings::configfile),
    BindRadios(kFirstRadio, kSlots, &Settings::gamedir),
};
// The table spells out its path rows while the loops count to kSlots. A fifth slot would also need
// new control ids: kFirstPathEdit + 4 is 1013, which is kBrowseProgram.
static_assert(kSlots == 4, "one path row per game slot");

// The files Find left out, each on a line of its own.
std::string SkippedNote(const std::vector<std::string>& skipped) {
    std::string note = platform::Translate(
        "Messages", "Left out, as a game slot cannot keep a path that holds a line break:");
    // These paths contain line breaks themselves, so each is first put on one line.
    for (const std::string& path : skipped)
        note += "\r\n" + OnOneLine(path);
    return note;
}

} // namespace

CGameSetupDlg::CGameSetupDlg(Settings& settings, Form* owner)
    : Dialog(kTemplate, owner), m_settings(settings) {
    OnClicked(kBrowseProgram, [this] { OnBrowse(kBrowseProgram); });
    for (int i = 0; i < kSlots; ++i)
        OnClicked(kFirstBrowseSlot + i, [this, i] { OnBrowse(kFirstBrowseSlot + i); });
    OnClicked(kWeaponOrderButton, [this] { OnWeaponOrder(); });
    OnClicked(kFindIwads, [this] { FindIwads(true); });
    // The path in the field goes in as well: it is what comes back when no row is selected.
    OnSelChange(kEngineCombo, [this] {
        const std::string program = Item(kProgramEdit).Text();
        ShowProgram(ChosenEngineProgram(*this, kEngineCombo, m_engines, program));
    });
    // EditEngines updates m_engines before ShowProgram runs, so the drop-down is filled from the
    // changed list. The changes reach the settings only with this dialog's OK.
    OnClicked(kEnginesButton,
              [this] { ShowProgram(EditEngines(this, m_engines, Item(kProgramEdit).Text())); });
    SetToolTips({
        {kFindIwads,
         platform::Translate("GameSetupDialog",
                             "Fill the empty slots with the game data installed on this computer")},
        {kEngineCombo,
         platform::Translate("GameSetupDialog", "The engine to start, one of your engines")},
        {kEnginesButton,
         platform::Translate("GameSetupDialog", "Add, rename, change or remove your engines")},
    });
}

void CGameSetupDlg::OnInitDialog() {
    Load(m_settings);
    if (m_findOnOpen)
        FindIwads(false);
}

void CGameSetupDlg::Load(const Settings& settings) {
    // A selection outside 0-3 (hand-edited settings) checks no slot, and is kept by OK.
    LoadControls(*this, kBindings, settings);
    // ShowProgram fills the drop-down from m_engines, so the list has to be in place first.
    m_engines = settings.engines;
    ShowProgram(settings.programpath);
}

void CGameSetupDlg::Store(Settings& settings) {
    SaveControls(*this, kBindings, settings);
    settings.engines = m_engines;
}

void CGameSetupDlg::OnOK() {
    // Copied now rather than as the dialog opened, so that an order the weapon order dialog stored
    // meanwhile is kept.
    Settings settings = m_settings;
    Store(settings);
    m_settings = settings;
    EndDialog(platform::ui::kIdOk);
}

void CGameSetupDlg::OnBrowse(int buttonId) {
    const bool program = buttonId == kBrowseProgram;
    // Path and browse ids run in parallel, 1014 - 1009 = 5 apart: button 1016, slot 2, gives field
    // 1011.
    const int target = program ? kProgramEdit : buttonId - (kFirstBrowseSlot - kFirstPathEdit);
    const std::string path = GetText(*this, target, kBrowseLimit).value_or("");
    if (program) {
        if (const std::optional<std::string> chosen = BrowseForProgram(this, path))
            ShowProgram(*chosen);
        return;
    }
    if (const std::optional<std::string> chosen = BrowseForFile(this, path, kWadFilter))
        SetText(*this, target, *chosen, 0);
}

void CGameSetupDlg::ShowProgram(const std::string& program) {
    SetText(*this, kProgramEdit, program, 0);
    ShowEngineChoice(*this, kEngineCombo, m_engines, program);
    const Engine engine = EngineOfProgram(m_engines, program);
    ShowOptionsOf(*this, OptionSetOf(engine.options), {{kWeaponOrderButton, Option::WeaponPref}});
}

void CGameSetupDlg::OnWeaponOrder() {
    CWeaponOrderDlg(m_settings, this).DoModal(); // it stores its own settings when confirmed
}

void CGameSetupDlg::FindIwads(bool report) {
    std::vector<std::string> slots(kSlots);
    for (int i = 0; i < kSlots; ++i)
        slots[i] = Item(kFirstPathEdit + i).Text();
    // FillEmptySlots changes slots in place; this copy tells which fields to write afterwards.
    const std::vector<std::string> before = slots;
    FoundIwads found;
    const bool finished = platform::ui::RunWithProgress(
        this, platform::Translate("GameSetupDialog", "Find game data"),
        [&found](platform::ui::Progress& progress) {
            found = FindInstalledIwads({
                .entering =
                    [&](const std::string& folder) {
                        progress.Report(platform::Translate("GameSetupDialog", "Looking in ") +
                                        folder);
                    },
                .stopped = [&] { return progress.Stopped(); },
            });
        });
    // This comes before finished is looked at, so files returned by a search the user stopped
    // still fill slots.
    if (FillEmptySlots(slots, found.files) > 0) {
        for (int i = 0; i < kSlots; ++i) {
            if (slots[i] != before[i])
                SetText(*this, kFirstPathEdit + i, slots[i], 0);
        }
        // The search at opening passes false for report and so stays silent about skipped files.
        if (report && !found.skipped.empty())
            platform::ShowMessageBox(SkippedNote(found.skipped),
                                     platform::MessageIcon::Information);
        return;
    }
    // Stopped by the user, who needs no word on what it did not get to.
    if (!report || !finished)
        return;
    // Nothing was filled although the search ran to its end: either no slot was empty or no new
    // file turned up, and each case has its own message.
    if (std::none_of(slots.begin(), slots.end(), IsEmptySlot)) {
        platform::ShowMessageBox(
            platform::Translate("Messages",
                                "Every game slot is set. Empty one for Find to fill it."),
            platform::MessageIcon::Information);
        return;
    }
    // A translation has to keep the single %s, which takes kIwadDirVariable.
    std::string text =
        Format(platform::Translate("Messages",
                                   "No other game data file (IWAD) was found.\r\nLooked in $%s and "
                                   "in the games folders of $XDG_DATA_HOME and $XDG_DATA_DIRS"),
               kIwadDirVariable);
    const std::vector<std::string> folders = IwadSearchFolders();
    // The sentence ends in a colon only when folders follow it, one on each line.
    text += folders.empty() ? platform::Translate("Messages", "; none of them exists.") : ":";
    for (const std::string& folder : folders)
        text += "\r\n" + folder;
    if (!found.skipped.empty())
        text += "\r\n\r\n" + SkippedNote(found.skipped);
    platform::ShowMessageBox(text, platform::MessageIcon::Information);
}
