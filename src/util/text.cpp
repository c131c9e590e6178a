#include "util/text.h"

namespace {

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (const char byte : text)
        count += StartsCharacter(byte);
    return count;
}

std::string FirstCharacters(std::string_view text, int count) {
    size_t end = 0;
    for (int seen = 0; end < text.size(); ++end) {
        if (StartsCharacter(text[end]) && seen++ == count)
            break;
    }
    return std::string(text.substr(0, end));
}
