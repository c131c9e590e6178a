/*
 * Runs the engine and, when the launch hands back a recording, copies its path and its files into
 * the new demo dialog before showing that.
 */
#include "app/recording_offer.h"

#include "demos/new_demo_dialog.h"

void LaunchAndOfferRecording(platform::ui::Form* owner, const Settings& settings, LaunchMode mode) {
    const std::optional<Recording> recording =
        Launch(settings, nullptr, mode, platform::ShowMessage);
    if (!recording)
        return;
    CNewDemoDlg dialog(owner);
    dialog.m_demoPath = recording->path;
    dialog.m_exe = recording->exe;
    dialog.m_iwad = recording->iwad;
    dialog.m_pwads = recording->pwads;
    dialog.DoModal();
}
