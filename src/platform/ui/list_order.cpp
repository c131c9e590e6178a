#include "platform/ui/list_order.h"

#include "platform/internal/qt_list_order.h"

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

void AppendListSortKey(std::string& keys, const QString& text) {
    // Three bytes a character, most significant first: its rank, then its lowered code.
    for (const QChar c : text) {
        const QChar lower = c.toLower();
        keys += static_cast<char>(Rank(lower));
        keys += static_cast<char>(lower.unicode() >> 8);
        keys += static_cast<char>(lower.unicode() & 0xFF);
    }
}

std::string ListSortKey(std::string_view text) {
    std::string key;
    AppendListSortKey(key, QString::fromUtf8(text));
    return key;
}

int CompareListText(std::string_view a, std::string_view b) {
    return CompareListText(QString::fromUtf8(a), QString::fromUtf8(b));
}

} // namespace platform::ui
