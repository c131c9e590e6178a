// Shortcuts written into a temporary home, read back the way desktops read them.
#include "help/help_sheet.h"
#include "help/shortcuts.h"

#include "app/launcher_app.h"
#include "settings/settings.h"
#include "settings/settings_folder.h"
#include "support/test_support.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <thread>

namespace {

namespace fs = std::filesystem;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// The tests compare these texts whole, so the wording and the place of each CR LF count. The two
// "done" texts end in a line break because the path of the written entry follows them.
const char* const kDesktopQuestion = "A shortcut to Zarn Velmire Launcher will be\r\ncreated on "
                                     "your desktop, do you want to do this ?";
const char* const kMenuQuestion = "A shortcut to Zarn Velmire Launcher will be added to\r\nthe "
                                  "Start Menu, do you want to do this ?";
const char* const kDesktopDone =
    "A shortcut to Zarn Velmire Launcher was created on your desktop:\r\n";
const char* const kMenuDone =
    "A shortcut to Zarn Velmire Launcher was added to the Start Menu:\r\n";

// The string escapes of a desktop entry value undone.
std::string UnescapeValue(const std::string& value) {
    // A path reaches the file through two layers of escaping, and this undoes the outer one. Four
    // backslashes in the file become two here, and ExecArguments then turns those two into one.
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        // A lone backslash at the very end has no letter to escape, so it is kept as it stands.
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        // Stepping onto the escaped character consumes it. Of two backslashes followed by an n,
        // the second is thus not taken for the start of a new escape, and the result is one
        // backslash and an n.
        const char c = value[++i];
        const std::map<char, char> escapes = {
            {'s', ' '}, {'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'\\', '\\'}};
        EXPECT_TRUE(escapes.contains(c)) << "bad escape \\" << c;
        text += escapes.contains(c) ? escapes.at(c) : c;
    }
    return text;
}

// The arguments of an (unescaped) Exec value: "%%" is a literal '%', no other field code may be
// there; arguments are split at spaces, double quotes group, and inside them a backslash takes
// the '"', '`', '$' or '\' that follows literally.
std::vector<std::string> ExecArguments(const std::string& exec) {
    // Percent signs are undone over the whole value before any quote is looked at, so "100%% sure"
    // is already "100% sure" when the splitting starts.
    std::string plain;
    for (size_t i = 0; i < exec.size(); ++i) {
        if (exec[i] == '%') {
            // EXPECT rather than ASSERT, because a function that returns a value cannot use
            // ASSERT. After the step, the line below adds the second character of the pair; for a
            // '%' at the very end it adds the terminating null, which std::string allows to be
            // read.
            EXPECT_TRUE(i + 1 < exec.size() && exec[i + 1] == '%') << "field code in " << exec;
            ++i;
        }
        plain += exec[i];
    }
    std::vector<std::string> args;
    // No value means that no argument has begun, which differs from an empty argument: a pair of
    // quotes with nothing inside gives "", while a second space in a row gives nothing.
    std::optional<std::string> arg;
    bool quoted = false;
    for (size_t i = 0; i < plain.size(); ++i) {
        const char c = plain[i];
        if (quoted && c == '\\') {
            // A backslash that ends the text yields a null character here. The set searched below
            // does not hold one, so this case is reported too.
            const char next = i + 1 < plain.size() ? plain[i + 1] : '\0';
            EXPECT_NE(std::string("\"`$\\").find(next), std::string::npos) << exec;
            arg = arg.value_or("") + next;
            ++i;
        } else if (c == '"') {
            // A quote opens or closes grouping without ending the argument, so "a"b is the single
            // argument ab. Setting the argument here is what lets an empty pair of quotes count as
            // one.
            quoted = !quoted;
            arg = arg.value_or("");
        } else if (c == ' ' && !quoted) {
            if (arg)
                args.push_back(*arg);
            arg.reset();
        } else {
            // Blanks and double quotes were dealt with in the branches above; the other reserved
            // characters may stand only inside quotes. A stray one fails the test but is still
            // added, so that the arguments can be compared as well.
            EXPECT_TRUE(quoted || std::string("\t\n'\\><~|&;$*?#()`").find(c) == std::string::npos)
                << "unquoted reserved character in " << exec;
            arg = arg.value_or("") + c;
        }
    }
    EXPECT_FALSE(quoted) << exec;
    // The last argument has no space after it to push it, so it is added here.
    if (arg)
        args.push_back(*arg);
    return args;
}

// The keys of the [Desktop Entry] group, values unescaped.
std::map<std::string, std::string> ReadEntry(const fs::path& path) {
    // If a key stands in the group twice, the later value replaces the earlier one.
    std::map<std::string, std::string> keys;
    const std::string text = test::ReadFile(path);
    size_t start = 0;
    bool inGroup = false;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a line break is still read; start then passes the end of the text
        // and the loop stops.
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // Any other group header switches the reading off, so the Name of a [Desktop Action New]
        // group cannot replace the entry's own. Keys are cut at the first '=', which leaves
        // further ones in the value, as a folder name may hold them.
        if (line.starts_with("["))
            inGroup = line == "[Desktop Entry]";
        else if (inGroup && line.find('=') != std::string::npos)
            keys[line.substr(0, line.find('='))] = UnescapeValue(line.substr(line.find('=') + 1));
    }
    return keys;
}

// The output of a command and whether it exited with 0.
std::pair<std::string, bool> RunCommand(const std::string& command) {
    // Errors are merged into the output so that callers see them in the failure text. The command
    // goes through the shell, which is why paths in it must pass through ShellQuoted.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    if (pipe == nullptr)
        return {"", false};
    std::string output;
    char buffer[256];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    // The loop above has read to the end of the output, so the command cannot be stuck on a full
    // pipe when pclose waits for it. The status is 0 only for a normal exit with code 0.
    return {output, pclose(pipe) == 0};
}

// Between single quotes the shell takes every character literally except the single quote itself,
// so a path that holds one is reported instead of being escaped.
std::string ShellQuoted(const fs::path& path) {
    EXPECT_EQ(path.string().find('\''), std::string::npos);
    // Appended, not "'" + path: GCC 12 warns falsely (-Wrestrict) about that sum at -O3.
    std::string quoted = "'";
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

// Validates with the freedesktop validator: no error, no warning, no hint.
void ExpectValid(const fs::path& path) {
    // The exit status alone is not enough: anything printed, even beside a status of 0, fails the
    // check below.
    const auto [output, ok] = RunCommand("desktop-file-validate " + ShellQuoted(path));
    EXPECT_TRUE(ok) << output;
    EXPECT_EQ(output, "");
}

// A home of its own, with the XDG folders inside it; the old environment comes back.
class ShortcutTest : public ::testing::Test {
  protected:
    // The old values are saved before the first setenv. The home folder is only named here, not
    // created, so a test can tell whether the code under test wrote anything at all.
    ShortcutTest() {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "ZVL_TEST_OUT"}) {
            const char* value = std::getenv(name);
            // The value is copied because the pointer from getenv may not outlive a later setenv.
            // A variable that was not set is kept as nullopt, apart from one that was set but
            // empty.
            saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
        }
        setenv("HOME", home().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home() / ".config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home() / ".local/share").c_str(), 1);
        // The common case: settings that are not portable, and the shell service available. Tests
        // that need something else change the context before they create a shortcut.
        context = {{(home() / ".config/zarn-velmire-launcher/").string(), false}, true};
    }
    ~ShortcutTest() override {
        for (const auto& [name, value] : saved_) {
            // A variable that did not exist before is removed again, not left behind empty, as
            // programs may treat the two differently.
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    // A folder below the scratch folder rather than the scratch folder itself, so tests can delete
    // it or check that it is absent. Its parent is where they put programs and output that do not
    // belong in the home.
    fs::path home() const { return scratch_.path() / "home"; }
    fs::path desktopEntry() const { return home() / "Desktop/Zarn Velmire Launcher.desktop"; }
    // The installed entry's name, so that the user's own takes its place in the menu.
    fs::path menuEntry() const {
        return home() / ".local/share/applications/org.zarnvelmire.launcher.desktop";
    }
    fs::path icon() const {
        return home() / ".local/share/icons/hicolor/256x256/apps/zarn-velmire-launcher.png";
    }
    // Only builds the path. A test that really starts the program must create the folder and the
    // file itself.
    fs::path programIn(const std::string& folder) const {
        return scratch_.path() / folder / "launcher";
    }

    // The running launcher, as the shortcuts start it.
    ShortcutContext context;

  private:
    // Members are constructed before the constructor's body runs and destroyed after the
    // destructor's, so home() works in the former, and the environment is restored before this
    // goes.
    test::ScratchDir scratch_;
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(ShortcutTest, BothButtonsAskThenWriteAValidEntryForThisProgramAndSaySo) {
    for (const auto& [place, question, done, entry] :
         {std::tuple{ShortcutPlace::Desktop, kDesktopQuestion, kDesktopDone, desktopEntry()},
          std::tuple{ShortcutPlace::StartMenu, kMenuQuestion, kMenuDone, menuEntry()}}) {
        SCOPED_TRACE(entry.string());
        test::MessageRecorder recorder;
        recorder.answer = MessageAnswer::Yes;
        // No program is passed in: the shortcut has to point at the running process, which here is
        // the test program.
        AskToAddShortcut(place, context);
        EXPECT_EQ(recorder.messages,
                  (std::vector<test::Message>{
                      {question, MessageIcon::Question, MessageButtons::YesNo},
                      {done + entry.string(), MessageIcon::Information, MessageButtons::Ok}}));
        ASSERT_TRUE(fs::exists(entry));
        ExpectValid(entry);

        // Not const, because operator[] is used below: a missing key then reads as an empty string
        // and fails the comparison instead of throwing.
        std::map<std::string, std::string> keys = ReadEntry(entry);
        // Resolves the link to the real path of the test program, the one argument that Exec must
        // hold when no set-up is named.
        const std::string self = fs::canonical("/proc/self/exe").string();
        EXPECT_EQ(ExecArguments(keys["Exec"]), std::vector<std::string>{self});
        // The settings are the user's own: the program may start anywhere, and its own folder
        // is no place to write in.
        EXPECT_FALSE(keys.contains("Path")) << keys["Path"];
        EXPECT_EQ(keys["Name"], "Zarn Velmire Launcher");
        EXPECT_EQ(keys["Type"], "Application");
        EXPECT_FALSE(keys.contains("Comment")) << keys["Comment"];
        EXPECT_EQ(keys["StartupWMClass"], "Zarn Velmire Launcher");
        EXPECT_EQ(keys["Icon"], icon().string());
        // A PNG file starts with one byte that is not a letter, followed by these three, so the
        // comparison starts at index 1.
        EXPECT_EQ(test::ReadFile(icon()).substr(1, 3), "PNG");
        // Some desktops start an entry that lies on the desktop only if it is executable.
        EXPECT_NE(fs::status(entry).permissions() & fs::perms::owner_exec, fs::perms::none);
    }
}

// The menu entry the button made under the launcher's name shows beside the new one: it goes,
// and the box says so; a file of that name that is not just as the button wrote it stays.
TEST_F(ShortcutTest, TheMenuEntryTakesThePlaceOfTheOneMadeBefore) {
    const fs::path older = menuEntry().parent_path() / "Zarn Velmire Launcher.desktop";
    // Split around the place where the optional Path and Icon lines go, so each case can put its
    // own lines between the two parts.
    const std::string head = "[Desktop Entry]\nType=Application\nVersion=1.4\n"
                             "Name=Zarn Velmire Launcher\nExec=\"/opt/zarn velmire/launcher\"\n";
    const std::string tail = "Terminal=false\nCategories=Game;\n";
    // Removal is expected with no optional line, with Icon alone, and with Path followed by Icon.
    // An unknown key, the two lines swapped, a further group or a different set of lines marks the
    // file as not the button's own, and it must stay.
    const struct {
        std::string text;
        bool removed;
    } cases[] = {
        {head + tail, true},
        {head + "Path=/media/usb/zarn/\nIcon=/home/me/icon.png\n" + tail, true},
        {head + "Icon=/home/me/icon.png\n" + tail, true},
        {head + "NoDisplay=true\n" + tail, false},
        {head + "Icon=/home/me/icon.png\nPath=/media/usb/zarn/\n" + tail, false},
        {head + tail + "[Desktop Action New]\nName=New\n", false},
        {"[Desktop Entry]\nType=Application\nName=Zarn Velmire Launcher\nExec=zvl\n", false},
    };
    fs::create_directories(older.parent_path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Written afresh for each case, since a case before may have removed it. The new entry
        // from the first case stays and is overwritten by the later ones.
        test::WriteFile(older, c.text);
        test::MessageRecorder recorder;
        recorder.answer = MessageAnswer::Yes;
        AskToAddShortcut(ShortcutPlace::StartMenu, context);
        std::string done = kMenuDone + menuEntry().string();
        // The extra lines are expected only when the older file went; otherwise the box has the
        // usual text alone.
        if (c.removed)
            done += "\r\nIt takes the place of the older\r\n" + older.string();
        EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{kMenuQuestion, done}));
        EXPECT_EQ(fs::exists(older), !c.removed);
        EXPECT_TRUE(fs::exists(menuEntry()));
    }
    // The desktop's shortcut keeps its name: nothing of the menu's goes.
    test::WriteFile(older, head + tail);
    test::MessageRecorder recorder;
    recorder.answer = MessageAnswer::Yes;
    AskToAddShortcut(ShortcutPlace::Desktop, context);
    EXPECT_TRUE(fs::exists(older));
}

TEST_F(ShortcutTest, AnsweringNoWritesNothing) {
    test::MessageRecorder recorder;
    recorder.answer = MessageAnswer::No;
    AskToAddShortcut(ShortcutPlace::Desktop, context);
    AskToAddShortcut(ShortcutPlace::StartMenu, context);
    EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{kDesktopQuestion, kMenuQuestion}));
    // Not even the folders are made after a No, since the home folder itself does not exist yet.
    EXPECT_FALSE(fs::exists(home()));
}

TEST_F(ShortcutTest, ASecondClickOverwritesWithoutAsking) {
    test::MessageRecorder recorder;
    recorder.answer = MessageAnswer::Yes;
    AskToAddShortcut(ShortcutPlace::Desktop, context);
    const std::string first = test::ReadFile(desktopEntry());
    // Other content is put in between, so the comparison below can succeed only if the second
    // click really wrote the file again.
    test::WriteFile(desktopEntry(), "[Desktop Entry]\nName=stale\n");
    AskToAddShortcut(ShortcutPlace::Desktop, context);
    EXPECT_EQ(test::ReadFile(desktopEntry()), first);
    // Each click brings the same two boxes; there is no third one about the file that is already
    // there.
    const std::string done = kDesktopDone + desktopEntry().string();
    EXPECT_EQ(recorder.Texts(),
              (std::vector<std::string>{kDesktopQuestion, done, kDesktopQuestion, done}));
}

TEST_F(ShortcutTest, ExecQuotingGivesBackAnyProgramPath) {
    // Each name strains some layer of the format: quotes, backslashes, '$' and backticks the Exec
    // quoting, '%' the field codes, tab, line break and leading space the string escapes. For
    // "100% sure %f %%" to read back unchanged, the file must hold "100%% sure %%f %%%%".
    const std::vector<std::string> folders = {
        "zarn velmire",
        "it's \"quoted\"",
        "100% sure %f %%",
        "$HOME and ${PATH}",
        "`uname` $(id)",
        "back\\slash\\\\twice",
        "semi;colon & <angle> | pipe ~ # * ? ( ) =",
        "tab\there",
        "new\nline",
        " leading space",
        "Spiele f\xc3\xbcr zwei",
    };
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        const std::string program = programIn(folder).string();
        // A portable set-up in the program's folder: the shortcut starts it there.
        context.settings = {programIn(folder).parent_path().string() + "/", true};
        test::Told recorder;
        // Called directly so that the program path can be chosen freely; nothing exists at that
        // path. The question and the "done" box belong to AskToAddShortcut, so a success leaves no
        // message here.
        EXPECT_TRUE(CreateShortcut(program, desktopEntry().string(), kShortcutName, 0, context,
                                   recorder.messages));
        EXPECT_TRUE(recorder.messages.empty());
        ExpectValid(desktopEntry());
        std::map<std::string, std::string> keys = ReadEntry(desktopEntry());
        EXPECT_EQ(ExecArguments(keys["Exec"]), std::vector<std::string>{program});
        EXPECT_EQ(keys["Path"], programIn(folder).parent_path().string() + "/");
    }
}

// The lines as written: a blank and a non-ASCII letter need neither escapes nor quotes but the
// Exec argument's own.
TEST_F(ShortcutTest, ExecAndPathLinesOfAFolderWithABlankAndANonAsciiLetter) {
    const std::string folder = (home().parent_path() / "Spiele f\xc3\xbcr zwei").string();
    context.settings = {folder + "/", true};
    test::Told recorder;
    ASSERT_TRUE(CreateShortcut(folder + "/launcher", desktopEntry().string(), kShortcutName, 0,
                               context, recorder.messages));
    // The raw text is compared because ReadEntry would undo needless escapes and hide them. The
    // line breaks on both sides in the searches below make sure that a whole line matches.
    const std::string text = test::ReadFile(desktopEntry());
    EXPECT_NE(text.find("\nExec=\"" + folder + "/launcher\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nPath=" + folder + "/\n"), std::string::npos) << text;
}

TEST_F(ShortcutTest, TheDesktopStartsAPortableSetUpInItsSettingsFolder) {
    // GLib's loader, as desktops use it. (It looks for the program before it undoes "%%", so
    // this path has no '%'.)
    const fs::path program = programIn("my \"games\" $HOME `x` \\back");
    fs::create_directories(program.parent_path());
    // A different folder from the program's, so the working directory that the script reports
    // shows which of the two was used.
    const fs::path settings = home().parent_path() / "usb stick \xc3\xb6";
    fs::create_directories(settings);
    context.settings = {settings.string() + "/", true};
    // The script writes the path it was started by and then its working directory, one to a line.
    test::WriteFile(program,
                    "#!/bin/sh\nprintf '%s\\n%s\\n' \"$0\" \"$(pwd)\" > \"$ZVL_TEST_OUT\"\n");
    fs::permissions(program, fs::perms::owner_all);
    const fs::path out = home().parent_path() / "started.txt";
    // The variable passes by inheritance through gio to the script; the fixture restores it
    // afterwards.
    setenv("ZVL_TEST_OUT", out.c_str(), 1);

    test::Told recorder;
    ASSERT_TRUE(CreateShortcut(program.string(), desktopEntry().string(), kShortcutName, 0, context,
                               recorder.messages));
    const auto [output, ok] = RunCommand("gio launch " + ShellQuoted(desktopEntry()));
    ASSERT_TRUE(ok) << output;
    // The program runs on its own; give it a few seconds to write both lines.
    for (int i = 0; i < 500 && std::ranges::count(test::ReadFile(out), '\n') < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The wait above is at most 500 times 20 ms, about 10 seconds; if it runs out, this comparison
    // fails. The folder is expected without the trailing slash it had in the context, because pwd
    // prints none.
    EXPECT_EQ(test::ReadFile(out), program.string() + "\n" + settings.string() + "\n");
}

TEST_F(ShortcutTest, FailuresAreReported) {
    struct Case {
        const char* name;
        // A plain file where a folder is needed makes creating anything below it fail with
        // ENOTDIR, the error whose text the cases expect.
        fs::path blockedFolder; // made a plain file
        fs::path entry;
        std::vector<std::string> messages;
        bool written;
    };
    // A folder that cannot hold the entry ends the attempt after the error. An unusable icon
    // folder does not: the error is shown, then the entry is written without an icon and the
    // "done" box follows.
    const std::vector<Case> cases = {
        {"desktop folder unusable",
         home() / "Desktop",
         desktopEntry(),
         {kDesktopQuestion, "IPersistFile->Save FAILED", std::strerror(ENOTDIR)},
         false},
        {"menu folder unusable",
         home() / ".local/share/applications",
         menuEntry(),
         {kMenuQuestion, "IPersistFile->Save FAILED", std::strerror(ENOTDIR)},
         false},
        {"icon folder unusable",
         home() / ".local/share/icons",
         desktopEntry(),
         {kDesktopQuestion, "SetIconLocation FAILED", std::strerror(ENOTDIR),
          kDesktopDone + desktopEntry().string()},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the plain file that blocked the case before, and any entry written, so that
        // neither affects this one.
        fs::remove_all(home());
        fs::create_directories(c.blockedFolder.parent_path());
        test::WriteFile(c.blockedFolder, "not a folder");
        test::MessageRecorder recorder;
        recorder.answer = MessageAnswer::Yes;
        AskToAddShortcut(c.entry == menuEntry() ? ShortcutPlace::StartMenu : ShortcutPlace::Desktop,
                         context);
        EXPECT_EQ(recorder.Texts(), c.messages);
        EXPECT_EQ(fs::exists(c.entry), c.written);
        if (c.written) {
            ExpectValid(c.entry);
            // The key must be left out altogether, not written with an empty value or a path to an
            // icon that was not saved.
            EXPECT_FALSE(ReadEntry(c.entry).contains("Icon"));
        }
    }
}

TEST_F(ShortcutTest, WithoutTheShellServiceNothingIsWritten) {
    // The question is still asked; only after the Yes does the error come, in place of the "done"
    // box.
    context.shellService = false;
    for (ShortcutPlace place : {ShortcutPlace::Desktop, ShortcutPlace::StartMenu}) {
        test::MessageRecorder recorder;
        recorder.answer = MessageAnswer::Yes;
        AskToAddShortcut(place, context);
        // ASSERT, because the lines below index the second message.
        ASSERT_EQ(recorder.messages.size(), 2u);
        EXPECT_EQ(recorder.messages[1].text, "COM not initialized");
        EXPECT_EQ(recorder.messages[1].icon, platform::MessageIcon::None);
    }
    EXPECT_FALSE(fs::exists(desktopEntry()));
    EXPECT_FALSE(fs::exists(menuEntry()));
}

// A desktop entry holds UTF-8 only: a program in a folder named in another encoding cannot be
// named in one; a portable set-up's folder that cannot be starts the user's own settings.
TEST_F(ShortcutTest, PathsThatAreNotUtf8) {
    // Each name breaks UTF-8 in another way: a lone byte from a single-byte encoding, an overlong
    // form, an encoded surrogate, and a sequence cut off before its last byte.
    const std::vector<std::string> names = {"Spiele f\xfcr zwei", "over\xc0\xaflong",
                                            "surrogate \xed\xa0\x80", "cut \xe2\x82"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string folder = (home().parent_path() / name).string();
        test::Told recorder;
        // The program's own path is the bad one here, and without it there is no shortcut, so
        // nothing may be written.
        EXPECT_FALSE(CreateShortcut(folder + "/launcher", desktopEntry().string(), kShortcutName, 0,
                                    context, recorder.messages));
        EXPECT_EQ(recorder.Texts(),
                  (std::vector<std::string>{"SetPath FAILED", std::strerror(EILSEQ)}));
        EXPECT_FALSE(fs::exists(desktopEntry()));

        // Now the program is nameable and only the settings folder is not. That costs the entry
        // its Path line, but the entry is still written and the call succeeds.
        context.settings = {folder + "/", true};
        recorder.messages.clear();
        EXPECT_TRUE(CreateShortcut(programIn("games").string(), desktopEntry().string(),
                                   kShortcutName, 0, context, recorder.messages));
        EXPECT_EQ(recorder.Texts(),
                  (std::vector<std::string>{"SetWorkingDirectory FAILED", std::strerror(EILSEQ)}));
        ExpectValid(desktopEntry());
        EXPECT_FALSE(ReadEntry(desktopEntry()).contains("Path"));
        // The next pass starts by checking that no entry exists, so this one has to go, and the
        // context must no longer be portable, or the bad folder would count there too.
        fs::remove(desktopEntry());
        context.settings.portable = false;
    }
}

// A named set-up's shortcuts carry its name and start the launcher with it; the menu's sits
// beside the launcher's own entry, under a name a desktop file ID may have.
TEST_F(ShortcutTest, ASetUpsShortcutsAreNamedAfterItAndStartIt) {
    const std::string self = fs::canonical("/proc/self/exe").string();
    // Letters, digits and hyphens stay; each other byte becomes '_' and two upper-case hex digits.
    // A blank gives _20 and the two bytes of \xc3\xa9 give _C3_A9. The underscore itself becomes
    // _5F, so "fast-engine_E1.2" turns into "fast-engine_5FE1_2E2" and an escape cannot be mixed
    // up with plain text.
    const struct {
        std::string setup;
        std::string menuFile; // after "org.zarnvelmire.launcher.setup-"
    } cases[] = {
        {"Mine \xc3\xa9", "Mine_20_C3_A9"},
        {"two  blanks", "two_20_20blanks"},
        {"\"quoted\" 100% $HOME `x` \\back", "_22quoted_22_20100_25_20_24HOME_20_60x_60_20_5Cback"},
        {" leading", "_20leading"},
        {"fast-engine_E1.2", "fast-engine_5FE1_2E2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setup);
        context.setup = c.setup;
        const std::string name = "Zarn Velmire Launcher (" + c.setup + ")";
        // The desktop file keeps the set-up's name as it is; only the menu's file name is encoded.
        const fs::path desktop = home() / "Desktop" / (name + ".desktop");
        const fs::path menu = menuEntry().parent_path() /
                              ("org.zarnvelmire.launcher.setup-" + c.menuFile + ".desktop");
        for (const auto& [place, entry, question, done] :
             {std::tuple{ShortcutPlace::Desktop, desktop,
                         "A shortcut to " + name +
                             " will be\r\ncreated on your desktop, do you "
                             "want to do this ?",
                         "A shortcut to " + name + " was created on your desktop:\r\n"},
              std::tuple{ShortcutPlace::StartMenu, menu,
                         "A shortcut to " + name +
                             " will be added to\r\nthe Start Menu, do you "
                             "want to do this ?",
                         "A shortcut to " + name + " was added to the Start Menu:\r\n"}}) {
            test::MessageRecorder recorder;
            recorder.answer = MessageAnswer::Yes;
            AskToAddShortcut(place, context);
            EXPECT_EQ(recorder.Texts(),
                      (std::vector<std::string>{question, done + entry.string()}));
            ASSERT_TRUE(fs::exists(entry));
            ExpectValid(entry);
            std::map<std::string, std::string> keys = ReadEntry(entry);
            // The set-up's name must come back as one argument, even with blanks, quotes or a '%'
            // in it.
            EXPECT_EQ(ExecArguments(keys["Exec"]),
                      (std::vector<std::string>{self, "--setup", c.setup}));
            EXPECT_EQ(keys["Name"], name);
        }
    }
    EXPECT_FALSE(fs::exists(desktopEntry())) << "the default set-up's shortcuts are not touched";
    EXPECT_FALSE(fs::exists(menuEntry()));

    // The line as written: a blank and a non-ASCII letter need only the argument's quotes.
    context.setup = "Mine \xc3\xa9";
    test::Told told;
    ASSERT_TRUE(CreateShortcut("/opt/zarn/launcher", desktopEntry().string(), "x", 0, context,
                               told.messages));
    const std::string text = test::ReadFile(desktopEntry());
    // Each argument has its own pair of quotes, including "--setup", which would not need them.
    EXPECT_NE(text.find("\nExec=\"/opt/zarn/launcher\" \"--setup\" \"Mine \xc3\xa9\"\n"),
              std::string::npos)
        << text;
}

// GLib's loader, as desktops use it, hands the set-up's name over whole.
TEST_F(ShortcutTest, TheDesktopStartsTheSetUpByItsName) {
    const fs::path program = programIn("games");
    fs::create_directories(program.parent_path());
    // The shell's printf repeats its format for each argument, so a bar follows every one. A name
    // split at its blanks would show up as extra bars.
    test::WriteFile(program, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$ZVL_TEST_OUT\"\n");
    fs::permissions(program, fs::perms::owner_all);
    const fs::path out = home().parent_path() / "started.txt";
    setenv("ZVL_TEST_OUT", out.c_str(), 1);
    context.setup = "Mine \xc3\xa9 \"quoted\" $HOME `x` \\back";

    test::Told told;
    ASSERT_TRUE(CreateShortcut(program.string(), desktopEntry().string(), kShortcutName, 0, context,
                               told.messages));
    const auto [output, ok] = RunCommand("gio launch " + ShellQuoted(desktopEntry()));
    ASSERT_TRUE(ok) << output;
    const std::string expected = "--setup|" + context.setup + "|";
    // Waits for the complete text, not just for the file, which may exist before it is filled.
    // After 500 waits of 20 ms, about 10 seconds, the comparison below decides.
    for (int i = 0; i < 500 && test::ReadFile(out) != expected; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(test::ReadFile(out), expected);
}

TEST_F(ShortcutTest, NoShortcutWithoutAnAbsoluteProgram) {
    // One target is unknown and the other is relative, which would depend on the folder it is
    // started from. Both are refused with the same error.
    for (const std::optional<std::string>& target :
         {std::optional<std::string>(), std::optional<std::string>("launcher")}) {
        test::Told recorder;
        EXPECT_FALSE(CreateShortcut(target, desktopEntry().string(), kShortcutName, 0, context,
                                    recorder.messages));
        EXPECT_EQ(recorder.Texts(),
                  (std::vector<std::string>{"SetPath FAILED", std::strerror(ENOENT)}));
        EXPECT_FALSE(fs::exists(desktopEntry()));
    }
}

} // namespace
