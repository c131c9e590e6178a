// The launcher as a program: start-up, the main window's run, shut-down.
#pragma once

// Runs the launcher from start-up to exit and returns the process exit code.
int RunLauncher();
