/*
 * Checks the conversion that makes any byte string displayable: valid UTF-8 passes unchanged, and
 * each byte outside a valid sequence becomes the character with that number. The first test pins
 * chosen inputs to exact bytes; the second compares a large set of generated strings with Qt's own
 * decoder.
 */
#include "platform/ui/readable_text.h"

#include <QString>
#include <QUtf8StringView>
#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::ui::ReadableText;

// Byte e9, for example, is shown as U+00E9, which is c3 a9 in UTF-8. In a broken sequence every
// byte is converted by itself, so e2 82 followed by x gives two characters and then the x.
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

// Against the toolkit's own decoder: the text is unchanged exactly when it is valid UTF-8, and
// what comes out always is. Every string of up to two bytes, and the longer forms around the
// boundaries of the lead and continuation bytes.
TEST(ReadableText, AgreesWithTheToolkitOnWhatIsUtf8) {
    // Holds 256 strings of one byte, 65536 of two, 6400 of three and 64000 of four.
    std::vector<std::string> samples;
    for (int a = 0; a < 256; ++a) {
        samples.push_back(std::string(1, static_cast<char>(a)));
        for (int b = 0; b < 256; ++b)
            samples.push_back({static_cast<char>(a), static_cast<char>(b)});
    }
    // Values on both sides of each limit: 80 to bf for continuation bytes in general, and the
    // narrower second-byte ranges after some leads, which start at 90 or a0 or end at 8f or 9f.
    const int edges[] = {0x00, 0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xff};
    for (int lead = 0xc0; lead <= 0xff; ++lead)
        for (int b : edges)
            for (int c : edges) {
                samples.push_back(
                    {static_cast<char>(lead), static_cast<char>(b), static_cast<char>(c)});
                for (int d : edges)
                    samples.push_back({static_cast<char>(lead), static_cast<char>(b),
                                       static_cast<char>(c), static_cast<char>(d)});
            }
    for (const std::string& bytes : samples) {
        const std::string shown = ReadableText(bytes);
        // The length is passed because many samples contain zero bytes, which would otherwise end
        // the text early.
        const bool valid = QUtf8StringView(bytes.data(), bytes.size()).isValidUtf8();
        ASSERT_EQ(shown == bytes, valid) << testing::PrintToString(bytes);
        // Decoding replaces anything invalid, so only valid UTF-8 comes back from the round trip
        // with the same bytes.
        ASSERT_EQ(QString::fromUtf8(shown).toUtf8().toStdString(), shown)
            << testing::PrintToString(bytes);
    }
}

} // namespace
