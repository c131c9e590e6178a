/*
 * Ties the drop-down and its three buttons to the set-up in use, and keeps the name, the settings
 * in memory and the remembered set-up in step. A change touches the disk first and m_setup after
 * it, so a refused save or rename leaves the old set-up in use. Once it is through, the name is
 * remembered, the list filled again and m_loaded called. The folder, the name and the settings are
 * held by reference, so they must outlive the chooser, and their owner sees each change at once.
 */
#include "app/setup_chooser.h"

#include "app/main_dialog_controls.h"
#include "app/setup_name_dialog.h"
#include "controls/error_boxes.h"
#include "platform/message_box.h"
#include "platform/translations.h"
#include "platform/ui/combo_box.h"
#include "settings/settings_file.h"
#include "settings/setups.h"
#include "util/messages.h"
#include "util/text.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

using namespace main_dialog;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// A save's failure is shown; true when it saved.
bool Saved(const platform::Messages& failed) {
    platform::ShowMessages(failed);
    return failed.empty();
}

} // namespace

SetupChooser::SetupChooser(platform::ui::Dialog& window, const SettingsFolder& folder,
                           std::string& setup, Settings& settings, std::function<void()> loaded)
    : m_window(window), m_folder(folder), m_setup(setup), m_settings(settings),
      m_loaded(std::move(loaded)) {
    // The handlers capture `this`, so the chooser has to stay alive, at the same address, for as
    // long as the window can call them.
    m_window.OnSelChange(kSetupList, [this] {
        platform::ui::ComboBox list(m_window.Item(kSetupList));
        // When the save fails the drop-down already shows the row just picked; filling it again
        // puts the selection back on the set-up still in use.
        if (!SwitchTo(list.ItemText(list.CurSel())))
            Fill();
    });
    m_window.OnClicked(kSaveSetupAs, [this] { SaveAs(); });
    m_window.OnClicked(kRenameSetup, [this] { Rename(); });
    m_window.OnClicked(kDeleteSetup, [this] { Delete(); });
}

// Rebuilds the list from the folder each time, so it can be called after any change without
// tracking which row came or went.
void SetupChooser::Fill() {
    platform::ui::ComboBox list(m_window.Item(kSetupList));
    list.ResetContent();
    std::vector<std::string> names = ListSetups(m_folder);
    // The one in use shows even should its file have gone meanwhile: quitting writes it again.
    if (std::ranges::find(names, m_setup) == names.end())
        names.push_back(m_setup);
    for (const std::string& name : names) {
        // The row is the one AddString reports, not a count kept by the loop, so the right entry
        // is selected wherever the list places it.
        const int row = list.AddString(name);
        if (name == m_setup)
            list.SetCurSel(row);
    }
    // The default set-up is the settings folder's own file: it keeps its name and its place.
    const bool named = m_setup != kDefaultSetup;
    m_window.Item(kRenameSetup).Enable(named);
    m_window.Item(kDeleteSetup).Enable(named);
}

// Overwrites m_settings without saving them: a caller that wants to keep them saves first, as
// SwitchTo does.
void SetupChooser::Load(const std::string& name) {
    m_setup = name;
    LoadSettings(SetupFolder(m_folder, name), m_settings, m_folder.path);
    RememberSetup(m_folder, name); // a convenience: a start without it uses the default one
    Fill();
    m_loaded();
}

// An empty name or the one in use counts as done: nothing is saved or read again, and the caller
// has no failure to undo.
bool SetupChooser::SwitchTo(const std::string& name) {
    if (name.empty() || name == m_setup)
        return true;
    // Has to come before Load, which replaces both the name and the settings this writes.
    if (!Saved(SaveSettings(SetupFolder(m_folder, m_setup), m_settings, m_folder.path)))
        return false;
    Load(name);
    return true;
}

// A cancelled dialog gives an empty string, which SaveAs and Rename both take as a request to do
// nothing.
std::string SetupChooser::AskName(const std::string& caption, const std::string& proposed) {
    CSetupNameDlg dialog(&m_window);
    dialog.m_caption = caption;
    dialog.m_prompt = platform::Translate("SetupNameDialog", "Name of the set-up:");
    dialog.m_name = proposed;
    return dialog.DoModal() == platform::ui::kIdOk ? dialog.m_name : std::string();
}

void SetupChooser::SaveAs() {
    const std::string name =
        AskName(platform::Translate("SetupNameDialog", "Save set-up as"), m_setup);
    if (name.empty())
        return;
    // Keeping the proposed name is a plain save of the set-up in use, so only another name that
    // exists needs the question. Any answer but Yes leaves everything as it was.
    if (name != m_setup && SetupExists(m_folder, name) &&
        platform::ShowMessageBox(
            Filled(platform::Translate(
                       "Messages",
                       "A set-up named \"%1\" already exists.\r\nDo you want to replace it ?"),
                   {name}),
            MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    // The settings as they are now go to the new name; the one in use keeps its file.
    if (!Saved(SaveSettings(SetupFolder(m_folder, name), m_settings, m_folder.path)))
        return;
    m_setup = name;
    RememberSetup(m_folder, name);
    Fill();
    m_loaded();
}

// Only the stored set-up gets another name; the settings in memory are neither saved nor loaded
// here.
void SetupChooser::Rename() {
    const std::string old = m_setup;
    const std::string name = AskName(platform::Translate("SetupNameDialog", "Rename set-up"), old);
    if (name.empty() || name == old)
        return;
    // The default name is refused on its own account, whether or not SetupExists finds anything
    // under it.
    if (name == kDefaultSetup || SetupExists(m_folder, name)) {
        platform::ShowMessageBox(
            Filled(platform::Translate("Messages", "A set-up named \"%1\" already exists."),
                   {name}),
            MessageIcon::Error);
        return;
    }
    if (!RenameSetup(m_folder, old, name)) {
        ReportLastError(
            Filled(platform::Translate("Messages", "Couldn't rename the set-up \"%1\""), {old})
                .c_str());
        return;
    }
    m_setup = name;
    RememberSetup(m_folder, name);
    Fill();
    m_loaded();
}

void SetupChooser::Delete() {
    const std::string name = m_setup;
    // Holds even if the call does not come from the button, which Fill disables for the default
    // set-up.
    if (name == kDefaultSetup)
        return;
    const std::string question = Filled(
        platform::Translate("Messages", "Do you want to delete the set-up \"%1\" ?\r\nIts settings "
                                        "file will be removed:\r\n%2"),
        {name, SetupFolder(m_folder, name) + kSettingsFileName});
    if (platform::ShowMessageBox(question, MessageIcon::Question, MessageButtons::YesNo) !=
        MessageAnswer::Yes)
        return;
    // ENOENT means that the file had already gone, which is the result asked for, so the switch to
    // the default set-up goes ahead.
    if (!DeleteSetup(m_folder, name) && errno != ENOENT) {
        ReportLastError(
            Filled(platform::Translate("Messages", "Couldn't delete the set-up \"%1\""), {name})
                .c_str());
        return;
    }
    // Load and not SwitchTo: that one would first save the settings under m_setup, still the
    // deleted name, and so bring the set-up back.
    Load(kDefaultSetup);
}
