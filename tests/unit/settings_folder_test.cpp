// Where the settings live, and one launcher per settings folder.
#include "platform/config_folder.h"
#include "platform/folder_lock.h"
#include "platform/system.h"
#include "settings/settings_folder.h"
#include "support/fifo.h"
#include "support/test_support.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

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

TEST(SettingsFolder, TheConfigHomeFollowsXdgConfigHome) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::optional<std::string> old = saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("XDG_CONFIG_HOME", "/scratch/my config", 1);
    EXPECT_EQ(platform::ConfigHome(), "/scratch/my config");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(platform::ConfigHome(), std::string(std::getenv("HOME")) + "/.config");
    if (old)
        setenv("XDG_CONFIG_HOME", old->c_str(), 1);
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

TEST(StaleTemporaries, OnlyTheSaveOwnLeftoversGo) {
    test::ScratchDir scratch;
    for (const char* name :
         {"launcher.cfg", "launcher.cfg.a1B2c3", "launcher.cfg.ZZZZZZ", "launcher.cfg.bak",
          "launcher.cfg.a1B2c3d", "launcher.cfg.a1B2c!", "other.cfg.a1B2c3", "launcher.lock"})
        test::WriteFile(scratch.path() / name, "x");
    fs::create_directory(scratch.path() / "launcher.cfg.folder");
    platform::RemoveStaleTemporaries(scratch.dir() + "launcher.cfg");
    std::set<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch.path()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left,
              (std::set<std::string>{"launcher.cfg", "launcher.cfg.bak", "launcher.cfg.a1B2c3d",
                                     "launcher.cfg.a1B2c!", "other.cfg.a1B2c3", "launcher.lock",
                                     "launcher.cfg.folder"}));
}

TEST(StaleTemporaries, BesideTheTargetOfALink) {
    test::ScratchDir scratch;
    fs::create_directory(scratch.path() / "dotfiles");
    test::WriteFile(scratch.path() / "dotfiles/launcher.cfg", "x");
    test::WriteFile(scratch.path() / "dotfiles/launcher.cfg.Qx81aZ", "x");
    fs::create_symlink("dotfiles/launcher.cfg", scratch.path() / "launcher.cfg");
    platform::RemoveStaleTemporaries(scratch.dir() + "launcher.cfg");
    EXPECT_FALSE(fs::exists(scratch.path() / "dotfiles/launcher.cfg.Qx81aZ"));
    EXPECT_TRUE(fs::exists(scratch.path() / "dotfiles/launcher.cfg"));
}

} // namespace
