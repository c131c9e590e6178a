// Named set-ups in a settings folder: their names, files, listing and the one used last.
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/setups.h"
#include "support/test_support.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// SetupNameProblem gives no value for a usable name, otherwise a message that must contain the
// fragment in the table. Blanks around a name, quotes and backslashes pass, and so do names that
// merely start with a dot; of the dot names only exactly "." and ".." are refused.
TEST(SetupNames, WhatAFolderNameCannotHoldIsRefusedNeverChanged) {
    const struct {
        // A std::string rather than a C string, so that the name with a NUL inside keeps all its
        // ten bytes instead of ending after "nul".
        std::string name;
        const char* problem; // a part of the message; null: a good name
    } cases[] = {
        {"Mine \xc3\xa9", nullptr},
        {"fast engine, two add-ons (E1)", nullptr},
        {" leading and trailing blanks ", nullptr},
        {"it's \"quoted\" 100% $HOME \\ `x`", nullptr},
        {".hidden", nullptr},
        {"...", nullptr},
        {std::string(255, 'a'), nullptr},
        {"", "needs a name"},
        {"   ", "needs a name"},
        {"a/b", "\"/\""},
        {"/", "\"/\""},
        {std::string("nul\0inside", 10), "control character"},
        {"two\nlines", "line break"},
        {"cr\rhere", "line break"},
        {"tab\there", "control character"},
        {".", "\".\" and \"..\""},
        {"..", "\".\" and \"..\""},
        {"Latin-1 \xe9", "UTF-8"},
        {std::string(256, 'a'), "at most 255 bytes (256 given)"},
        {[] {
             // The limit counts bytes, not characters: this name would pass a limit of 255
             // characters, yet is one byte too long.
             std::string name;
             for (int i = 0; i < 128; ++i)
                 name += "\xc3\xa9"; // 128 characters, 256 bytes
             return name;
         }(),
         "at most 255 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> problem = SetupNameProblem(c.name);
        if (c.problem == nullptr) {
            // The message is streamed only when the check fails, so *problem is read only if there
            // is a value.
            EXPECT_FALSE(problem) << *problem;
        } else {
            // ASSERT rather than EXPECT: the next line reads *problem, which needs a value.
            ASSERT_TRUE(problem);
            EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        }
    }
}

// Gives every test a new settings folder with a non-ASCII name, without setups/, launcher.cfg or
// launcher.state in it.
class SetupsTest : public ::testing::Test {
  protected:
    // The path ends in a slash because tests append file names such as "launcher.state" straight
    // to it.
    SetupsTest() : folder{scratch.dir() + "settings \xc3\xb6/", false} {
        fs::create_directories(folder.path);
    }

    // Writes the files directly, without SaveSettings or a check of the name, so a test can also
    // make set-ups the launcher itself might not, such as a folder called "Default".
    void MakeSetup(const std::string& name, const std::string& text = "gamedir 1\n") {
        fs::create_directories(fs::path(folder.path) / "setups" / name);
        test::WriteFile(fs::path(folder.path) / "setups" / name / "launcher.cfg", text);
    }

    // Must stay declared before folder: members are initialised in this order, and folder's path
    // is built from scratch.dir().
    test::ScratchDir scratch;
    SettingsFolder folder;
};

TEST_F(SetupsTest, ASetUpFileRoundTripsByteForByte) {
    Settings settings = DefaultSettings();
    settings.programpath = "/opt/fast engine/zarn";
    settings.gamedir2 = "/games/zarn \xc3\xa9/zarn2.wad";
    settings.gamedir = 1;
    settings.spaddfiles = "\"two add-ons.wad\" extra.deh";
    settings.titlepic = 7;
    // Taken before anything is saved, so both saves are compared with the same bytes.
    const std::string text = FormatSettings(settings);

    // An empty result means the save worked. Neither setups/ nor the set-up's own folder exists at
    // this point.
    ASSERT_TRUE(SaveSettings(SetupFolder(folder, "Mine \xc3\xa9"), settings).empty());
    const fs::path file = fs::path(folder.path) / "setups/Mine \xc3\xa9/launcher.cfg";
    EXPECT_EQ(test::ReadFile(file), text);
    Settings loaded;
    ASSERT_TRUE(LoadSettings(SetupFolder(folder, "Mine \xc3\xa9"), loaded));
    EXPECT_EQ(loaded, settings);
    ASSERT_TRUE(SaveSettings(SetupFolder(folder, "Mine \xc3\xa9"), loaded).empty());
    EXPECT_EQ(test::ReadFile(file), text);

    // The default set-up is the settings folder's own file, as before there were others.
    EXPECT_EQ(SetupFolder(folder, kDefaultSetup), folder.path);
}

TEST_F(SetupsTest, TheListHoldsTheDefaultFirstThenEverySetUpWithASettingsFile) {
    EXPECT_EQ(ListSetups(folder), std::vector<std::string>{"Default"}) << "no setups folder yet";
    MakeSetup("zebra");
    MakeSetup("Apple pie");
    MakeSetup("banana \xc3\xa9");
    MakeSetup("Default"); // made by hand: the default set-up is launcher.cfg beside setups/
    fs::create_directories(fs::path(folder.path) / "setups/made but empty");
    fs::create_directories(fs::path(folder.path) / "setups/a folder named so/launcher.cfg");
    test::WriteFile(fs::path(folder.path) / "setups/a file", "x");
    // The set-ups were made out of order, so this checks the sorting too. Left out are the folder
    // without a launcher.cfg, the one where launcher.cfg is itself a folder, and the plain file;
    // "Default" appears once despite its folder in setups/.
    EXPECT_EQ(ListSetups(folder),
              (std::vector<std::string>{"Default", "Apple pie", "banana \xc3\xa9", "zebra"}));
    EXPECT_TRUE(SetupExists(folder, "zebra"));
    EXPECT_TRUE(SetupExists(folder, "Default"));
    EXPECT_FALSE(SetupExists(folder, "made but empty"));
    EXPECT_FALSE(SetupExists(folder, "Zebra"));
    EXPECT_FALSE(SetupExists(folder, "../settings \xc3\xb6")) << "no name leaves setups/";
}

TEST_F(SetupsTest, RenameKeepsTheFileAndNeverReplacesAnotherSetUp) {
    MakeSetup("old", "gamedir 2\n");
    MakeSetup("taken", "gamedir 3\n");
    ASSERT_TRUE(RenameSetup(folder, "old", "new \xc3\xa9"));
    EXPECT_EQ(test::ReadFile(fs::path(folder.path) / "setups/new \xc3\xa9/launcher.cfg"),
              "gamedir 2\n");
    EXPECT_FALSE(SetupExists(folder, "old"));

    // Cleared so that the value checked below comes from this rename and not from an earlier call.
    errno = 0;
    EXPECT_FALSE(RenameSetup(folder, "new \xc3\xa9", "taken"));
    // POSIX lets a rename onto a folder that is not empty fail with either code.
    EXPECT_TRUE(errno == EEXIST || errno == ENOTEMPTY) << errno;
    EXPECT_EQ(test::ReadFile(fs::path(folder.path) / "setups/taken/launcher.cfg"), "gamedir 3\n");
    // A refused rename leaves its source in place.
    EXPECT_TRUE(SetupExists(folder, "new \xc3\xa9"));
}

TEST_F(SetupsTest, DeleteRemovesTheSettingsFileAndKeepsWhatElseTheUserPutThere) {
    MakeSetup("gone");
    MakeSetup("with notes");
    test::WriteFile(fs::path(folder.path) / "setups/with notes/notes.txt", "mine");
    ASSERT_TRUE(DeleteSetup(folder, "gone"));
    ASSERT_TRUE(DeleteSetup(folder, "with notes"));
    // A folder left empty goes with its settings file: "gone" has vanished, while "with notes"
    // stays for the sake of notes.txt.
    EXPECT_EQ(test::TreeOf(fs::path(folder.path) / "setups"),
              (std::vector<std::string>{"with notes", "with notes/notes.txt"}));
    // Without its launcher.cfg the remaining folder no longer counts as a set-up.
    EXPECT_EQ(ListSetups(folder), std::vector<std::string>{"Default"});
    errno = 0;
    EXPECT_FALSE(DeleteSetup(folder, "gone"));
    EXPECT_EQ(errno, ENOENT);
}

TEST_F(SetupsTest, AStartUsesTheSetUpUsedLastWhileItIsThere) {
    EXPECT_EQ(StartingSetup(folder), "Default") << "no state file";
    MakeSetup("Mine \xc3\xa9");
    // A line that is not about set-ups, to see that RememberSetup carries it over.
    test::WriteFile(folder.path + "launcher.state", "window=10,20\n");
    ASSERT_TRUE(RememberSetup(folder, "Mine \xc3\xa9"));
    EXPECT_EQ(StartingSetup(folder), "Mine \xc3\xa9");
    ASSERT_TRUE(RememberSetup(folder, "Default"));
    // The second call replaced the setup line of the first instead of adding another.
    EXPECT_EQ(test::ReadFile(folder.path + "launcher.state"), "setup=Default\nwindow=10,20\n")
        << "what else the state file holds stays";
    EXPECT_EQ(LastUsedSetup(folder), "Default");

    ASSERT_TRUE(RememberSetup(folder, "Mine \xc3\xa9"));
    ASSERT_TRUE(DeleteSetup(folder, "Mine \xc3\xa9"));
    EXPECT_EQ(StartingSetup(folder), "Default") << "the one used last is gone";
    // A name written by hand that leads out of setups/ must not be followed; the start falls back
    // to "Default".
    test::WriteFile(folder.path + "launcher.state", "setup=../..\n");
    EXPECT_EQ(StartingSetup(folder), "Default");
    // The state file is no settings file: launcher.cfg stays as it was, or is not there.
    EXPECT_FALSE(fs::exists(folder.path + "launcher.cfg"));
}

} // namespace
