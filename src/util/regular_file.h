// Opening a file named by the user or found in a folder, for reading.
#pragma once

#include <fstream>
#include <string>

// The regular file at `path` (after links), open for reading in binary; not open when there is
// none or it cannot be opened. Anything else there is looked at, never opened: opening a FIFO
// waits for a writer, for ever when none comes, and opening a device can do something.
std::ifstream OpenRegularFile(const std::string& path);

// For tests: how many times OpenRegularFile has opened a file so far.
int RegularFileOpens();
