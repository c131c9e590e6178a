// launcher.cfg: the settings file in the settings folder g_startupDir.
#pragma once

#include <string>
#include <string_view>

// Resets every setting to its default, then reads launcher.cfg from g_startupDir (the current
// directory when that is empty). Returns false when there is no regular file to read (the
// defaults stay), true otherwise.
bool LoadSettings();

// Makes g_startupDir (when it is missing) and the current directory (and leaves it so), and
// replaces launcher.cfg there, through a link when it is one. A failed save shows "Couldn't save
// launcher settings" with the path and the system's reason, and leaves the old file whole.
void SaveSettings();

// Every setting to its default.
void ResetSettings();

// Reads settings entries from the bytes of a settings file, over the current values.
void ReadSettings(std::string_view text);

// The text SaveSettings writes for the current values.
std::string SettingsFileText();
