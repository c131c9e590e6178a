#include "platform/system.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/test_support.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <utility>

namespace {

namespace fs = std::filesystem;

const std::string kDefaultFile = "//Zarn Velmire launcher settings\n"
                                 "//DO NOT EDIT THIS MANUALLY!\n"
                                 "gamedir\t\t0\n"
                                 "displaymode\t\t0\n"
                                 "nomouse\t\t0\n"
                                 "nojoystick\t\t0\n"
                                 "usejoystick\t\t\"disable\"\n"
                                 "nosound\t\t0\n"
                                 "coopsound\t\t0\n"
                                 "nomusic\t\t0\n"
                                 "nocd\t\t0\n"
                                 "originalwpn\t\t1\n"
                                 "weaponorder\t\t\"014576328\"\n"
                                 "sprecorddemo\t\t0\n"
                                 "spnomonsters\t\t0\n"
                                 "spskill\t\t0\n"
                                 "spfastmonsters\t\t0\n"
                                 "sprespawnmonsters\t\t0\n"
                                 "spusecmdline\t\t0\n"
                                 "spuseaddfiles\t\t0\n"
                                 "mppage\t\t0\n"
                                 "mprecorddemo\t\t0\n"
                                 "mpsplitscreen\t\t0\n"
                                 "mpprotocol\t\t0\n"
                                 "svmaxplayers\t\t0\n"
                                 "svchktimelimit\t\t0\n"
                                 "svchkfraglimit\t\t0\n"
                                 "svtimelimit\t\t0\n"
                                 "svfraglimit\t\t0\n"
                                 "svgamemode\t\t0\n"
                                 "svteammode\t\t0\n"
                                 "svskill\t\t0\n"
                                 "svteamdamage\t\t0\n"
                                 "svnomonsters\t\t0\n"
                                 "svrespawnmonsters\t\t0\n"
                                 "svnotime\t\t0\n"
                                 "clconnect\t\t0\n"
                                 "titlepic\t\t0\n"
                                 "//End of file\n";

// Makes a folder one that nothing can be added to while it lives: read-only, and where that
// does not stop the user (root), immutable too when the file system allows it.
class LockedFolder {
  public:
    explicit LockedFolder(fs::path folder) : folder_(std::move(folder)) {
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        if (Writable())
            immutable_ = Chattr("+i");
    }
    ~LockedFolder() {
        if (immutable_)
            Chattr("-i");
        fs::permissions(folder_, fs::perms::owner_all);
    }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

    bool Writable() const {
        const fs::path probe = folder_ / "probe";
        if (!std::ofstream(probe).is_open())
            return false;
        fs::remove(probe);
        return true;
    }

  private:
    bool Chattr(const char* flag) const {
        const std::string command =
            std::string("chattr ") + flag + " '" + folder_.string() + "' 2>/dev/null";
        return std::system(command.c_str()) == 0;
    }

    fs::path folder_;
    bool immutable_ = false;
};

class SettingsFileTest : public ::testing::Test {
  protected:
    SettingsFileTest() { settingsDir = scratch.dir(); }

    // Loads `content` as launcher.cfg from the settings folder, the current directory.
    bool Load(const std::string& content) {
        test::WriteFile("launcher.cfg", content);
        return LoadSettings(settingsDir, settings);
    }

    test::ScratchDir scratch;
    test::Told messages;
    test::MessageRecorder boxes;
    void TearDown() override { EXPECT_TRUE(boxes.messages.empty()) << "the dialogs show them"; }
    Settings settings = DefaultSettings();
    std::string settingsDir; // where the settings are loaded from and saved
};

TEST_F(SettingsFileTest, MissingFileGivesDefaults) {
    settings.gamedir = 3;
    settings.programpath = "/left/over";
    EXPECT_FALSE(LoadSettings(settingsDir, settings));
    for (const SettingEntry& row : SettingsTable()) {
        if (row.type() == SETTING_INT) {
            EXPECT_EQ(row.number(settings), row.key == std::string("originalwpn") ? 1 : 0)
                << row.key;
        }
    }
    EXPECT_EQ(settings.programpath, "");
    EXPECT_EQ(settings.usejoystick, "disable");
    EXPECT_EQ(settings.weaponorder, "014576328");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SettingsFileTest, DefaultsSaveByteForByte) {
    settingsDir = scratch.dir();
    messages.Add(SaveSettings(settingsDir, settings));
    EXPECT_EQ(test::ReadFile("launcher.cfg"), kDefaultFile);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SettingsFileTest, UnquotedNumbers) {
    const std::pair<std::string, int32_t> cases[] = {
        {"0x1F", 31},  {"010", 8}, {"-1", -1},         {"0X1f", 31},   {"+5", 5},
        {"12abc", 12}, {"09", 0},  {"0xFFFFFFFF", -1}, {"-0x10", -16}, {"2147483648", INT32_MIN},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_TRUE(Load("titlepic " + text + "\n"));
        EXPECT_EQ(settings.titlepic, expected) << text;
    }
}

TEST_F(SettingsFileTest, ValuesOfTheWrongFormLeaveTheSetting) {
    Load("gamedir\t\t\"2\"\n"    // quoted value for an integer key
         "configfile\t\tmycfg\n" // unquoted value for a string key
         "titlepic\t\tabc\n"     // not a number at all
         "GameDir\t\t3\n"        // keys match with their case
         "nomouse\n"             // no value on the line: the next line is its value
         "//End of file\n"
         "nomusic 1\n");
    EXPECT_EQ(settings.gamedir, 0);
    EXPECT_EQ(settings.configfile, "");
    EXPECT_EQ(settings.titlepic, 0);
    EXPECT_EQ(settings.nomouse, 0);
    EXPECT_EQ(settings.nomusic, 1);
}

TEST_F(SettingsFileTest, QuotedValuesLoseOnlyTheirFirstAndLastCharacter) {
    Load("usejoystick\t\t\"Gamepad\"  \n"
         "configfile \"\"\n"
         "weaponorder \"\n"
         "spmap \"MAP07\"\n"
         "svmap \"E1M1\"\r\n"
         "cltxtipaddress\t\"10.0.0.1\"\n");
    EXPECT_EQ(settings.usejoystick, "Gamepad\" ");
    EXPECT_EQ(settings.configfile, "");
    EXPECT_EQ(settings.weaponorder, "");
    EXPECT_EQ(settings.spmap, "MAP07");
    EXPECT_EQ(settings.svmap, "E1M1");
    EXPECT_EQ(settings.cltxtipaddress, "10.0.0.1");
}

TEST_F(SettingsFileTest, RepeatedKeyTakesItsLastValue) {
    Load("gamedir 1\ngamedir 2\nconfigfile \"a\"\nconfigfile \"b\"\n");
    EXPECT_EQ(settings.gamedir, 2);
    EXPECT_EQ(settings.configfile, "b");
}

TEST_F(SettingsFileTest, CrLfAndNoFinalLineBreak) {
    Load("//Zarn Velmire launcher settings\r\ngamedir\t\t3\r\nprogrampath\t\t\"/zv/engine\"\r\n"
         "titlepic\t\t7");
    EXPECT_EQ(settings.gamedir, 3);
    EXPECT_EQ(settings.programpath, "/zv/engine");
    EXPECT_EQ(settings.titlepic, 7);
}

TEST_F(SettingsFileTest, OverlongValuesAreCutAndTheNextLinesStayWhole) {
    const std::string huge(10 * 1024 * 1024, 'x');
    Load("configfile \"abcdefghijkl\"\n"
         "spcmbcmdline \"" +
         std::string(2000, 'h') +
         "\"\n"
         "programpath \"/" +
         huge +
         "\"\n"
         "gamedir 3\n"
         "cltxtipaddress \"" +
         std::string(40, '1') +
         "\"\n"
         "nomouse 1\n");
    EXPECT_EQ(settings.configfile, "abcdefgh");
    EXPECT_EQ(settings.spcmbcmdline, std::string(1024, 'h'));
    EXPECT_EQ(settings.programpath, "/" + std::string(257, 'x'));
    EXPECT_EQ(settings.gamedir, 3);
    EXPECT_EQ(settings.cltxtipaddress, std::string(32, '1'));
    EXPECT_EQ(settings.nomouse, 1);
}

TEST_F(SettingsFileTest, NulAndBinaryBytesAreSkippedOrEndTheText) {
    using namespace std::string_literals;
    Load("configfile \"ab\0cd\"\n\xff\xfe\x01\x80 garbage\n\0\0\0 1\ngamedir 2\n"s);
    EXPECT_EQ(settings.configfile, "ab");
    EXPECT_EQ(settings.gamedir, 2);
}

// `text` read from memory that ends where it ends: a read past its last byte is caught under the
// address sanitizer.
Settings ParseExactly(std::string_view text) {
    const std::unique_ptr<char[]> bytes = std::make_unique<char[]>(text.size());
    std::copy(text.begin(), text.end(), bytes.get());
    return ParseSettings(std::string_view(bytes.get(), text.size()));
}

// A key runs to a blank, or to its 79th byte: the rest of a longer word is its value, which keeps
// the line after it a line of its own. Every other byte, a control byte or not ASCII, is a key's.
TEST(SettingsText, AKeyEndsAtABlankOrAfterItsSeventyNinthByte) {
    for (const char byte :
         {'x', '!', '\x01', '\x1c', '\x1f', '\x7f', '\x80', '\xa0', '\xff', '\0'}) {
        for (size_t length = 1; length <= 90; ++length) {
            SCOPED_TRACE(testing::Message() << length << " bytes " << int(byte));
            EXPECT_EQ(ParseExactly(std::string(length, byte) + "\ngamedir 2\n").gamedir,
                      length >= 80 ? 2 : 0);
            EXPECT_EQ(ParseExactly(std::string(length, byte) + "gamedir 2\n").gamedir, 0);
            EXPECT_EQ(ParseExactly("gamedir" + std::string(length, byte) + " 2\n").gamedir, 0);
        }
    }
    for (const char blank : {' ', '\t', '\n', '\v', '\f', '\r'}) {
        SCOPED_TRACE(int(blank));
        EXPECT_EQ(ParseExactly(std::string("sprespawnmonsters") + blank + "1").sprespawnmonsters,
                  1);
    }
}

// Keys match whole: one that differs from a setting's in any one byte is not that setting.
TEST(SettingsText, AKeyOneByteOffIsNoSetting) {
    for (const SettingEntry& row : SettingsTable()) {
        const std::string value = row.type() == SETTING_INT ? " 7\n" : " \"x\"\n";
        ASSERT_NE(ParseExactly(row.key + value), DefaultSettings()) << row.key;
        for (size_t at = 0; row.key[at] != '\0'; ++at) {
            std::string key = row.key;
            key[at] ^= 0x20; // a letter in the other case, a digit a control byte
            EXPECT_EQ(ParseExactly(key + value), DefaultSettings()) << key;
        }
    }
}

// The text ends at its last byte wherever that falls, in a key, in the blanks after it or in a
// value: the bytes that follow it in memory never count.
TEST(SettingsText, NothingAfterTheLastByteCounts) {
    const std::string text = "sprespawnmonsters\t\t12345678\r\ngamedir 3\t\n"
                             "usejoystick \"pad one\"\nnocd 1";
    for (size_t cut = 0; cut <= text.size(); ++cut) {
        const std::string_view head = std::string_view(text).substr(0, cut);
        const Settings settings = ParseExactly(head);
        for (const char* after : {"\n", "9 1\n", "x\"\r\n", "        \n"}) {
            const std::string followed = std::string(head) + after;
            EXPECT_EQ(ParseSettings(std::string_view(followed).substr(0, cut)), settings)
                << cut << " bytes, then " << after;
        }
    }
    const Settings settings = ParseExactly(text);
    EXPECT_EQ(settings.sprespawnmonsters, 12345678);
    EXPECT_EQ(settings.gamedir, 3);
    EXPECT_EQ(settings.usejoystick, "pad one");
    EXPECT_EQ(settings.nocd, 1);
}

TEST_F(SettingsFileTest, BlankMeansAControlCharacterFirst) {
    settingsDir = scratch.dir();
    settings.programpath = "\xc3\xa9mulateur/zv"; // starts with a UTF-8 letter: a real value
    settings.configfile = "\tcfg";                // starts with a control character: blank
    settings.weaponorder = "";
    messages.Add(SaveSettings(settingsDir, settings));
    const std::string saved = test::ReadFile("launcher.cfg");
    EXPECT_NE(saved.find("programpath\t\t\"\xc3\xa9mulateur/zv\"\n"), std::string::npos);
    EXPECT_EQ(saved.find("configfile"), std::string::npos);
    EXPECT_EQ(saved.find("weaponorder"), std::string::npos);

    LoadSettings(settingsDir, settings);
    EXPECT_EQ(settings.programpath, "\xc3\xa9mulateur/zv");
    EXPECT_EQ(settings.configfile, "");
    EXPECT_EQ(settings.weaponorder, "014576328"); // an empty value comes back as its default
}

TEST_F(SettingsFileTest, EverySettingSurvivesSaveAndLoad) {
    settingsDir = scratch.dir();
    int n = 0;
    for (const SettingEntry& row : SettingsTable()) {
        ++n;
        if (row.type() == SETTING_INT)
            row.number(settings) = n * 37 - 1000;
        else
            row.text(settings) = std::string(row.key).substr(0, row.longest);
    }
    const std::string before = FormatSettings(settings);
    messages.Add(SaveSettings(settingsDir, settings));
    settings = DefaultSettings();
    EXPECT_TRUE(LoadSettings(settingsDir, settings));
    EXPECT_EQ(FormatSettings(settings), before);
}

TEST(SettingsTable, TextLimitIsTheLongestOfTheSettingsOwnRow) {
    for (const SettingEntry& row : SettingsTable()) {
        if (row.type() == SETTING_STRING) {
            EXPECT_EQ(TextLimit(std::get<std::string Settings::*>(row.member)),
                      static_cast<int>(row.longest))
                << row.key;
        }
    }
    EXPECT_EQ(TextLimit(nullptr), 0) << "no setting has no row";
}

// Each row holds a member of its own: a value set through one row changes that row alone, makes
// the value differ from the defaults, and comes back from its file text.
TEST(SettingsValue, EachRowHasItsOwnMemberAndSurvivesFormatAndParse) {
    EXPECT_EQ(ParseSettings(""), DefaultSettings());
    EXPECT_EQ(FormatSettings(ParseSettings("")), FormatSettings(DefaultSettings()));
    for (const SettingEntry& row : SettingsTable()) {
        SCOPED_TRACE(row.key);
        Settings changed = DefaultSettings();
        if (row.type() == SETTING_INT)
            row.number(changed) = 7;
        else
            row.text(changed) = "x";
        EXPECT_NE(changed, DefaultSettings());
        EXPECT_EQ(ParseSettings(FormatSettings(changed)), changed);
        for (const SettingEntry& other : SettingsTable()) {
            if (&other == &row)
                continue;
            if (other.type() == SETTING_INT)
                EXPECT_EQ(other.number(changed), other.defaultInt) << other.key;
            else
                EXPECT_EQ(other.text(changed), other.defaultString ? other.defaultString : "")
                    << other.key;
        }
    }
}

TEST_F(SettingsFileTest, SaveGoesToTheStartupDirectoryAndStaysThere) {
    settingsDir = scratch.dir();
    fs::create_directory("game");
    fs::current_path("game");
    settings.gamedir = 2;
    messages.Add(SaveSettings(settingsDir, settings));
    EXPECT_EQ(fs::current_path(), scratch.path());
    EXPECT_TRUE(fs::exists(scratch.path() / "launcher.cfg"));
    EXPECT_FALSE(fs::exists(scratch.path() / "game" / "launcher.cfg"));
}

TEST_F(SettingsFileTest, FailedSaveReportsAndLeavesTheOldFileWhole) {
    settingsDir = scratch.dir();
    test::WriteFile("launcher.cfg", "old contents\n");
    settings.gamedir = 3;

    platform::FailWritesAfter(100); // the disk fills up in the middle of the file
    messages.Add(SaveSettings(settingsDir, settings));
    platform::FailWritesAfter(std::nullopt);

    settingsDir = scratch.dir() + "launcher.cfg/missing/"; // a folder that cannot be made
    messages.Add(SaveSettings(settingsDir, settings));

    ASSERT_EQ(messages.Texts().size(), 2u);
    // Each says what could not be written, and why.
    EXPECT_EQ(messages.Texts()[0], "Couldn't save launcher settings\r\n\r\n" + scratch.dir() +
                                       "launcher.cfg\r\nNo space left on device");
    EXPECT_EQ(messages.Texts()[1],
              "Couldn't save launcher settings\r\n\r\n" + settingsDir + "\r\nNot a directory");
    EXPECT_EQ(messages.messages[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(test::ReadFile(scratch.path() / "launcher.cfg"), "old contents\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(SettingsFileTest, SaveIntoAFolderThatCannotBeWrittenKeepsTheOldFile) {
    const fs::path folder = scratch.path() / "locked";
    fs::create_directory(folder);
    test::WriteFile(folder / "launcher.cfg", "old contents\n");
    settingsDir = folder.string() + "/";
    settings.gamedir = 3;

    LockedFolder locked(folder);
    if (locked.Writable())
        GTEST_SKIP() << "this user can write into any folder here";
    messages.Add(SaveSettings(settingsDir, settings));

    ASSERT_EQ(messages.Texts().size(), 1u);
    // Read-only for a user, immutable for root: the reason is the system's either way.
    const std::string start =
        "Couldn't save launcher settings\r\n\r\n" + settingsDir + "launcher.cfg\r\n";
    EXPECT_TRUE(messages.Texts()[0] == start + "Permission denied" ||
                messages.Texts()[0] == start + "Operation not permitted")
        << messages.Texts()[0];
    EXPECT_EQ(test::ReadFile(folder / "launcher.cfg"), "old contents\n");
}

// `text` repeated until it is `count` characters long.
std::string Repeated(const std::string& text, size_t count) {
    std::string repeated;
    for (size_t i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

TEST_F(SettingsFileTest, ValuesComeBackWholeAfterASaveAndALoad) {
    // What each setting holds before the save, and what the load gives back.
    struct Case {
        const char* name;
        std::string Settings::*setting;
        std::string saved;
        std::string loaded;
    } cases[] = {
        {"a pasted line break", &Settings::spcmdline, "+name a\n+god", "+name a +god"},
        {"CR LF and a lone CR", &Settings::claddoptions, "a\r\nb\rc", "a  b c"},
        {"2-byte letters at the limit", &Settings::configfile, "spieler\xc3\xb6",
         "spieler\xc3\xb6"},
        {"4-byte characters at the limit", &Settings::configfile, Repeated("\xf0\x9f\x98\x80", 8),
         Repeated("\xf0\x9f\x98\x80", 8)},
        {"Cyrillic options at the limit", &Settings::svaddoptions, Repeated("\xd0\xb6", 204),
         Repeated("\xd0\xb6", 204)},
        {"a full history of 4-byte characters", &Settings::spcmbcmdline,
         Repeated(Repeated("\xf0\x90\x8d\x88", 204) + "\t", 4) + Repeated("\xf0\x90\x8d\x88", 204),
         Repeated(Repeated("\xf0\x90\x8d\x88", 204) + "\t", 4) + Repeated("\xf0\x90\x8d\x88", 204)},
        {"Latin-1 bytes", &Settings::programpath, "/jeux/caf\xe9/\xb1\xb1z",
         "/jeux/caf\xe9/\xb1\xb1z"},
        {"Latin-1 bytes at the limit", &Settings::configfile, "\xe9\xe8\xe0\xb1\xb1\xb1\xff\xe9",
         "\xe9\xe8\xe0\xb1\xb1\xb1\xff\xe9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings = DefaultSettings();
        settings.*c.setting = c.saved;
        if (settings.spcmbcmdline.empty())
            settings.spcmbcmdline = "after";
        settings.spusecmdline = 1;
        messages.Add(SaveSettings(settingsDir, settings));
        settings = DefaultSettings();
        ASSERT_TRUE(LoadSettings(settingsDir, settings));
        EXPECT_EQ(settings.*c.setting, c.loaded);
        // The lines after the value are whole: each line is a comment or a setting.
        EXPECT_EQ(settings.spusecmdline, 1);
        EXPECT_FALSE(settings.spcmbcmdline.empty());
        std::istringstream file(test::ReadFile("launcher.cfg"));
        for (std::string line; std::getline(file, line);) {
            const std::string key = line.substr(0, line.find('\t'));
            EXPECT_TRUE(line.starts_with("//") || std::ranges::any_of(SettingsTable(),
                                                                      [&](const SettingEntry& row) {
                                                                          return key == row.key;
                                                                      }))
                << line;
        }
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SettingsFileTest, OverlongValuesAreCutByCharactersNeverInsideOne) {
    Load("configfile \"spieler\xc3\xb6\xc3\xa4\"\n"
         "spcmdline \"" +
         Repeated("\xd0\xb6", 300) +
         "\"\n"
         "svaddoptions \"" +
         Repeated("\xf0\x9f\x98\x80", 2000) +
         "\"\n"
         "cltxtipaddress \"" +
         Repeated("\xe9", 40) +
         "\"\n"
         "cmbconfigs \"" +
         Repeated("\xb1", 60) + // stray continuation bytes, a character each
         "\"\n"
         "nomouse 1\n");
    EXPECT_EQ(settings.configfile, "spieler\xc3\xb6");
    EXPECT_EQ(settings.spcmdline, Repeated("\xd0\xb6", 204));
    EXPECT_EQ(settings.svaddoptions, Repeated("\xf0\x9f\x98\x80", 204));
    EXPECT_EQ(settings.cltxtipaddress, Repeated("\xe9", 32));
    EXPECT_EQ(settings.cmbconfigs, Repeated("\xb1", 44));
    EXPECT_EQ(settings.nomouse, 1);
}

TEST_F(SettingsFileTest, SavingThroughALinkReplacesItsTargetAndKeepsItsMode) {
    const fs::path dotfiles = scratch.path() / "dot files";
    fs::create_directory(dotfiles);
    test::WriteFile(dotfiles / "launcher.cfg", "gamedir 1\n");
    fs::permissions(dotfiles / "launcher.cfg", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("dot files/launcher.cfg", "launcher.cfg");

    ASSERT_TRUE(LoadSettings(settingsDir, settings));
    EXPECT_EQ(settings.gamedir, 1);
    settings.gamedir = 2;
    messages.Add(SaveSettings(settingsDir, settings));

    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(fs::is_symlink("launcher.cfg"));
    EXPECT_EQ(test::ReadFile(dotfiles / "launcher.cfg"), FormatSettings(settings));
    EXPECT_EQ(fs::status(dotfiles / "launcher.cfg").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // The temporary file was beside the target, and is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dotfiles), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 2);
}

TEST_F(SettingsFileTest, ASettingsFileThatIsNoRegularFileIsAFirstRunAndIsNotReplaced) {
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string reason;
    } cases[] = {
        {"FIFO", [] { ASSERT_EQ(mkfifo("launcher.cfg", 0600), 0); }, "Invalid argument"},
        {"folder", [] { fs::create_directory("launcher.cfg"); }, "Is a directory"},
        {"device", [] { fs::create_symlink("/dev/zero", "launcher.cfg"); }, "Invalid argument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all("launcher.cfg");
        c.make();
        EXPECT_FALSE(LoadSettings(
            settingsDir, settings)); // at once: nothing waits for a writer or reads forever
        messages.Add(SaveSettings(settingsDir, settings));
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{"Couldn't save launcher settings\r\n\r\n" +
                                           scratch.dir() + "launcher.cfg\r\n" + c.reason});
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status("launcher.cfg")));
        EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()),
                  1);
        messages.messages.clear();
    }
}

TEST_F(SettingsFileTest, ASettingsFolderOfAnyLengthIsReadAndWritten) {
    // Deeper than the system takes in one path.
    std::string relative;
    while (relative.size() < 5000)
        relative += std::string(200, 'd') + "/";
    ASSERT_EQ(std::system(("mkdir -p " + relative).c_str()), 0);
    settingsDir = scratch.dir() + relative;
    ASSERT_GT(settingsDir.size(), 4096u);
    settings.gamedir = 3;
    messages.Add(SaveSettings(settingsDir, settings));
    EXPECT_TRUE(messages.messages.empty()) << messages.Texts()[0].substr(0, 60);
    EXPECT_EQ(platform::CurrentDirectory().value_or("") + "/", settingsDir);
    fs::current_path(scratch.path());
    settings = DefaultSettings();
    EXPECT_TRUE(LoadSettings(settingsDir, settings));
    EXPECT_EQ(settings.gamedir, 3);
    EXPECT_FALSE(fs::exists(scratch.path() / "launcher.cfg"));
}

} // namespace
