/*
 * Runs the single map dialog on a reference to the caller's settings and previews the response
 * file as the user edits. Opening gathers the launch facts, loads the controls and draws the first
 * preview; after each event ShowChanges refreshes the map list if needed and then the preview.
 * Preview and OK share Store, so what is shown is built from the same values that OK saves.
 */
#include "dialogs/single_map_dialog.h"

#include "controls/control_bindings.h"
#include "controls/control_helpers.h"
#include "dialogs/browse_add_files.h"
#include "dialogs/response_file_box.h"
#include "dialogs/single_map_controls.h"
#include "dialogs/start_map_list.h"
#include "help/console_commands_dialog.h"
#include "settings/settings.h"

#include <algorithm>

namespace {

using namespace single_map;

constexpr ControlBinding kBindings[] = {
    BindCheck(kUseCommandLine, &Settings::spusecmdline),
    BindHistory(kCommandLine, &Settings::spcmbcmdline, &Settings::spcmdline),
    BindCheck(kUseAddFiles, &Settings::spuseaddfiles),
    BindHistory(kAddFiles, &Settings::spcmbaddfiles, &Settings::spaddfiles),
    BindCheck(kRecordDemo, &Settings::sprecorddemo),
    BindCheck(kNoMonsters, &Settings::spnomonsters),
    BindCheck(kRespawnMonsters, &Settings::sprespawnmonsters),
    BindCheck(kFastMonsters, &Settings::spfastmonsters),
};

} // namespace

CSingleMapDlg::CSingleMapDlg(Settings& settings, Form* owner)
    : Dialog(kTemplate, owner), m_settings(settings) {
    OnClicked(kUseCommandLine, [this] { EnableCommandLine(GetCheck(*this, kUseCommandLine)); });
    OnClicked(kUseAddFiles, [this] { EnableAddFiles(GetCheck(*this, kUseAddFiles)); });
    OnClicked(kBrowseAddFiles, [this] {
        BrowseAddFiles(*this, kAddFiles, TextLimit(&Settings::spaddfiles), m_settings);
    });
    OnClicked(kConsoleHelp, [this] { CConsoleCommandsDlg(this).DoModal(); });
    AfterEachEvent([this] { ShowChanges(); });
}

void CSingleMapDlg::OnInitDialog() {
    m_launchFacts = PreviewFacts(m_settings, false);
    Load(m_settings);
    UpdateResponseFile();
}

void CSingleMapDlg::Load(const Settings& settings) {
    LoadControls(*this, kBindings, settings);
    EnableCommandLine(settings.spusecmdline);
    EnableAddFiles(settings.spuseaddfiles);
    // Reads the controls, so it must come after LoadControls has filled them.
    m_mapAddFiles = AddFilesInUse();
    ShowMapList(settings, *this, kMap, m_mapAddFiles, settings.spmap);
    // A stored 0 becomes 1 and so row 0; 3 gives row 2, and Store turns row 2 back into 3.
    SetComboRow(*this, kSkill, std::max(settings.spskill, 1) - 1); // skill 1 is row 0
}

void CSingleMapDlg::EnableCommandLine(int on) {
    Enable(*this, kCommandLine, on);
    Enable(*this, kConsoleHelp, on);
}

void CSingleMapDlg::EnableAddFiles(int on) {
    Enable(*this, kAddFiles, on);
    Enable(*this, kBrowseAddFiles, on);
}

// An unticked box counts as no add-on files, so ticking it can change the map list while its text
// stays the same.
std::string CSingleMapDlg::AddFilesInUse() {
    return GetCheck(*this, kUseAddFiles) ? Item(kAddFiles).Text() : std::string();
}

void CSingleMapDlg::ShowChanges() {
    if (const std::string addFiles = AddFilesInUse(); addFiles != m_mapAddFiles) {
        m_mapAddFiles = addFiles;
        UpdateMapList(m_settings, *this, kMap, addFiles);
    }
    UpdateResponseFile();
}

void CSingleMapDlg::UpdateResponseFile() {
    // The copy also carries the settings this dialog has no control for, so the plan sees them
    // too.
    Settings shown = m_settings;
    Store(shown);
    ShowResponseFile(*this, kResponseFile, shown, false, m_launchFacts);
}

void CSingleMapDlg::OnOK() {
    // m_settings refers to the caller's object, so it is written in one step after Store has
    // finished.
    Settings settings = m_settings;
    Store(settings);
    m_settings = settings;
    EndDialog(platform::ui::kIdOk);
}

void CSingleMapDlg::Store(Settings& settings) {
    SaveControls(*this, kBindings, settings);
    settings.spskill = GetComboRow(*this, kSkill) + 1;
    GetComboItem(*this, kMap, settings.spmap);
}
