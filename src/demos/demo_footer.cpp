/*
 * Finds and reads the footer at the end of a demo: a small PWAD behind a 0x80 byte, with its
 * directory last, whose text lumps fill a DemoFooter. MayEndDemoFooter is a quick test on the last
 * 16 bytes, while ParseDemoFooter tries each possible start in the tail until one accounts for all
 * the bytes up to the end. The command line and engine name are taken apart by separate functions,
 * both built on SplitEngineCommandLine. Parsing works on views of the caller's bytes, but the
 * fields of the result are copies.
 */
#include "demos/demo_footer.h"

#include <algorithm>
#include <cctype>

namespace {

// The header is the magic, the entry count at 4 and the directory's offset at 8; an entry is a
// lump's offset, its size at 4 and its name at 8.
constexpr size_t kHeaderSize = 12;
constexpr size_t kEntrySize = 16;
constexpr size_t kNameSize = 8;
constexpr std::string_view kMarkedMagic = "\x80"
                                          "PWAD";

// The caller makes sure that four bytes follow `at`. Going through unsigned char keeps bytes from
// 0x80 up from being sign-extended: 10 01 00 00 in hex gives 0x110, or 272.
uint32_t LittleEndian32(std::string_view bytes, size_t at) {
    const auto byte = [&](size_t i) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Offsets count from the "PWAD", not from the 0x80 before it, and `name` points into the footer's
// bytes, so an entry must not outlive them.
struct Entry {
    uint32_t offset;
    uint32_t size;
    std::string_view name; // NULs at its end taken off; empty for a separator
};

// A lump name: printable letters padded with NULs, or only NULs for a separator. A demo's end
// marker, 0x80, can thus never end a footer's directory.
bool IsLumpName(std::string_view name) {
    // A name that fills all 8 bytes has no NUL, so the end falls back to the size. "MLOOK" ends at
    // 5 and needs three NULs after it; letters after a NUL are refused. Bytes from 0x80 up fail
    // whether char is signed or not.
    const size_t end = std::min(name.find('\0'), name.size());
    return std::all_of(name.begin(), name.begin() + static_cast<ptrdiff_t>(end),
                       [](char c) { return c > ' ' && c < 0x7F; }) &&
           std::all_of(name.begin() + static_cast<ptrdiff_t>(end), name.end(),
                       [](char c) { return c == '\0'; });
}

Entry EntryAt(std::string_view footer, size_t at) {
    std::string_view name = footer.substr(at + 8, kNameSize);
    name = name.substr(0, name.find('\0'));
    return {LittleEndian32(footer, at), LittleEndian32(footer, at + 4), name};
}

// A text lump: up to its first NUL, without blanks at its end.
std::string LumpText(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    while (!bytes.empty() && IsBlank(bytes.back()))
        bytes.remove_suffix(1);
    return std::string(bytes);
}

// Gives the member that holds a lump's text, or null for a lump that is not kept. The name must
// match exactly, case included.
std::optional<std::string> DemoFooter::*FieldNamed(std::string_view name) {
    struct Named {
        std::string_view name;
        std::optional<std::string> DemoFooter::*field;
    };
    static constexpr Named kFields[] = {
        {"PORTNAME", &DemoFooter::portname}, {"CMDLINE", &DemoFooter::cmdline},
        {"VERSION", &DemoFooter::version},   {"FEATURES", &DemoFooter::features},
        {"MLOOK", &DemoFooter::mlook},       {"COMMENT", &DemoFooter::comment},
    };
    for (const Named& named : kFields) {
        if (named.name == name)
            return named.field;
    }
    return nullptr;
}

// `footer` starts at "PWAD" and ends where the footer must end. Its header and directory must
// account for every byte: the directory runs to the end, and the count is either all its entries
// or its named ones (some engines leave their separators out of it).
std::optional<DemoFooter> ParseAt(std::string_view footer) {
    // The smallest footer has one entry, 12 + 16 = 28 bytes; this also makes the reads at 4 and 8
    // below stay inside.
    if (footer.size() < kHeaderSize + kEntrySize)
        return std::nullopt;
    const uint64_t count = LittleEndian32(footer, 4);
    const uint64_t directory = LittleEndian32(footer, 8);
    if (directory < kHeaderSize || directory > footer.size() ||
        (footer.size() - directory) % kEntrySize != 0)
        return std::nullopt;
    // In a footer of 64 bytes with its directory at 32, the remaining 32 bytes make 2 entries. The
    // count in the header is compared only at the end, once the named entries are known.
    const size_t entries = (footer.size() - directory) / kEntrySize;
    size_t named = 0;
    DemoFooter result;
    for (size_t i = 0; i < entries; ++i) {
        const size_t at = directory + i * kEntrySize;
        if (!IsLumpName(footer.substr(at + 8, kNameSize)))
            return std::nullopt;
        const Entry entry = EntryAt(footer, at);
        if (entry.name.empty()) {
            if (entry.size != 0 || entry.offset > footer.size())
                return std::nullopt; // a separator holds no data, and points inside the footer
            continue;
        }
        // The size is compared with what is left before the directory instead of being added to
        // the offset, so a huge one cannot wrap round. With the directory at 32 and a lump at 12,
        // a size of 20 fits and 21 does not.
        ++named;
        // A lump lies between the header and the directory.
        if (entry.offset > directory || entry.size > directory - entry.offset ||
            (entry.size != 0 && entry.offset < kHeaderSize))
            return std::nullopt;
        std::optional<std::string> DemoFooter::*field = FieldNamed(entry.name);
        // The first of several lumps with the same name wins. An empty lump still sets its field,
        // which tells it from a missing one.
        if (field != nullptr && !(result.*field))
            result.*field = LumpText(footer.substr(entry.offset, entry.size));
    }
    // With 6 entries, 4 of them named, a count of 6 or 4 is accepted and 5 is not. Separators
    // alone make no footer.
    if (named == 0 || (count != entries && count != named))
        return std::nullopt;
    return result;
}

} // namespace

std::optional<DemoFooter> ParseDemoFooter(std::string_view tail) {
    if (tail.size() > kMaxDemoFooterSize)
        tail.remove_prefix(tail.size() - kMaxDemoFooterSize);
    // The furthest start that holds together is the footer; a later one is inside its lumps.
    for (size_t at = tail.find(kMarkedMagic); at != std::string_view::npos;
         at = tail.find(kMarkedMagic, at + 1)) {
        // Skips the 0x80, so that the view starts at "PWAD", where the offsets count from.
        if (std::optional<DemoFooter> footer = ParseAt(tail.substr(at + 1)))
            return footer;
    }
    return std::nullopt;
}

// A yes only means that a footer is possible: the entry is not checked against any directory, and
// a separator passes too. Anything but exactly 16 bytes is a no.
bool MayEndDemoFooter(std::string_view last16) {
    if (last16.size() != kEntrySize)
        return false;
    const Entry entry = EntryAt(last16, 0);
    return entry.offset < kMaxDemoFooterSize && entry.size < kMaxDemoFooterSize &&
           IsLumpName(last16.substr(8));
}

// Quotes group and are dropped, also inside a word: -file "my maps.wad" gives two words, and a"b
// c"d gives the one word ab cd. A quote left open runs to the end of the text, and its word is
// still kept.
std::vector<std::string> SplitEngineCommandLine(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true; // "" is an empty word
        } else if (quoted || !IsBlank(c)) {
            word += c;
            inWord = true;
        } else if (inWord) {
            words.push_back(std::move(word));
            // A moved-from string may hold anything, so it is cleared before the next word is
            // gathered.
            word.clear();
            inWord = false;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

// Cuts the words into options, each with the values up to the next word that starts with - or +.
// For -iwad x.wad -file a.wad b.wad -skill 4 the result is the iwad x.wad, two files, and "-skill
// 4" among the others.
FooterCommandLine ParseFooterCommandLine(std::string_view text) {
    const std::vector<std::string> words = SplitEngineCommandLine(text);
    const auto isOption = [](const std::string& word) {
        return !word.empty() && (word[0] == '-' || word[0] == '+');
    };
    FooterCommandLine line;
    for (size_t i = 0; i < words.size();) {
        // Taken as an option whatever it looks like, so each round uses up at least one word; a
        // leading word without a dash thus lands in the others with its values.
        const std::string& option = words[i++];
        size_t end = i;
        while (end < words.size() && !isOption(words[end]))
            ++end;
        const std::vector<std::string> values(words.begin() + static_cast<ptrdiff_t>(i),
                                              words.begin() + static_cast<ptrdiff_t>(end));
        std::string lowered = option;
        std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // A second -iwad, or one without exactly one value, falls through to the others and is not
        // lost. Repeated -file and -deh options add to their lists in the order given.
        if (lowered == "-iwad" && values.size() == 1 && !line.iwad) {
            line.iwad = values.front();
        } else if (lowered == "-file" && !values.empty()) {
            line.files.insert(line.files.end(), values.begin(), values.end());
        } else if (lowered == "-deh" && !values.empty()) {
            line.patches.insert(line.patches.end(), values.begin(), values.end());
        } else {
            // Keeps the option as it was written, since the lowered copy serves only for
            // comparing, and quotes values again where they need it.
            std::vector<std::string> whole{option};
            whole.insert(whole.end(), values.begin(), values.end());
            line.others.push_back(JoinCommandLineNames(whole));
        }
        i = end;
    }
    return line;
}

// Joins the words before the first that looks like a version: "Some Port v2.1" and "Some Port 2.1"
// both give "Some Port". A v counts only with a digit after it. The result is empty when the
// version comes first.
std::string FooterEngineName(std::string_view portname) {
    std::string name;
    for (const std::string& word : SplitEngineCommandLine(portname)) {
        // An empty word, written as "" in the text, ends the name and must be caught before
        // word[0] is looked at.
        if (word.empty())
            break;
        const bool version = std::isdigit(static_cast<unsigned char>(word[0])) != 0 ||
                             (word.size() > 1 && (word[0] == 'v' || word[0] == 'V') &&
                              std::isdigit(static_cast<unsigned char>(word[1])) != 0);
        if (version)
            break;
        if (!name.empty())
            name += ' ';
        name += word;
    }
    return name;
}

// The reverse of SplitEngineCommandLine for names without a double quote in them, as those are not
// escaped. The names a b, an empty one and c become "a b" "" c; without its quotes the empty name
// would vanish when split again.
std::string JoinCommandLineNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty())
            joined += ' ';
        const bool quote = name.empty() || std::any_of(name.begin(), name.end(), IsBlank);
        joined += quote ? '"' + name + '"' : name;
    }
    return joined;
}
