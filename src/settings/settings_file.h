// launcher.cfg: the settings file in the start-up directory.
#pragma once

#include <istream>
#include <string>

// Resets every setting to its default, then reads launcher.cfg from the current directory.
// Returns 0 when the file cannot be opened (the defaults stay), 1 otherwise.
int LoadSettings();

// Makes g_startupDir the current directory (and leaves it so) and replaces launcher.cfg there.
// A failed save shows "Couldn't save launcher settings" and leaves the old file whole.
void SaveSettings();

// Every setting to its default.
void ResetSettings();

// Reads settings entries from any stream of bytes, over the current values.
void ReadSettings(std::istream& in);

// The text SaveSettings writes for the current values.
std::string SettingsFileText();
