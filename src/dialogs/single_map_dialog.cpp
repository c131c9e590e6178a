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
    BindCheck(kUseCommandLine, cfg_spusecmdline),
    BindHistory(kCommandLine, cfg_spcmbcmdline, cfg_spcmdline),
    BindCheck(kUseAddFiles, cfg_spuseaddfiles),
    BindHistory(kAddFiles, cfg_spcmbaddfiles, cfg_spaddfiles),
    BindCheck(kRecordDemo, cfg_sprecorddemo),
    BindCheck(kNoMonsters, cfg_spnomonsters),
    BindCheck(kRespawnMonsters, cfg_sprespawnmonsters),
    BindCheck(kFastMonsters, cfg_spfastmonsters),
};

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
    m_iwadFolder = ResponseFileIwadFolder();
    LoadControls(*this, kBindings);
    EnableCommandLine(cfg_spusecmdline);
    EnableAddFiles(cfg_spuseaddfiles);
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
        *this, kResponseFile, [this] { StoreSettings(); }, false, m_iwadFolder);
}

void CSingleMapDlg::OnOK() {
    StoreSettings();
    EndDialog(platform::ui::kIdOk);
}

void CSingleMapDlg::StoreSettings() {
    SaveControls(*this, kBindings);
    cfg_spskill = GetComboRow(*this, kSkill) + 1;
    GetComboItem(*this, kMap, cfg_spmap);
}
