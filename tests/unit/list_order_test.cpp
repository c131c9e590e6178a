#include "platform/ui/list_order.h"

#include <gtest/gtest.h>

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

TEST(CompareListText, CaseIgnoredSignsBeforeDigitsBeforeLetters) {
    const struct {
        const char* a;
        const char* b;
        int want;
    } cases[] = {
        {"alias", "Echo", -1},
        {"ECHO", "echo", 0},
        {"Émile", "émile", 0}, // case is ignored beyond ASCII too
        {"alia", "alias", -1}, // a prefix sorts first
        {"[..]", "0", -1},     // directory entries before digits
        {"_wait", "2d", -1},   // signs after '9' in ASCII still sort before digits
        {"9lives", "a", -1},
        {"[doom]", "[..]", 1},
        {"", "", 0},
        // Characters beyond ASCII keep their rank: after the ASCII ones of theirs, before the
        // next rank.
        {"zebra", "éclair", -1},
        {"_a", "§a", -1},
        {"§", "0", -1},
        {"9", "\u0663", -1},
        {"\u0663", "a", -1},
        {"ÉCLAIR", "éclair", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(Sign(platform::ui::CompareListText(c.a, c.b)), c.want);
        EXPECT_EQ(Sign(platform::ui::CompareListText(c.b, c.a)), -c.want);
        // The sort key made once orders as the comparison does.
        EXPECT_EQ(Sign(platform::ui::ListSortKey(c.a).compare(platform::ui::ListSortKey(c.b))),
                  c.want);
    }
}

// A name that is not UTF-8 takes the place of the text shown for it (its bytes read as Latin-1).
TEST(ListSortKey, BytesThatAreNotUtf8KeyAsShown) {
    EXPECT_EQ(platform::ui::ListSortKey("bad\xff.lmp"), platform::ui::ListSortKey("bad\u00ff.lmp"));
    EXPECT_LT(platform::ui::ListSortKey("\xe9"), platform::ui::ListSortKey("\u00ff"));
    EXPECT_GT(platform::ui::ListSortKey("\xe9"), platform::ui::ListSortKey("z"));
}

} // namespace
