#include "dialogs/single_map_dialog.h"

#include "dialogs/browse_add_files.h"
#include "dialogs/response_file_box.h"
#include "dialogs/single_map_controls.h"
#include "dialogs/start_map_list.h"
#include "help/console_commands_dialog.h"
#include "settings/control_helpers.h"
#include "settings/settings.h"

#include <algorithm>

namespace {

using namespace single_map;

} // namespace

CSingleMapDlg::CSingleMapDlg(Form* owner) : Dialog(kTemplate, owner) {
    OnClicked(kUseCommandLine, [this] { EnableCommandLine(GetCheck(*this, kUseCommandLine)); });
    OnClicked(kUseAddFiles, [this] { EnableAddFiles(GetCheck(*this, kUseAddFiles)); });
    OnClicked(kBrowseAddFiles,
              [this] { BrowseAddFiles(*this, kAddFiles, TextLimit(cfg_spaddfiles)); });
    OnClicked(kConsoleHelp, [this] { CConsoleCommandsDlg(this).DoModal(); });
    AfterEachEvent([this] { ShowChanges(); });
}

void CSingleMapDlg::OnInitDialog() {
    SetCheck(*this, kUseCommandLine, cfg_spusecmdline);
    EnableCommandLine(cfg_spusecmdline);
    LoadComboBox(*this, kCommandLine, cfg_spcmbcmdline, cfg_spcmdline, TextLimit(cfg_spcmdline));
    SetCheck(*this, kUseAddFiles, cfg_spuseaddfiles);
    EnableAddFiles(cfg_spuseaddfiles);
    LoadComboBox(*this, kAddFiles, cfg_spcmbaddfiles, cfg_spaddfiles, TextLimit(cfg_spaddfiles));
    SetCheck(*this, kRecordDemo, cfg_sprecorddemo);
    SetCheck(*this, kNoMonsters, cfg_spnomonsters);
    SetCheck(*this, kRespawnMonsters, cfg_sprespawnmonsters);
    SetCheck(*this, kFastMonsters, cfg_spfastmonsters);
    m_mapAddFiles = AddFilesInUse();
    ShowMapList(*this, kMap, m_mapAddFiles, cfg_spmap);
    SetComboRow(*this, kSkill, std::max(cfg_spskill, 1) - 1); // skill 1 is row 0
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
        *this, kResponseFile, [this] { StoreSettings(); }, false);
}

void CSingleMapDlg::OnOK() {
    StoreSettings();
    EndDialog(platform::ui::kIdOk);
}

void CSingleMapDlg::StoreSettings() {
    cfg_spusecmdline = GetCheck(*this, kUseCommandLine);
    SaveComboBox(*this, kCommandLine, cfg_spcmbcmdline, cfg_spcmdline, TextLimit(cfg_spcmdline));
    cfg_spuseaddfiles = GetCheck(*this, kUseAddFiles);
    SaveComboBox(*this, kAddFiles, cfg_spcmbaddfiles, cfg_spaddfiles, TextLimit(cfg_spaddfiles));
    cfg_sprecorddemo = GetCheck(*this, kRecordDemo);
    cfg_spnomonsters = GetCheck(*this, kNoMonsters);
    cfg_sprespawnmonsters = GetCheck(*this, kRespawnMonsters);
    cfg_spfastmonsters = GetCheck(*this, kFastMonsters);
    cfg_spskill = GetComboRow(*this, kSkill) + 1;
    GetComboItem(*this, kMap, cfg_spmap);
}
