// For the window tests: a report of the program's windows, switched on by ZVL_WINDOW_REPORT.
#pragma once

namespace platform {

// With ZVL_WINDOW_REPORT naming a folder, keeps the file <folder>/<process id> up to date,
// rewritten whole as the windows change:
//   window <id> <active|inactive> <enabled|disabled> <focus> <title>
//   control <number> <x> <y> <width> <height> [checked|unchecked]
//   settled <count>
// one window line for each top-level window shown (its native id; the resource number of its
// focused control, 0 for none; then the control lines of the controls it shows, at their
// places in the window, in pixels, and whether a check box or radio button is ticked) and the
// number of times the program has settled: each time the X property _ZVL_SETTLE is set on one of
// its windows, the count goes up once the input sent before it has been handled and the windows
// repainted. Without the variable it does nothing. Call once, after the application object is made.
void StartWindowReport();

} // namespace platform
