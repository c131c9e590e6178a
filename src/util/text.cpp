#include "util/text.h"

namespace {

// The bytes of the character at `i`: a whole UTF-8 sequence, or one byte of anything else (a
// Latin-1 letter, a stray continuation byte), which then counts as a character of its own.
size_t CharacterLength(std::string_view text, size_t i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
    if (i + length > text.size())
        return 1;
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

} // namespace

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += CharacterLength(text, i))
        ++count;
    return count;
}

std::string FirstCharacters(std::string_view text, int count) {
    if (count < 0)
        return std::string(text);
    size_t end = 0;
    for (int seen = 0; end < text.size() && seen < count; ++seen)
        end += CharacterLength(text, end);
    return std::string(text.substr(0, end));
}

std::string OnOneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}
