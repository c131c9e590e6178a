/*
 * Splits text into characters by one rule, in CharacterLength, and builds the counting, cutting
 * and checking on it. Those functions move from character to character by the length it returns,
 * which is at least 1, so the walks end on malformed text too. OnOneLine and Filled work byte by
 * byte instead.
 */
#include "util/text.h"

size_t CharacterLength(std::string_view text, size_t i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // 0x80 to 0xC1 and 0xF5 up cannot start a well-formed sequence, so such a byte stands alone;
    // 0xC3 gives 2, 0xE2 gives 3.
    const size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
    if (i + length > text.size())
        return 1;
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

char32_t CodePoint(std::string_view character) {
    if (character.empty())
        return 0;
    const auto byte = [&](size_t k) {
        return static_cast<char32_t>(static_cast<unsigned char>(character[k]));
    };
    switch (character.size()) {
    case 2:
        return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    case 3:
        return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    case 4:
        return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 |
               (byte(3) & 0x3F);
    default:
        return byte(0);
    }
}

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += CharacterLength(text, i))
        ++count;
    return count;
}

bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = CharacterLength(text, i);
        const char32_t code = CodePoint(text.substr(i, length));
        // CharacterLength checks only the shape, so the value is checked here: E0 80 80 has length
        // 3 but code 0, less than 0x800, and is refused as overlong.
        const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (static_cast<unsigned char>(text[i]) >= 0x80 &&
            (length == 1 || code < least || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF))
            return false;
        i += length;
    }
    return true;
}

std::string FirstCharacters(std::string_view text, int count) {
    if (count < 0)
        return std::string(text);
    size_t end = 0;
    for (int seen = 0; end < text.size() && seen < count; ++seen)
        end += CharacterLength(text, end);
    return std::string(text.substr(0, end));
}

std::string_view WholeCharactersWithin(std::string_view text, size_t bytes) {
    size_t end = 0;
    // A character that would cross the limit ends the walk: a two-byte letter with `bytes` 1 gives
    // an empty view.
    while (end < text.size() && end + CharacterLength(text, end) <= bytes)
        end += CharacterLength(text, end);
    return text.substr(0, end);
}

std::string OnOneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}

std::string Filled(std::string_view pattern, const std::vector<std::string_view>& pieces) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const bool marker = pattern[i] == '%' && next >= '1' && next <= '9' &&
                            static_cast<size_t>(next - '1') < pieces.size();
        // Pieces are appended as they are and not scanned again, so a %2 inside a piece stays; so
        // does %3 when only two pieces are given.
        if (marker) {
            text += pieces[static_cast<size_t>(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
