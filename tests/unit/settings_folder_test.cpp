// Where the settings live, and one launcher per settings folder.
#include "platform/config_folder.h"
#include "platform/folder_lock.h"
#include "platform/system.h"
#include "settings/settings_folder.h"
#include "support/fifo.h"
#include "support/test_support.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Result = platform::FolderLock::Result;

TEST(SettingsFolder, ThePortableStartFolderOrTheUsersConfigFolder) {
    test::ScratchDir scratch;
    const std::string start = scratch.dir() + "start \xc3\xb6";
    const std::string config = scratch.dir() + "config home";
    fs::create_directory(start);

    // No launcher.cfg in the start folder: the user's own folder, whether it exists or not.
    const SettingsFolder fresh = ChooseSettingsFolder(start, config);
    EXPECT_EQ(fresh.path, config + "/zarn-velmire-launcher/");
    EXPECT_FALSE(fresh.portable);
    EXPECT_EQ(ChooseSettingsFolder(std::nullopt, config).path, fresh.path)
        << "a start folder that could not be read is no portable set-up";

    // Something named launcher.cfg that is no settings file does not make a set-up portable.
    fs::create_directory(start + "/launcher.cfg");
    EXPECT_FALSE(ChooseSettingsFolder(start, config).portable);
    fs::remove(start + "/launcher.cfg");

    test::WriteFile(start + "/launcher.cfg", "gamedir 1\n");
    const SettingsFolder portable = ChooseSettingsFolder(start, config);
    EXPECT_EQ(portable.path, start + "/");
    EXPECT_TRUE(portable.portable);
}

// A relative value is ignored, as the base-directory rules say: the settings and the lock would
// otherwise land in whatever folder the launcher was started from.
TEST(SettingsFolder, TheConfigHomeFollowsAnAbsoluteXdgConfigHome) {
    test::ScratchDir scratch;
    test::ScratchHome home(scratch.path());
    const std::string fallback = home.path().string() + "/.config";
    struct Case {
        const char* name;
        std::optional<std::string> value;
        std::string expected;
    } cases[] = {
        {"absolute", "/scratch/my config", "/scratch/my config"},
        {"not set", std::nullopt, fallback},
        {"empty", "", fallback},
        {"relative", "my config", fallback},
        {"relative to the start folder", "./config", fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScopedEnvironment environment;
        environment.Set("XDG_CONFIG_HOME", c.value);
        EXPECT_EQ(platform::ConfigHome(), c.expected);
    }
}

TEST(FolderLock, OneHolderAtATimeAndADeadHoldersLockIsTakenOver) {
    test::ScratchDir scratch;
    const std::string path = scratch.dir() + "launcher.lock";
    {
        platform::FolderLock first(path);
        ASSERT_EQ(first.Lock(), Result::Locked);
        platform::FolderLock second(path);
        EXPECT_EQ(second.Lock(), Result::HeldElsewhere);
    }
    // Released with its holder.
    {
        platform::FolderLock again(path);
        EXPECT_EQ(again.Lock(), Result::Locked);
    }

    // A holder that dies without letting go.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto* lock = new platform::FolderLock(path);
        _exit(lock->Lock() == Result::Locked ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(fs::exists(path)) << "the dead holder's lock is still there";
    platform::FolderLock heir(path);
    EXPECT_EQ(heir.Lock(), Result::Locked);
}

// Launchers starting and quitting at once, each removing the lock file as it lets go: never two
// holders at a time, also for one that opened the file just before its holder removed it.
TEST(FolderLock, LaunchersComingAndGoingNeverHoldItTogether) {
    test::ScratchDir scratch;
    const std::string path = scratch.dir() + "launcher.lock";
    const std::string held = scratch.dir() + "held";
    std::vector<pid_t> children;
    for (int child = 0; child < 4; ++child) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int overlaps = 0;
            for (int round = 0; round < 400; ++round) {
                platform::FolderLock lock(path);
                if (lock.Lock() != Result::Locked)
                    continue;
                // Only a holder makes this file, and only while it holds the lock.
                const int fd = open(held.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
                if (fd < 0) {
                    ++overlaps;
                    continue;
                }
                close(fd);
                unlink(held.c_str());
            }
            _exit(overlaps == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "two held the lock at once";
    }
}

// Something planted at the lock's name that is not a file: the launcher does not wait on it.
TEST(FolderLock, AFifoAtTheLocksNameIsNeverWaitedOn) {
    test::ScratchDir scratch;
    test::Fifo fifo(scratch.path() / "launcher.lock", std::chrono::seconds(3));
    platform::FolderLock lock(scratch.dir() + "launcher.lock");
    EXPECT_EQ(lock.Lock(), Result::Failed);
    EXPECT_TRUE(fifo.Done()) << "the lock waited on the FIFO";
}

TEST(FolderLock, AFolderThatCannotHoldALockIsNoOtherHolder) {
    test::ScratchDir scratch;
    platform::FolderLock lock(scratch.dir() + "no such folder/launcher.lock");
    EXPECT_EQ(lock.Lock(), Result::Failed);
}

std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Only the hidden temporaries a killed save leaves go; every file a user may have named after
// the settings stays.
TEST(StaleTemporaries, OnlyTheSavesOwnLeftoversGo) {
    test::ScratchDir scratch;
    const std::set<std::string> kept = {"launcher.cfg",
                                        "launcher.cfg.backup",
                                        "launcher.cfg.notes1",
                                        "launcher.cfg.a1B2c3",
                                        "launcher.lock",
                                        "notes",
                                        ".launcher.cfg.a1B2c.zvl-tmp",
                                        ".launcher.cfg.a1B2c!.zvl-tmp",
                                        ".launcher.cfg.a1B2c3.zvl-tmp~",
                                        "launcher.cfg.a1B2c3.zvl-tmp",
                                        ".other.cfg.a1B2c3.zvl-tmp"};
    for (const std::string& name : kept)
        test::WriteFile(scratch.path() / name, "x");
    for (const char* name : {".launcher.cfg.a1B2c3.zvl-tmp", ".launcher.cfg.ZZZZZZ.zvl-tmp"})
        test::WriteFile(scratch.path() / name, "x");
    // Named alike but not what a save makes: a folder, a link, a second name of a user's file.
    std::set<std::string> alike = {".launcher.cfg.dir123.zvl-tmp", ".launcher.cfg.link12.zvl-tmp",
                                   ".launcher.cfg.hard12.zvl-tmp"};
    fs::create_directory(scratch.path() / ".launcher.cfg.dir123.zvl-tmp");
    fs::create_symlink("notes", scratch.path() / ".launcher.cfg.link12.zvl-tmp");
    fs::create_hard_link(scratch.path() / "notes", scratch.path() / ".launcher.cfg.hard12.zvl-tmp");
    if (geteuid() == 0) { // another user's file can be made only as root
        const fs::path others = scratch.path() / ".launcher.cfg.other1.zvl-tmp";
        test::WriteFile(others, "x");
        ASSERT_EQ(chown(others.c_str(), 65534, 65534), 0);
        alike.insert(others.filename().string());
    }

    platform::RemoveStaleTemporaries(scratch.dir() + "launcher.cfg");
    std::set<std::string> expected = kept;
    expected.insert(alike.begin(), alike.end());
    EXPECT_EQ(NamesIn(scratch.path()), expected);
    EXPECT_EQ(test::ReadFile(scratch.path() / "notes"), "x");
}

// launcher.cfg may be a link into the user's own files: nothing beside its target is touched.
TEST(StaleTemporaries, NeverBesideTheTargetOfALink) {
    test::ScratchDir scratch;
    fs::create_directories(scratch.path() / "settings");
    fs::create_directories(scratch.path() / "dotfiles");
    const std::set<std::string> dotfiles = {"zarn.cfg", "zarn.cfg.backup", "zarn.cfg.Qx81aZ",
                                            ".zarn.cfg.Qx81aZ.zvl-tmp"};
    for (const std::string& name : dotfiles)
        test::WriteFile(scratch.path() / "dotfiles" / name, "x");
    fs::create_symlink("../dotfiles/zarn.cfg", scratch.path() / "settings/launcher.cfg");
    // The same in one folder: launcher.cfg -> notes.
    for (const char* name : {"notes", "notes.backup", "notes.a1B2c3", ".notes.a1B2c3.zvl-tmp",
                             ".launcher.cfg.Qx81aZ.zvl-tmp"})
        test::WriteFile(scratch.path() / name, "x");
    fs::create_symlink("notes", scratch.path() / "launcher.cfg");

    platform::RemoveStaleTemporaries(scratch.dir() + "settings/launcher.cfg");
    platform::RemoveStaleTemporaries(scratch.dir() + "launcher.cfg");
    EXPECT_EQ(NamesIn(scratch.path() / "dotfiles"), dotfiles);
    EXPECT_EQ(NamesIn(scratch.path()),
              (std::set<std::string>{"settings", "dotfiles", "launcher.cfg", "notes",
                                     "notes.backup", "notes.a1B2c3", ".notes.a1B2c3.zvl-tmp"}))
        << "the link's own folder is swept for the link's name alone";
}

} // namespace
