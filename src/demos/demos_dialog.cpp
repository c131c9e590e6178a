/*
 * Runs the demos dialog on top of three list helpers that take any form and list box. Opening it
 * picks the starting folder, and ShowFolder fills the list from m_demoDir, which has to be set
 * first and is changed only by opening the dialog or double-clicking a folder row. Each action
 * reads the selected row afresh and joins its text to m_demoDir, so list and folder must stay in
 * step: whoever changes m_demoDir calls ShowFolder next. Deleting and editing first check that the
 * folder can be written; playback does not need to.
 */
#include "demos/demos_dialog.h"

#include "controls/control_helpers.h"
#include "controls/error_boxes.h"
#include "demos/demo_info_dialog.h"
#include "demos/demos_controls.h"
#include "demos/directory_listing.h"
#include "demos/extra_info.h"
#include "demos/footer_playback.h"
#include "demos/show_demo_info.h"
#include "launch/game_folder.h"
#include "launch/game_slots.h"
#include "launch/launch.h"
#include "platform/system.h"
#include "platform/translations.h"
#include "platform/ui/list_box.h"
#include "platform/ui/readable_text.h"
#include "util/messages.h"
#include "util/paths.h"
#include "util/translatable.h"

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::ui::ListBox;
using platform::ui::ReadableText;

namespace {

using namespace demos;
constexpr const char* kPattern = "*.lmp";
constexpr const char* kExtension = ".lmp";
// Rows are told apart by this number, not by their brackets, since a file's name may have brackets
// too. SelectedEntry takes 0 for a file and anything else for a folder.
constexpr int kFolderRow = 1;      // the item data of a folder's row
constexpr int kOtherFolderRow = 2; // the row leading to the game data's or the user's folder
// These texts are only marked here and translated when ShowFolder adds the row, so the row must be
// recognised by its item data and not by its text.
constexpr const char* kGameDataEntry = ZVL_TRANSLATABLE("DemosDialog", "[game data folder]");
constexpr const char* kOwnFolderEntry = ZVL_TRANSLATABLE("DemosDialog", "[your game folder]");

// Whether two folder paths name the same folder, one written with a '/' at its end.
bool SameFolder(std::string a, std::string b) {
    // Only the text is compared: "/games/zarn" and "/games/zarn/" match, but a link to the same
    // folder does not.
    AddTrailingSeparator(a);
    AddTrailingSeparator(b);
    return a == b;
}

// The selected row: a file's name, or a folder's name in brackets.
struct Entry {
    std::string text;
    bool folder;
    // Set together with folder, so code that only asks for a file refuses this row as well.
    bool otherFolder = false;
};

// None when no entry is selected.
std::optional<Entry> SelectedEntry(platform::ui::Form& dialog, int list) {
    ListBox box(dialog.Item(list));
    const int row = box.CurSel();
    if (row < 0)
        return std::nullopt;
    const int data = box.ItemData(row);
    return Entry{box.ItemText(row), data != 0, data == kOtherFolderRow};
}

} // namespace

void FillFileList(platform::ui::Form& dialog, int list, int line, const std::string& directory,
                  const std::optional<std::string>& pattern,
                  std::vector<platform::ui::ListRow> extraRows) {
    SetText(dialog, line, ReadableText(directory), 0);
    // The extra rows come before the folder's own entries. The pattern holds back files only;
    // subfolders are listed whatever their names, and without a pattern "*" lets the files
    // through.
    std::vector<platform::ui::ListRow> rows = std::move(extraRows);
    for (const DirectoryEntry& entry : ListDirectory(directory, pattern.value_or("*"))) {
        if (entry.folder)
            rows.push_back({"[" + entry.name + "]", kFolderRow});
        else
            rows.push_back({entry.name});
    }
    ListBox(dialog.Item(list)).SetContent(rows);
}

std::optional<std::string> GetSelectedFile(platform::ui::Form& dialog, int list,
                                           const std::string& directory,
                                           const std::string& extension) {
    const std::optional<Entry> entry = SelectedEntry(dialog, list);
    if (!entry || entry->folder)
        return std::nullopt;
    return JoinPath(directory, entry->text, extension);
}

std::optional<std::string> DeleteSelectedFile(platform::ui::Form& dialog, int list,
                                              const std::string& directory,
                                              const std::string& extension) {
    const std::optional<std::string> path = GetSelectedFile(dialog, list, directory, extension);
    if (!path) {
        platform::ShowMessageBox(platform::Translate("Messages", "You must select a file!"),
                                 MessageIcon::None);
        return std::nullopt;
    }
    const std::string question =
        Format(platform::Translate("Messages", "Are you sure to delete the file:\r\n'%s' ?"),
               path->c_str());
    if (platform::ShowMessageBox(question, MessageIcon::None, MessageButtons::YesNo,
                                 platform::Translate("Messages", "Delete file")) !=
        MessageAnswer::Yes)
        return std::nullopt;
    if (!platform::DeleteFile(*path)) {
        ErrorBox(platform::Translate("Messages", "Could not delete the file %s"), path->c_str());
        return std::nullopt;
    }
    // The row goes only after the file is gone, and it alone is removed, so the folder need not be
    // listed again. The selection is read anew because the row number was not kept from before the
    // question, and -1 would name no row.
    ListBox box(dialog.Item(list));
    if (box.CurSel() >= 0)
        box.DeleteString(box.CurSel());
    return path;
}

// The settings are kept by reference, so they must outlive the dialog; each opening and each
// playback uses their values at that time.
CDemosDlg::CDemosDlg(const Settings& settings, Form* owner)
    : Dialog(kTemplate, owner), m_settings(settings) {
    SetToolTips({
        {kDelete, platform::Translate("DemosDialog", "Delete the selected demo.")},
        {kEdit, platform::Translate("DemosDialog", "Enter your comments etc.")},
        {kPlayback, platform::Translate("DemosDialog", "Play back the selected demo.")},
    });
    OnSelChange(kList, [this] { SelectionChanged(); });
    OnDoubleClick(kList, [this] { DoubleClicked(); });
    OnClicked(kDelete, [this] { DeleteClicked(); });
    OnClicked(kEdit, [this] { EditClicked(); });
    OnClicked(kPlayback, [this] { PlaybackSelectedDemo(); });
}

void CDemosDlg::OnInitDialog() {
    // Where the launches record; when that cannot be had (reported), the IWAD's own folder.
    platform::ShowMessages(SlotSelectionMessages(m_settings));
    const std::string iwadPath = CurrentIwadPath(m_settings);
    const GameFolderFacts folder = FindGameFolder(iwadPath, true);
    if (folder.problem)
        platform::ShowMessageBox(*folder.problem, MessageIcon::Warning);
    // A problem does not stop the dialog: it opens on the IWAD's folder instead.
    m_demoDir = folder.problem ? DirectoryOf(iwadPath) : folder.folder;
    // Both are cleared first because the dialog object may be opened again with another game
    // selected. They are filled only as a pair, when the game folder is not the IWAD's own; empty,
    // they keep the row between the two folders from appearing.
    m_ownDir.clear();
    m_gameDataDir.clear();
    if (!folder.problem && !folder.isIwadFolder) {
        m_ownDir = folder.folder;
        m_gameDataDir = DirectoryOf(iwadPath);
    }
    ShowFolder();
}

void CDemosDlg::ShowFolder() {
    std::vector<platform::ui::ListRow> extra;
    // The row is offered only in one of the two folders themselves, not in their subfolders, and
    // it names the opposite one. The empty tests keep an unset folder out of the comparison.
    if (!m_ownDir.empty() && SameFolder(m_demoDir, m_ownDir))
        extra.push_back({platform::Translate("DemosDialog", kGameDataEntry), kOtherFolderRow});
    else if (!m_gameDataDir.empty() && SameFolder(m_demoDir, m_gameDataDir))
        extra.push_back({platform::Translate("DemosDialog", kOwnFolderEntry), kOtherFolderRow});
    FillFileList(*this, kList, kDirectoryLine, m_demoDir, kPattern, std::move(extra));
}

// A demo in a folder that cannot be written, as game data installed by the system, is neither
// deleted nor changed: told, not tried.
bool CDemosDlg::RefusedInReadOnlyFolder(const char* message) const {
    // A result of true means the user has been told and the caller must stop.
    if (platform::CanCreateFilesIn(m_demoDir))
        return false;
    platform::ShowMessageBox(message, MessageIcon::Warning);
    return true;
}

void CDemosDlg::OnOK() {
    EndDialog(platform::ui::kIdOk);
}

void CDemosDlg::SelectionChanged() {
    const std::optional<Entry> entry = SelectedEntry(*this, kList);
    if (!entry)
        return;
    // The row to the other folder counts as a folder here too, so no summary is attempted for it.
    if (entry->folder)
        SetText(*this, kInfo, platform::Translate("DemosDialog", "Not a demo."), 0);
    else
        ShowDemoInfo(JoinPath(m_demoDir, entry->text, kExtension), *this, kInfo);
}

void CDemosDlg::DoubleClicked() {
    const std::optional<Entry> entry = SelectedEntry(*this, kList);
    if (!entry)
        return;
    if (!entry->folder) {
        PlaybackSelectedDemo();
        return;
    }
    // The other folder's row carries a translated label, not a folder name, so it must be handled
    // before the brackets are cut off. It exists only in one of the two folders, so not being in
    // the own one means being in the game data's. For other rows, "[maps]" has 6 characters and
    // substr(1, 4) gives "maps"; "[..]" gives "..".
    if (entry->otherFolder)
        m_demoDir = SameFolder(m_demoDir, m_ownDir) ? m_gameDataDir : m_ownDir;
    else
        ChangeDirInPath(m_demoDir, entry->text.substr(1, entry->text.size() - 2));
    ShowFolder();
}

void CDemosDlg::DeleteClicked() {
    // The folder is checked only when a file is selected. With none, the call falls through to
    // DeleteSelectedFile, which asks the user to select one.
    if (GetSelectedFile(*this, kList, m_demoDir, kExtension) &&
        RefusedInReadOnlyFolder(platform::Translate(
            "Messages", "This folder is read-only: its demos cannot be deleted.")))
        return;
    if (const std::optional<std::string> path =
            DeleteSelectedFile(*this, kList, m_demoDir, kExtension))
        SetText(*this, kInfo,
                ReadableText(Format(platform::Translate("DemosDialog", "Deleted demo file '%s'."),
                                    path->c_str())),
                0);
}

void CDemosDlg::EditClicked() {
    const std::optional<std::string> path = GetSelectedFile(*this, kList, m_demoDir, kExtension);
    if (!path) {
        platform::ShowMessageBox(platform::Translate("Messages", "You must select a file!"),
                                 MessageIcon::None);
        return;
    }
    if (RefusedInReadOnlyFolder(platform::Translate(
            "Messages", "This folder is read-only: its demos cannot be edited.")))
        return;
    CDemoInfoDlg edit(this);
    // The path must be set before DoModal, because the edit dialog reads the demo while it opens.
    edit.m_demoPath = *path;
    edit.DoModal();
    // The summary is built again however the edit dialog was closed, so it shows what the file
    // holds now.
    ShowDemoInfo(edit.m_demoPath, *this, kInfo);
}

void CDemosDlg::PlaybackSelectedDemo() {
    const std::optional<std::string> path = GetSelectedFile(*this, kList, m_demoDir, kExtension);
    if (!path) {
        platform::ShowMessageBox(
            platform::Translate("Messages", "Please select a demo from the list"),
            MessageIcon::None);
        return;
    }
    const int windowed = GetCheck(*this, kWindowed) != 0 ? 1 : 0;
    // A demo that cannot be read is told; nothing is started for it.
    std::optional<DemoFooter> footer;
    platform::Messages messages;
    // Messages may also come with a successful read; they are shown, and only a missing result
    // stops the playback.
    std::optional<LmpInfo> info = LMP_ReadExtraInfo(*path, footer, messages);
    platform::ShowMessages(messages);
    if (!info)
        return;
    // The footer is worked into the launch information here. File name and window choice are set
    // afterwards, because the result replaces the whole record and would overwrite earlier values.
    info = PlaybackInfo(std::move(*info), footer);
    info->filename = *path;
    info->windowed = windowed;
    // A playback records nothing.
    Launch(m_settings, &*info, LaunchMode::Playback, platform::ShowMessage);
}
