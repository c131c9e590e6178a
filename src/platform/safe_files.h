// Files in folders that others may write to (the game folder, where archives are unpacked): the
// launcher never writes through a link planted at a name and never waits on a FIFO or a device
// planted there. What is at such a name is looked at without following it, and only a regular
// file is opened.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// What is at a name, the name itself looked at (a link is a link, wherever it leads).
enum class FileKind { None, Regular, Directory, Link, Other };
FileKind KindOf(const std::string& path);

// Whether someone besides the user can change what is in the folder at `path`, the name itself
// looked at: a link may lead anywhere another user chose.
enum class FolderAccess { None, Private, Link, NotFolder, OtherOwner, OthersWrite };
FolderAccess AccessOf(std::string path);

// How opening or writing a file went. On failure `reason` says why in words for the user: the
// system's description of the error, or what was found at the name instead of a regular file.
// errno is left as the failing call set it (0 for a refused name).
struct FileOutcome {
    enum Status {
        kDone,
        kNotOpened,  // the system could not create or open the file
        kRefused,    // a link, FIFO, device or socket at the name: it was not opened
        kNotWritten, // opened, but not written whole (a short write, a failed close)
    };
    Status status = kDone;
    std::string reason;

    explicit operator bool() const { return status == kDone; }
};

// Makes `content` the whole content of the file at `path`, in a folder others may write to: it
// is written to a fresh hidden file beside it (`.name.XXXXXX.zvl-tmp`) and renamed over the
// name, so that a file already there (another writer's, a hard link's other name) is replaced,
// never written into.
FileOutcome WriteWholeFile(const std::string& path, const std::string& content);

// An existing regular file, read and written in place (a demo getting its chunks). Closed when
// the object ends, if Close was not called.
class UpdateFile {
  public:
    UpdateFile() = default;
    ~UpdateFile();
    UpdateFile(const UpdateFile&) = delete;
    UpdateFile& operator=(const UpdateFile&) = delete;

    // Opens the file at `path` for reading and writing; it is never created.
    FileOutcome Open(const std::string& path);

    // The other operations return false (none) with errno set when they fail.
    std::optional<int64_t> Size() const;
    // Reads exactly `count` bytes at `offset`.
    bool ReadAt(int64_t offset, char* into, size_t count) const;
    bool Truncate(int64_t size);
    // Writes all of `data` at the end of the file.
    bool Append(const std::string& data);
    bool Close();

  private:
    int fd_ = -1;
};

// Test seam: while set, WriteWholeFile and UpdateFile::Append fail with this errno after writing
// `afterBytes` bytes of a call's data, as a full disk would. Clear it with std::nullopt.
void FailFileWritesAfter(std::optional<size_t> afterBytes, int error = 28 /* ENOSPC */);

} // namespace platform
