#include "dialogs/single_map_dialog.h"

#include "dialogs/browse_add_files.h"
#include "dialogs/response_file_box.h"
#include "dialogs/single_map_controls.h"
#include "dialogs/start_map_list.h"
#include "help/console_commands_dialog.h"
#include "settings/control_bindings.h"
#include "settings/control_helpers.h"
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

CSingleMapDlg::CSingleMapDlg(Form* owner) : Dialog(kTemplate, owner) {
    OnClicked(kUseCommandLine, [this] { EnableCommandLine(GetCheck(*this, kUseCommandLine)); });
    OnClicked(kUseAddFiles, [this] { EnableAddFiles(GetCheck(*this, kUseAddFiles)); });
    OnClicked(kBrowseAddFiles,
              [this] { BrowseAddFiles(*this, kAddFiles, TextLimit(&Settings::spaddfiles)); });
    OnClicked(kConsoleHelp, [this] { CConsoleCommandsDlg(this).DoModal(); });
    AfterEachEvent([this] { ShowChanges(); });
}

void CSingleMapDlg::OnInitDialog() {
    m_iwadFolder = ResponseFileIwadFolder();
    LoadControls(*this, kBindings, TheSettings());
    EnableCommandLine(TheSettings().spusecmdline);
    EnableAddFiles(TheSettings().spuseaddfiles);
    m_mapAddFiles = AddFilesInUse();
    ShowMapList(*this, kMap, m_mapAddFiles, TheSettings().spmap);
    SetComboRow(*this, kSkill, std::max(TheSettings().spskill, 1) - 1); // skill 1 is row 0
    UpdateResponseFile();
}

void CSingleMapDlg::EnableCommandLine(int on) {
    Enable(*this, kCommandLine, on);
    Enable(*this, kConsoleHelp, on);
}

void CSingleMapDlg::EnableAddFiles(int on) {
    Enable(*this, kAddFiles, on);
    Enable(*this, kBrowseAddFiles, on);
}

std::string CSingleMapDlg::AddFilesInUse() {
    return GetCheck(*this, kUseAddFiles) ? Item(kAddFiles).Text() : std::string();
}

void CSingleMapDlg::ShowChanges() {
    if (const std::string addFiles = AddFilesInUse(); addFiles != m_mapAddFiles) {
        m_mapAddFiles = addFiles;
        UpdateMapList(*this, kMap, addFiles);
    }
    UpdateResponseFile();
}

void CSingleMapDlg::UpdateResponseFile() {
    ShowResponseFile(
        *this, kResponseFile, [this] { StoreSettings(); }, false, m_iwadFolder);
}

void CSingleMapDlg::OnOK() {
    StoreSettings();
    EndDialog(platform::ui::kIdOk);
}

void CSingleMapDlg::StoreSettings() {
    SaveControls(*this, kBindings, TheSettings());
    TheSettings().spskill = GetComboRow(*this, kSkill) + 1;
    GetComboItem(*this, kMap, TheSettings().spmap);
}
