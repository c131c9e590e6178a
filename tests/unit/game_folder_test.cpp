// The game folder: the IWAD's folder when files can be made there, else the user's own folder.
#include "launch/game_folder.h"

#include "platform/system.h"
#include "support/test_support.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::MessageIcon;

TEST(UserGameFolderName, ReadableUniqueAndStable) {
    // The code is part of every user's folder name: a change would lose their recordings.
    EXPECT_EQ(UserGameFolderName("/usr/share/games/zarn2/"), "usr-share-games-zarn2-f37445ff");
    // Both paths read `a-b-c` once their slashes are dashes, so only the check code keeps them
    // apart.
    EXPECT_NE(UserGameFolderName("/a-b/c/"), UserGameFolderName("/a/b-c/"));
    EXPECT_NE(UserGameFolderName("/games/zarn2/"), UserGameFolderName("/games/Zarn2/"));

    struct Case {
        std::string dir;
        std::string readable; // the name without its check code
    } cases[] = {
        {"/", "root"},
        {"/media/My Games/Zärn 2/", "media-My Games-Zärn 2"},
        {"/media//games/", "media-games"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        const std::string name = UserGameFolderName(c.dir);
        // The 9 is a dash and the eight characters of the check code, so `/` gives `root-` and
        // eight more, 13 bytes in all.
        ASSERT_EQ(name.size(), c.readable.size() + 9);
        EXPECT_EQ(name.substr(0, c.readable.size() + 1), c.readable + "-");
    }
}

TEST(UserGameFolderName, ALongPathKeepsItsEndAndWholeCharacters) {
    // The readable part comes to 306 bytes: 100 times a two-byte letter and a dash, then `zarn22`.
    // With the 9 bytes of dash and code that is 315, over the limit of 255, so the front has to
    // go.
    std::string dir = "/";
    for (int i = 0; i < 100; ++i)
        dir += "ä/";  // two bytes each
    dir += "zarn22/"; // puts the cut inside a character
    const std::string name = UserGameFolderName(dir);
    EXPECT_LE(name.size(), 255u) << "a file name's limit";
    // Counted from the end: eight characters of code, and before them the seven of `zarn22-`.
    EXPECT_EQ(name.substr(name.size() - 15, 7), "zarn22-");
    // In UTF-8 the bytes after a character's first one have 10 as their top bits, which is what
    // the mask picks out.
    EXPECT_NE(static_cast<unsigned char>(name[0]) & 0xC0, 0x80) << "starts inside a character";
    EXPECT_NE(name[0], '-');
    // The longer path differs only at its front, which is cut off. The names can differ only if
    // the code is taken from the whole path.
    EXPECT_NE(name, UserGameFolderName("/x" + dir)) << "cut alike, still apart";
}

// `home` lies inside `scratch` and so is declared after it. The constructor's body runs once the
// members are built, so it can already use `game()`.
class GameFolderTest : public testing::Test {
  protected:
    GameFolderTest() { fs::create_directories(game()); }

    fs::path game() const { return scratch.path() / "games" / "zarn 2"; }
    std::string iwad() const { return (game() / "zarn2.wad").string(); }
    // The name is made from the folder with its closing slash, the form in which the launcher
    // names folders. The check code depends on the exact text passed in.
    std::string userFolder() const {
        return (home.dataFolder() / UserGameFolderName(game().string() + "/")).string() + "/";
    }
    static std::string WithReason(const std::string& text, int error) {
        return text + "\r\n" + std::strerror(error);
    }
    // The folder a launch gets, none when it cannot have one: then `problem` says why.
    std::optional<std::string> Made(const std::string& path) {
        // With `true` the user's folder is made when it is needed; with `false` the function only
        // looks.
        GameFolderFacts facts = FindGameFolder(path, true);
        problem = facts.problem;
        if (problem)
            return std::nullopt;
        return facts.folder;
    }

    // Set anew by each call of `Made`, so it tells of the latest one only.
    std::optional<std::string> problem;

    test::ScratchDir scratch;
    test::ScratchHome home{scratch.path()};
    test::MessageRecorder messages;
};

TEST_F(GameFolderTest, AWritableIwadFolderIsTheGameFolderAndKeepsNoTrace) {
    EXPECT_EQ(Made(iwad()), game().string() + "/");
    // Finding out whether files can be made here must leave no file behind.
    EXPECT_TRUE(fs::is_empty(game()));
    EXPECT_FALSE(fs::exists(home.dataFolder()));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(GameFolderTest, AMissingIwadFolderIsLeftToTheLaunchToReport) {
    const std::string missing = scratch.dir() + "gone/zarn2.wad";
    EXPECT_EQ(Made(missing), scratch.dir() + "gone/");
    // A file where the folder should be is treated like a missing folder: the path is returned as
    // it is, with no problem reported and no user's folder made in its place.
    test::WriteFile(scratch.path() / "file", "");
    EXPECT_EQ(Made(scratch.dir() + "file/zarn2.wad"), scratch.dir() + "file/");
    EXPECT_FALSE(fs::exists(home.dataFolder()));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(GameFolderTest, AReadOnlyIwadFolderGetsTheUsersFolderMadeOnce) {
    // The parent is made read-only, which covers the game folder below it. This lasts as long as
    // the object lives, here to the end of the test.
    const test::ReadOnlyFolder readOnly(scratch.path() / "games");
    EXPECT_EQ(Made(iwad()), userFolder());
    EXPECT_TRUE(fs::is_directory(userFolder()));
    // A recording from an earlier launch: if the second call made the folder afresh, this file
    // would be lost.
    test::WriteFile(fs::path(userFolder()) / "demo1.lmp", "kept");
    EXPECT_EQ(Made(iwad()), userFolder()) << "the same folder, found again";
    EXPECT_EQ(test::ReadFile(fs::path(userFolder()) / "demo1.lmp"), "kept");
    EXPECT_TRUE(fs::is_empty(game()));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(GameFolderTest, TheUsersDataFolderFollowsTheEnvironment) {
    const test::ReadOnlyFolder readOnly(scratch.path() / "games");
    // The name depends on the IWAD's folder alone, so it is the same in each case and only the
    // folder above it moves.
    const std::string name = UserGameFolderName(game().string() + "/");
    struct Case {
        const char* name;
        // None stands for a variable that is not set, which is a case apart from one set to an
        // empty text. Only an absolute path is followed; the other cases fall back to the folder
        // in the user's home.
        std::optional<std::string> dataHome;
        fs::path expected;
    } cases[] = {
        {"XDG_DATA_HOME", scratch.dir() + "data", scratch.path() / "data"},
        {"not set", std::nullopt, home.path() / ".local/share"},
        {"empty", "", home.path() / ".local/share"},
        {"relative", "data", home.path() / ".local/share"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScopedEnvironment environment;
        environment.Set("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(Made(iwad()), (c.expected / "zarn-velmire-launcher" / name).string() + "/");
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(GameFolderTest, AUsersFolderThatCannotBeMadeOrWrittenIsNamedWithTheReason) {
    struct Case {
        const char* name;
        // Runs before the folder is made read-only, since it has to write there itself.
        std::function<void()> prepare;
        fs::path readOnly; // the game alone, or the game and the home on one read-only mount
        std::string expected;
    } cases[] = {
        {"a file in the way",
         [&] {
             // A plain file takes the place of `share`, so nothing can be made below it and the
             // system answers ENOTDIR.
             fs::create_directories(home.path() / ".local");
             test::WriteFile(home.path() / ".local/share", "");
         },
         game(), WithReason("Couldn't make the game folder " + userFolder(), ENOTDIR)},
        {"a read-only home", [] {}, scratch.path(),
         WithReason("Couldn't make the game folder " + userFolder(), EROFS)},
        {"there but read-only", [&] { fs::create_directories(userFolder()); }, scratch.path(),
         WithReason("Couldn't write in the game folder " + userFolder(), EROFS)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the folders of the one before. This works because the read-only
        // state ended with the previous turn of the loop; the second case covers the home too.
        fs::remove_all(home.path() / ".local");
        messages.messages.clear();
        c.prepare();
        const test::ReadOnlyFolder readOnly(c.readOnly);
        EXPECT_EQ(Made(iwad()), std::nullopt);
        EXPECT_EQ(problem, c.expected);
        EXPECT_TRUE(messages.messages.empty()) << "the caller shows it";
    }
}

// The engine reads its options and files in the user's folder: one that someone else could
// change, through a link planted there or by writing in it, is not used.
TEST_F(GameFolderTest, AUsersFolderOthersCouldChangeIsRefused) {
    const test::ReadOnlyFolder readOnly(scratch.path() / "games");
    const fs::path launcherData = home.dataFolder();
    // `parent_path` only takes off the closing slash here. With the slash, a path to a link would
    // mean the folder it leads to and not the link itself.
    const fs::path own = fs::path(userFolder()).parent_path();
    const fs::path planted = scratch.path() / "planted";
    // `which` is the full path for the launcher's folder, but "It" for the game folder, which the
    // line before has just named.
    auto refused = [&](const std::string& which, const std::string& why) {
        return "Couldn't use the game folder " + userFolder() + "\r\n" + which + " " + why +
               ": someone else could change what the game reads there.";
    };
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string expected;
    } cases[] = {
        {"the launcher's folder is a link",
         [&] {
             fs::create_directories(launcherData.parent_path());
             fs::create_directory_symlink(planted, launcherData);
         },
         refused(launcherData.string(), "is a symbolic link")},
        {"the launcher's folder is a link that leads nowhere",
         [&] {
             fs::create_directories(launcherData.parent_path());
             // A check that follows links would find nothing here and take the folder for one
             // still to be made. The link itself has to be seen.
             fs::create_directory_symlink(scratch.path() / "nowhere", launcherData);
         },
         refused(launcherData.string(), "is a symbolic link")},
        {"the game folder is a link",
         [&] {
             fs::create_directories(launcherData);
             fs::create_directory_symlink(planted, own);
         },
         refused("It", "is a symbolic link")},
        {"the launcher's folder is group-writable",
         [&] {
             fs::create_directories(launcherData);
             // One extra write bit for the group is enough to have the folder refused.
             fs::permissions(launcherData, fs::perms::group_write, fs::perm_options::add);
         },
         refused(launcherData.string(), "can be written by others")},
        {"the game folder is writable by all",
         [&] {
             fs::create_directories(own);
             fs::permissions(own, fs::perms::all);
         },
         refused("It", "can be written by others")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Where a case left a link, this removes the link and not what it points to. `planted` is
        // therefore cleared on its own, and starts empty for the check at the end of the loop.
        fs::remove_all(home.path() / ".local");
        fs::remove_all(planted);
        fs::create_directory(planted);
        messages.messages.clear();
        c.prepare();
        EXPECT_EQ(Made(iwad()), std::nullopt);
        EXPECT_EQ(problem, c.expected);
        EXPECT_TRUE(messages.messages.empty()) << "the caller shows it";
        EXPECT_TRUE(fs::is_empty(planted)) << "nothing made through the link";
    }

    if (geteuid() == 0) { // only root can give a folder to another user
        fs::remove_all(home.path() / ".local");
        messages.messages.clear();
        fs::create_directories(own);
        // The refusal expected below depends on the new owner, so the test stops if the change
        // fails.
        ASSERT_EQ(chown(own.c_str(), 65534, 65534), 0);
        EXPECT_EQ(Made(iwad()), std::nullopt);
        EXPECT_EQ(problem, refused("It", "belongs to another user"));
    }
}

// What a preview finds: the user's folder named, nothing made.
TEST_F(GameFolderTest, LookingOnlyNamesTheUsersFolder) {
    const test::ReadOnlyFolder readOnly(scratch.path() / "games");
    // The read-only IWAD folder is noticed without making anything, so a preview can show the same
    // path that a launch would use.
    const GameFolderFacts facts = FindGameFolder(iwad(), false);
    EXPECT_EQ(facts.folder, userFolder());
    EXPECT_FALSE(facts.isIwadFolder);
    EXPECT_EQ(facts.problem, std::nullopt);
    EXPECT_FALSE(fs::exists(home.dataFolder()));
}

// Made by the launcher, its folders are the user's alone whatever the umask.
TEST_F(GameFolderTest, TheUsersFolderIsMadeWritableByTheUserAlone) {
    const test::ReadOnlyFolder readOnly(scratch.path() / "games");
    // With a mask of 0 the folders get exactly the permissions the launcher asks for, with nothing
    // taken away by the system. The mask holds for the whole process, so it is put back before
    // anything else is checked.
    const mode_t oldMask = umask(0);
    EXPECT_EQ(Made(iwad()), userFolder());
    umask(oldMask);
    for (const fs::path& folder : {home.dataFolder(), fs::path(userFolder()).parent_path()}) {
        SCOPED_TRACE(folder.string());
        EXPECT_EQ(fs::status(folder).permissions() &
                      (fs::perms::group_write | fs::perms::others_write),
                  fs::perms::none);
    }
    // The launcher's own folders must pass its own check for folders that others can write in, or
    // the second launch would be refused.
    EXPECT_EQ(Made(iwad()), userFolder()) << "and used again";
    EXPECT_TRUE(messages.messages.empty());
}

TEST(WriteProbe, FindsWhatCanBeWrittenByTrying) {
    test::ScratchDir scratch;
    fs::create_directories(scratch.path() / "ro/sub");
    test::WriteFile(scratch.path() / "file", "");
    const test::ReadOnlyFolder readOnly(scratch.path() / "ro");
    // The folders are given with and without a closing slash. `ro2` does not exist, and its name
    // merely begins like that of the read-only folder.
    struct Case {
        std::string dir;
        int error; // 0: files can be made
    } cases[] = {
        {scratch.dir(), 0},
        {scratch.dir() + "ro", EROFS},
        {scratch.dir() + "ro/sub/", EROFS},
        {scratch.dir() + "ro2", ENOENT},
        {scratch.dir() + "file", ENOTDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        // Cleared first, so that an error left by an earlier call cannot pass for this one's.
        errno = 0;
        EXPECT_EQ(platform::CanCreateFilesIn(c.dir), c.error == 0);
        if (c.error != 0) {
            EXPECT_EQ(errno, c.error);
        }
    }
    // No trial file remains in the writable folder, and `ro2` was not made by asking about it.
    EXPECT_EQ(test::TreeOf(scratch.path()), (std::vector<std::string>{"file", "ro", "ro/sub"}));
}

TEST(WriteProbe, NoFolderIsMadeInAReadOnlyFolder) {
    test::ScratchDir scratch;
    fs::create_directories(scratch.path() / "ro/there");
    const test::ReadOnlyFolder readOnly(scratch.path() / "ro");
    // A folder that is already there counts as success even where nothing could be made.
    EXPECT_TRUE(platform::MakeFolders(scratch.dir() + "ro/there")) << "nothing to make";
    errno = 0;
    // Two levels are missing. The first cannot be made, and its error must still be in `errno`
    // when the call returns.
    EXPECT_FALSE(platform::MakeFolders(scratch.dir() + "ro/new/deeper"));
    EXPECT_EQ(errno, EROFS);
    EXPECT_EQ(test::TreeOf(scratch.path()), (std::vector<std::string>{"ro", "ro/there"}));
}

} // namespace
