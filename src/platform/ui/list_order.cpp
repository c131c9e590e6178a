#include "platform/ui/list_order.h"

#include "platform/internal/qt_list_order.h"
#include "platform/ui/readable_text.h"

#include <algorithm>

namespace platform::ui {

namespace {

int Rank(QChar c) {
    if (c.isLetter())
        return 2;
    if (c.isDigit())
        return 1;
    return 0;
}

} // namespace

int CompareListText(const QString& a, const QString& b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const QChar x = a[i].toLower();
        const QChar y = b[i].toLower();
        if (x == y)
            continue;
        if (Rank(x) != Rank(y))
            return Rank(x) - Rank(y);
        return x.unicode() < y.unicode() ? -1 : 1;
    }
    return static_cast<int>(a.size() - b.size());
}

namespace {

// The key's bytes: one for a lowered ASCII character, three for any other (a lead byte for its
// rank, then its code, most significant first). Signs come first, then digits, then letters,
// the ASCII ones of each rank before the others, so that the bytes compare as the characters do.
struct KeyBytes {
    unsigned char ascii[128] = {};
    unsigned char otherLead[3] = {};
};

constexpr KeyBytes MakeKeyBytes() {
    KeyBytes bytes;
    unsigned char next = 0;
    const auto isDigit = [](int c) { return c >= '0' && c <= '9'; };
    const auto isLetter = [](int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (int c = 0; c < 128; ++c)
        if (!isDigit(c) && !isLetter(c))
            bytes.ascii[c] = next++;
    bytes.otherLead[0] = next++;
    for (int c = '0'; c <= '9'; ++c)
        bytes.ascii[c] = next++;
    bytes.otherLead[1] = next++;
    for (int c = 'a'; c <= 'z'; ++c)
        bytes.ascii[c] = bytes.ascii[c - 'a' + 'A'] = next++;
    bytes.otherLead[2] = next++;
    return bytes;
}

constexpr KeyBytes kKeyBytes = MakeKeyBytes();

} // namespace

void AppendListSortKey(std::string& keys, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) { // both cases of an ASCII letter have one key byte already
            keys += static_cast<char>(kKeyBytes.ascii[c.unicode()]);
            continue;
        }
        const QChar lower = c.toLower();
        const char16_t code = lower.unicode();
        if (code < 128) {
            keys += static_cast<char>(kKeyBytes.ascii[code]);
            continue;
        }
        keys += static_cast<char>(kKeyBytes.otherLead[Rank(lower)]);
        keys += static_cast<char>(code >> 8);
        keys += static_cast<char>(code & 0xFF);
    }
}

void AppendListSortKey(std::string& keys, std::string_view text) {
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        AppendListSortKey(keys, QString::fromStdString(ReadableText(text)));
        return;
    }
    const size_t start = keys.size();
    keys.resize(start + text.size());
    for (size_t i = 0; i < text.size(); ++i)
        keys[start + i] = static_cast<char>(kKeyBytes.ascii[static_cast<unsigned char>(text[i])]);
}

std::string ListSortKey(std::string_view text) {
    std::string key;
    AppendListSortKey(key, text);
    return key;
}

int CompareListText(std::string_view a, std::string_view b) {
    return CompareListText(QString::fromUtf8(a), QString::fromUtf8(b));
}

} // namespace platform::ui
