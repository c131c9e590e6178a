// The shipped translations: complete, and each keeps what the code fills into or reads out of
// its text. A lost or swapped %s would make the formatting read the wrong argument.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Built from the source folder that the build passes in, so the test does not depend on the
// directory it is run from.
const std::string kCatalogue =
    std::string(ZVL_SOURCE_DIR) + "/res/translations/zarn-velmire-launcher_de.ts";

struct Entry {
    std::string context, source, translation;
    bool finished = true;
};

// Turns the text of a TS element into the plain string: first the byte elements, which stand for
// control characters (value "xd" is 13, a carriage return), then the XML entities.
std::string Unescaped(std::string text) {
    static const std::regex byte(R"re(<byte value="x([0-9a-f]+)"/>)re");
    std::string out;
    std::sregex_iterator it(text.begin(), text.end(), byte), end;
    size_t at = 0;
    for (; it != end; ++it) {
        out += text.substr(at, static_cast<size_t>(it->position()) - at);
        out += static_cast<char>(std::stoi((*it)[1].str(), nullptr, 16));
        at = static_cast<size_t>(it->position() + it->length());
    }
    out += text.substr(at);
    // The ampersand comes last, so that "&amp;lt;" ends as the text "&lt;" and is not undone a
    // second time.
    const std::pair<const char*, const char*> entities[] = {
        {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        // The search goes on behind the character just put in, so "&amp;amp;" becomes "&amp;" and
        // stays so.
        for (size_t i = out.find(entity); i != std::string::npos;
             i = out.find(entity, i + std::strlen(plain)))
            out.replace(i, std::strlen(entity), plain);
    }
    return out;
}

std::vector<Entry> ReadCatalogue() {
    // A file that cannot be opened gives an empty text and so no entries, which the test checks
    // for first.
    std::ifstream file(kCatalogue);
    std::stringstream text;
    text << file.rdbuf();
    const std::string all = text.str();
    static const std::regex context(R"(<context>\s*<name>([^<]*)</name>)");
    // Group 1 is the source, group 2 the unfinished mark if there is one, and group 3 the
    // translation. A translation tag with any other attribute does not match, so its message is
    // not read.
    static const std::regex message(
        R"re(<source>((?:[^<]|<byte[^>]*>)*)</source>\s*<translation( type="unfinished")?>)re"
        R"re(((?:[^<]|<byte[^>]*>)*)</translation>)re");
    std::vector<Entry> entries;
    std::string name;
    std::sregex_iterator contexts(all.begin(), all.end(), context), end;
    std::vector<std::pair<size_t, std::string>> starts;
    for (; contexts != end; ++contexts)
        starts.emplace_back(contexts->position(), (*contexts)[1].str());
    for (std::sregex_iterator it(all.begin(), all.end(), message); it != end; ++it) {
        // The contexts are in file order, so the last one that starts before the message is the
        // one around it.
        for (const auto& [start, contextName] : starts)
            if (start < static_cast<size_t>(it->position()))
                name = contextName;
        entries.push_back(
            {name, Unescaped((*it)[1].str()), Unescaped((*it)[3].str()), !(*it)[2].matched});
    }
    return entries;
}

// The printf conversions in order, and the sorted %1-style names.
std::vector<std::string> Conversions(const std::string& text) {
    // "%%" is tried first, so in "%%d" the d stays plain text instead of becoming a conversion.
    static const std::regex conversion(
        R"(%%|%[-+ #0]*[0-9]*(?:\.[0-9]+)?(?:l|ll|z)?[diuxXsc]|%[1-9])");
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), conversion), end; it != end; ++it)
        found.push_back(it->str());
    std::vector<std::string> numbered;
    // Numbered names may change places in a translation, while printf conversions take their
    // arguments in order and may not. "%2 of %s by %1" therefore gives %s, %1, %2.
    std::erase_if(found, [&](const std::string& c) {
        const bool isNumbered = c.size() == 2 && c[1] >= '1' && c[1] <= '9';
        if (isNumbered)
            numbered.push_back(c);
        return isNumbered;
    });
    std::sort(numbered.begin(), numbered.end());
    found.insert(found.end(), numbered.begin(), numbered.end());
    return found;
}

size_t Count(const std::string& text, char c) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), c));
}

TEST(TranslationCatalogue, GermanIsCompleteAndKeepsWhatTheCodeFillsIn) {
    const std::vector<Entry> entries = ReadCatalogue();
    // Without this, an unreadable catalogue would pass, as the loop below would have nothing to
    // check.
    ASSERT_FALSE(entries.empty()) << kCatalogue;
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.context + ": " + entry.source);
        EXPECT_TRUE(entry.finished);
        EXPECT_FALSE(entry.translation.empty());
        EXPECT_EQ(Conversions(entry.translation), Conversions(entry.source));
        // The file dialogs split their filters at '|'; the boxes' lines end in CR LF.
        EXPECT_EQ(Count(entry.translation, '|'), Count(entry.source, '|'));
        EXPECT_EQ(Count(entry.translation, '\r'), Count(entry.source, '\r'));
    }
}

} // namespace
