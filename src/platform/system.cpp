#include "platform/system.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

struct WriteFault {
    std::optional<size_t> afterBytes;
    int error = ENOSPC;
};

WriteFault& Fault() {
    static WriteFault fault;
    return fault;
}

// Writes all of `data`, honouring an injected fault; false with errno set on failure.
bool WriteAll(int fd, const std::string& data) {
    size_t limit = data.size();
    const WriteFault& fault = Fault();
    if (fault.afterBytes && *fault.afterBytes < limit)
        limit = *fault.afterBytes;
    size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::write(fd, data.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (limit < data.size()) {
        errno = fault.error;
        return false;
    }
    return true;
}

std::optional<std::string>& ReadOnlyFolder() {
    static std::optional<std::string> folder;
    return folder;
}

std::string WithTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

// True, with errno EROFS, when `path` lies in the folder the test seam makes read-only.
bool SimulatedReadOnly(const std::string& path) {
    const std::optional<std::string>& folder = ReadOnlyFolder();
    if (!folder || WithTrailingSlash(path).compare(0, folder->size(), *folder) != 0)
        return false;
    errno = EROFS;
    return true;
}

bool IsDirectory(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

std::optional<std::string> CurrentDirectory() {
    std::vector<char> buffer(PATH_MAX + 1);
    if (::getcwd(buffer.data(), buffer.size()) == nullptr)
        return std::nullopt;
    return std::string(buffer.data());
}

bool SetCurrentDirectory(const std::string& path) {
    return ::chdir(path.c_str()) == 0;
}

bool FileExists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

bool IsExecutableFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat first, second;
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool DeleteFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool RenameFileNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a hard link cannot replace anything either.
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    if (::unlink(from.c_str()) != 0) {
        const int savedErrno = errno;
        ::unlink(to.c_str());
        errno = savedErrno;
        return false;
    }
    return true;
}

bool ReplaceFile(const std::string& path, const std::string& content,
                 std::optional<unsigned> mode) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    // mkstemp makes the file private to the user; give it the permissions a new file gets, or
    // those asked for. Only the latter must take: some file systems refuse any change.
    const bool modeSet = ::fchmod(fd, mode.value_or(0666) & ~CurrentUmask()) == 0;

    bool ok = (modeSet || !mode) && WriteAll(fd, content) && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        errno = savedErrno;
    }
    return ok;
}

bool CanCreateFilesIn(const std::string& dir) {
    if (!IsDirectory(dir) || SimulatedReadOnly(dir))
        return false;
    std::string probe = WithTrailingSlash(dir) + ".write-test-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool MakeDirectories(const std::string& path) {
    // From the top down; a folder that is there already, or appears meanwhile, is fine.
    for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string part = path.substr(0, end);
        if (!IsDirectory(part)) {
            if (errno != ENOENT || SimulatedReadOnly(part))
                return false;
            if (::mkdir(part.c_str(), 0777) != 0 && (errno != EEXIST || !IsDirectory(part)))
                return false;
        }
        if (end == std::string::npos)
            return true;
    }
}

std::optional<std::string> UserDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == '/')
        return std::string(data);
    std::string home;
    if (const char* variable = std::getenv("HOME"); variable != nullptr && variable[0] == '/')
        home = variable;
    else if (const passwd* user = ::getpwuid(::getuid());
             user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/')
        home = user->pw_dir;
    else
        return std::nullopt;
    return WithTrailingSlash(home) + ".local/share";
}

void SimulateReadOnlyFolder(std::optional<std::string> folder) {
    if (folder)
        folder = WithTrailingSlash(*folder);
    ReadOnlyFolder() = std::move(folder);
}

void FailWritesAfter(std::optional<size_t> afterBytes, int error) {
    Fault() = WriteFault{afterBytes, error};
}

} // namespace platform
