/*
 * Checks the text helpers and the two ways of reporting an error: showing a box at once, which
 * MessageRecorder catches, or returning the messages for a caller to show. Both ways use the same
 * icons and the same cut at 511 characters. The system's description of an error is a message of
 * its own after the caller's text. The last test covers numbered placeholders in translated
 * sentences.
 */
#include "controls/error_boxes.h"
#include "support/test_support.h"
#include "util/messages.h"
#include "util/text.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

using platform::MessageButtons;
using platform::MessageIcon;

// Overlong text is cut, not refused: 5000 characters go in and the first 1023 come out.
TEST(Format, UsesPrintfConversionsAndCutsAt1023) {
    EXPECT_EQ(Format("MAP%02d", 7), "MAP07");
    EXPECT_EQ(Format("%s %d %.8s", "a", -3, "abcdefghijk"), "a -3 abcdefgh");
    EXPECT_EQ(Format("%s", std::string(5000, 'x').c_str()), std::string(1023, 'x'));
}

TEST(ErrorBox, ShowsFormattedTextWithErrorIconCutAt511) {
    test::MessageRecorder recorder;
    ErrorBox("Invalid '%s' %d", "cfg_gamedir", 4);
    ErrorBox("%s", std::string(600, 'y').c_str());
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[0],
              (test::Message{"Invalid 'cfg_gamedir' 4", MessageIcon::Error, MessageButtons::Ok}));
    EXPECT_EQ(recorder.messages[1].text, std::string(511, 'y'));
}

TEST(ReportLastError, ShowsTextThenTheSystemsDescription) {
    test::MessageRecorder recorder;
    // Set right before the call, because ReportLastError takes the code from errno and any library
    // call in between could change it.
    errno = ENOENT;
    ReportLastError("Couldn't change current directory");
    errno = EACCES;
    // With no text the warning is left out and only the description is shown, so the two calls
    // give three messages in all.
    ReportLastError(nullptr);
    const std::vector<test::Message> expected = {
        {"Couldn't change current directory", MessageIcon::Warning, MessageButtons::Ok},
        {std::strerror(ENOENT), MessageIcon::Information, MessageButtons::Ok},
        {std::strerror(EACCES), MessageIcon::Information, MessageButtons::Ok},
    };
    EXPECT_EQ(recorder.messages, expected);
}

TEST(SystemErrorMessages, TextThenTheDescriptionOfTheGivenCodeNotOfErrno) {
    test::MessageRecorder recorder;
    // Differs from both codes passed below, so a description taken from errno instead of the
    // argument would fail the comparison.
    errno = EACCES;
    platform::Messages told = SystemErrorMessages("FindResource FAILED", ENOENT);
    const platform::Messages more = SystemErrorMessages(nullptr, ENODATA);
    told.insert(told.end(), more.begin(), more.end());
    const platform::Messages expected = {
        {"FindResource FAILED", MessageIcon::Warning},
        {std::strerror(ENOENT), MessageIcon::Information},
        {std::strerror(ENODATA), MessageIcon::Information},
    };
    EXPECT_EQ(told, expected);
    EXPECT_TRUE(recorder.messages.empty()) << "the dialogs show them";
    EXPECT_EQ(errno, EACCES) << "the caller's errno is its own";
}

TEST(ErrorMessage, FormattedTextWithErrorIconCutAt511) {
    EXPECT_EQ(ErrorMessage("Invalid '%s' %d", "cfg_gamedir", 4),
              (platform::Message{"Invalid 'cfg_gamedir' 4", MessageIcon::Error}));
    EXPECT_EQ(ErrorMessage("%s", std::string(600, 'y').c_str()).text, std::string(511, 'y'));
}

} // namespace

// A translated sentence may put the names in another order; its other % signs are text.
TEST(Filled, PutsEachPieceAtItsNumberAndLeavesOtherPercentSigns) {
    // A number with no piece stays as typed: %3 is kept when only two pieces are given. The same
    // number may be used twice, as in "%1 and %1". Inserted text is not scanned, so a name that
    // itself holds "%2 %1" comes out unchanged.
    const struct {
        const char* pattern;
        std::vector<std::string_view> pieces;
        const char* want;
    } cases[] = {
        {"A shortcut to %1 was made:\r\n%2",
         {"Zarn", "/x/y"},
         "A shortcut to Zarn was made:\r\n/x/y"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1 and %1", {"it"}, "it and it"},
        {"100% sure, %s, %3 and a last %", {"a", "b"}, "100% sure, %s, %3 and a last %"},
        {"Named '%1'", {"%2 %1"}, "Named '%2 %1'"}, // a piece is not read again
        {"none", {}, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Filled(c.pattern, c.pieces), c.want);
    }
}
