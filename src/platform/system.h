// Operating-system services: current directory, files, folders and whole-file replacement.
// Every function leaves errno set when it fails, for ReportLastError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The current working directory, whatever its length, or none when it cannot be read.
std::optional<std::string> CurrentDirectory();

// Makes `path` the current directory, whatever its length; false on failure.
bool SetCurrentDirectory(const std::string& path);

// Makes the folder and the folders above it that are missing; true when it is a folder now.
bool MakeFolders(const std::string& path);

// Makes the folder at `path`, the folder above it being there, when nothing is at the name:
// writable by the user alone (0755 less the umask). True, making nothing, when something is
// there already (platform::AccessOf tells what); false with errno set when it cannot be made.
bool MakeOwnFolder(std::string path);

// True when `name` in `folder` (a path of any length; empty: the current directory) is a
// regular file, after links.
bool IsRegularFile(const std::string& folder, const std::string& name);

// The whole content of the regular file `name` in `folder` (a path of any length). None, with
// errno set, when it cannot be read or is not a regular file: a FIFO or a device is never opened
// in a way that can block, a folder is never read. A file larger than `limit` is not read (EFBIG).
std::optional<std::string> ReadRegularFile(const std::string& folder, const std::string& name,
                                           size_t limit = SIZE_MAX);

// An entry of a folder as a listing shows it: what the name leads to, links followed.
struct FolderEntry {
    std::string name; // the bytes on disk
    bool folder = false;
    bool regular = false;
};

// The entries of `folder` (a path of any length; empty: the current directory) but "." and "..",
// in the order the system gives them; none, with errno set, when it cannot be read. Most kinds
// come with the names; only links and names of unknown kind are looked at one by one.
std::optional<std::vector<FolderEntry>> ListFolder(const std::string& folder);

// What tells one file from another however it is reached (links, hard links, two spellings).
struct FileId {
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const FileId&) const = default;
};
struct FileIdHash {
    size_t operator()(const FileId& id) const { return id.inode * 31 + id.device; }
};

// The identity of what `path` leads to, links followed; none, with errno set, when nothing is
// there.
std::optional<FileId> IdentifyFile(const std::string& path);

// The start of a regular file and its identity.
struct FileHead {
    FileId id;
    std::string bytes; // fewer than asked for when the file is shorter
};

// One folder opened once, for reading the starts of many of its files.
class FolderReader {
  public:
    // `folder`: a path of any length; empty: the current directory.
    explicit FolderReader(const std::string& folder);
    ~FolderReader();
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // The first `size` bytes of the entry of the folder's listing, links followed; none, with
    // errno set, when it cannot be read or is not a regular file. Only an entry the listing
    // found a regular file is opened, never in a way that blocks, and only a regular file read.
    std::optional<FileHead> ReadHead(const FolderEntry& entry, size_t size) const;

  private:
    int fd_ = -1;
};

// True when `path` is a regular file, after links, that the user may run.
bool IsProgramFile(const std::string& path);

// The system's description of an error number.
std::string ErrorText(int error);

// True when something exists at `path`: a file, a directory, even a link that leads nowhere.
bool FileExists(const std::string& path);

// True when both paths exist and name the same file, however they are spelt.
bool SameFile(const std::string& a, const std::string& b);

// Deletes the file (not a directory) at `path`; false on failure.
bool DeleteFile(const std::string& path);

// Removes the folder at `path` when it is empty; false on failure (ENOTEMPTY when it is not).
bool RemoveEmptyFolder(const std::string& path);

// Renames `from` to `to`; fails with EEXIST, replacing nothing, when `to` exists.
bool RenameFileNoReplace(const std::string& from, const std::string& to);

// Replaces the file at `path` with `content` so that a reader sees either the old file or the
// whole new one: the content goes to a hidden temporary file `.name.XXXXXX.zvl-tmp` beside it, is
// flushed to disk, and is renamed over the old file. On any failure the old file is left as it was
// and false returned. A symbolic link is kept: the file it leads to is replaced, beside itself.
// Something at `path` that is not a regular file is not replaced (EISDIR for a folder, EINVAL
// for anything else). The file has `mode` less the umask when that is given, else the
// permission bits of the file it replaces, else those a new file gets.
bool ReplaceFile(const std::string& path, const std::string& content,
                 std::optional<unsigned> mode = std::nullopt);

// Removes the temporary files ReplaceFile leaves when it is killed half-way for the file at
// `path`: in `path`'s own folder (never beside a link's target), the user's regular files named
// exactly as ReplaceFile names them, and nothing else. Only for a caller that knows no other
// process is replacing the file at the moment.
void RemoveStaleTemporaries(const std::string& path);

// Test seam: while set, ReplaceFile fails with this errno after writing `afterBytes` bytes of the
// temporary file, as a full disk would. Clear it with FailWritesAfter(std::nullopt).
void FailWritesAfter(std::optional<size_t> afterBytes, int error = 28 /* ENOSPC */);

// True when a file can be made in folder `dir`: the system's access check for the user who runs
// the launcher (ACLs counted; a read-only mount refuses root too). Nothing is made there.
bool CanCreateFilesIn(const std::string& dir);

// For tests: how many times CanCreateFilesIn has asked so far.
int FolderProbes();

// Test seam: while set, `folder` and every folder below it act as a read-only mount:
// CanCreateFilesIn and MakeFolders fail there with EROFS. Clear it with std::nullopt.
void SimulateReadOnlyFolder(std::optional<std::string> folder);

} // namespace platform
