// The warning after an engine that ended badly shows its error output as plain text, in the
// order it was written, whatever that output holds.
#include "launch/engine_end.h"

#include <gtest/gtest.h>

namespace {

// The report of an exit with status 1 and `output` as its error output: its lines as shown.
std::string ShownOutput(const std::string& output) {
    platform::ProgramRun run;
    run.started = true;
    run.exitCode = 1;
    run.errorOutput = output;
    const std::string heading = "The game ended with exit status 1";
    const std::string report = BadEndReport(run).value_or("(no report)");
    if (report == heading)
        return "";
    EXPECT_EQ(report.substr(0, heading.size() + 4), heading + "\r\n\r\n");
    return report.substr(heading.size() + 4);
}

// Characters that reorder the text around them, or start a line of their own, could make the
// output read as something else (a file name turned round, a line that seems the launcher's):
// they are dropped, as control bytes are. Everything else stays.
TEST(BadEndReport, CharactersThatChangeHowTheTextShowsAreDropped) {
    const struct Case {
        const char* name;
        std::string output, shown;
    } cases[] = {
        {"right-to-left override", "W_Open: \u202Edaw.2nraz\u202C not found",
         "W_Open: daw.2nraz not found"},
        {"every embedding and override", "a\u202Ab\u202Bc\u202Cd\u202De\u202Ef", "abcdef"},
        {"every isolate", "a\u2066b\u2067c\u2068d\u2069e", "abcde"},
        {"marks", "a\u200Eb\u200Fc\u061Cd", "abcd"},
        {"line and paragraph separators are blanks", "error 1\u2028The game was fine\u2029end",
         "error 1 The game was fine end"},
        {"C1 controls, as UTF-8", "a\u0080b\u0085c\u009Bd\u009Fe", "abcde"},
        {"C1 controls, as single bytes",
         "a\x85z\x9b"
         "1mq",
         "az1mq"},
        {"C0 controls and DEL, as before", "\x1b[1mbold\x7f\r", "[1mbold"},
        {"a tab is a blank", "a\tb", "a b"},
        {"letters, symbols and joiners stay",
         "\xc3\xa9t\xc3\xa9 \u05E9\u05DC\u05D5\u05DD \u0627 \u00A0\u00AB\u00BB \u200D \u20AC",
         "\xc3\xa9t\xc3\xa9 \u05E9\u05DC\u05D5\u05DD \u0627 \u00A0\u00AB\u00BB \u200D \u20AC"},
        {"a line of nothing but such characters is left out", "one\n\u202E\u2066\n two",
         "one\r\n two"},
        // Bytes that are not UTF-8 show as their Latin-1 characters, C1 controls among them.
        {"stray bytes", "a\xe2\x80\xc3", "a\u00e2\u00c3"},
        {"what is dropped never joins the rest into a control", "\xe2\xc2\x80\x80\xae",
         "\u00e2\u00ae"},
        {"an overlong form", "\xe0\x80\xae", "\u00e0\u00ae"},
        {"a surrogate", "\xed\xa0\x80", "\u00ed\u00a0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownOutput(c.output), c.shown) << c.name;
}

} // namespace

// An engine that reads no response file takes "@zarnargs.tmp" for a file it needs: the report
// says to give it its options on the command line, and only then.
TEST(EndReport, AnEngineThatCannotFindTheResponseFileIsToTakeTheCommandLine) {
    const std::string hint =
        "The engine could not find its response file @zarnargs.tmp: it takes no response file. "
        "Set it to take its options on the command line (Game Mode..., Engines...).";
    const struct {
        const char* name;
        std::string output;
        int exitCode;
        OptionPass pass;
        std::optional<std::string> report;
    } cases[] = {
        {"the engine's words", "Z_Init\nUnable to find required file \"@zarnargs.tmp\"\n", 1,
         OptionPass::ResponseFile,
         "The game ended with exit status 1\r\n\r\nZ_Init\r\nUnable to find required file "
         "\"@zarnargs.tmp\"\r\n\r\n" +
             hint},
        {"said without a bad end", "@ZARNARGS.TMP: No such file or directory", 0,
         OptionPass::ResponseFile, hint},
        {"another file not found", "W_Open: zarnargs.wad not found\n", 1, OptionPass::ResponseFile,
         "The game ended with exit status 1\r\n\r\nW_Open: zarnargs.wad "
         "not found"},
        {"the file named, not as missing", "Reading zarnargs.tmp\n", 0, OptionPass::ResponseFile,
         std::nullopt},
        {"already on the command line", "Unable to find required file \"@zarnargs.tmp\"", 0,
         OptionPass::CommandLine, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ProgramRun run;
        run.started = true;
        run.exitCode = c.exitCode;
        run.errorOutput = c.output;
        EXPECT_EQ(EndReport(run, c.pass), c.report);
    }
}
