#include "platform/ui/readable_text.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::ReadableText;

TEST(ReadableText, KeepsUtf8AndShowsEveryOtherByteAsItsLatin1Character) {
    struct {
        const char* name;
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"ASCII with control characters", "a b\r\n\t~", "a b\r\n\t~"},
        {"2, 3 and 4 bytes", "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xae",
         "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xae"},
        {"the replacement mark itself", "bad\xef\xbf\xbd", "bad\xef\xbf\xbd"},
        {"Latin-1 bytes", "caf\xe9 bad\xff", "caf\xc3\xa9 bad\xc3\xbf"},
        {"Latin-1 beside UTF-8", "\xe9\xc3\xa9", "\xc3\xa9\xc3\xa9"},
        {"a sequence cut short", "\xc3", "\xc3\x83"},
        {"a sequence cut by ASCII", "\xe2\x82x", "\xc3\xa2\xc2\x82x"},
        {"a lone continuation byte", "\x80", "\xc2\x80"},
        {"an overlong form", "\xc0\xaf", "\xc3\x80\xc2\xaf"},
        {"an overlong 3-byte form", "\xe0\x80\xaf", "\xc3\xa0\xc2\x80\xc2\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\xc3\xad\xc2\xa0\xc2\x80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\xc3\xb4\xc2\x90\xc2\x80\xc2\x80"},
        {"the last code point", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
        {"empty", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadableText(c.bytes), c.shown) << c.name;
}

} // namespace
