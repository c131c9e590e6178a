// Comparisons of text without regard to ASCII letter case, walking and counting UTF-8 text by
// characters, and keeping a text on one line.
#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

inline bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

inline bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           EqualsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

// The bytes of the character at byte `i` of UTF-8 `text`: a whole UTF-8 sequence, or one byte of
// anything else (a Latin-1 letter, a stray continuation byte), a character of its own.
size_t CharacterLength(std::string_view text, size_t i);

// The code point of `character`, one character as CharacterLength finds it: a byte of its own
// is read as Latin-1.
char32_t CodePoint(std::string_view character);

// True when `text` is well-formed UTF-8 throughout.
bool IsUtf8(std::string_view text);

// The number of characters in UTF-8 `text`; a byte that is not part of a whole UTF-8 character
// (Latin-1 text) counts as one.
size_t CharacterCount(std::string_view text);

// The first `count` characters of UTF-8 text; all of it when it has no more.
std::string FirstCharacters(std::string_view text, int count);

// The longest start of UTF-8 `text` that is whole characters and at most `bytes` bytes long.
std::string_view WholeCharactersWithin(std::string_view text, size_t bytes);

// `text` with each CR and LF turned into a blank, so that it cannot start a line of its own.
std::string OnOneLine(std::string text);

// `pattern` with each %1 ... %9 replaced by that piece: a translated sentence around names, in
// the order its language wants them. Other % signs stay as they are.
std::string Filled(std::string_view pattern, const std::vector<std::string_view>& pieces);
