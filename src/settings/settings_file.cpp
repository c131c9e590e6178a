#include "settings/settings_file.h"

#include "platform/system.h"
#include "platform/translations.h"
#include "settings/settings.h"
#include "settings/settings_folder.h"
#include "util/messages.h"
#include "util/text.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

constexpr size_t kKeyLength = 79;
// A value is read to the end of its line, whatever its length, so an over-long value never
// spills into the lines that follow. Only this many bytes of it are kept: the longest setting
// (1024 characters of up to four bytes) with its two quotes; the rest of the line is skipped.
constexpr size_t kValueKept = 4 * 1024 + 2;

// The blanks of the "C" locale, whatever locale the program runs in.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Eight bytes of `bytes` as a number whose lowest byte is the first, on any machine.
uint64_t LoadWord(const char* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

// Four bytes as a number in the machine's own order, for comparing.
uint32_t LoadHalfWord(const char* bytes) {
    uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

constexpr uint64_t kEachByte = 0x0101010101010101u;

// Where the first byte of `word` below `bound` (at most 0x80) is: 0 to 7, or 8 for none.
// Subtracting `bound` from each byte wraps a byte below it round to its top bit; bytes whose top
// bit was set already (0x80 and up) are dropped. A borrow can mark only bytes after the first
// one below, and those are not looked at.
int FirstByteBelow(uint64_t word, uint8_t bound) {
    const uint64_t below = (word - kEachByte * bound) & ~word & kEachByte * 0x80;
    return std::countr_zero(below) / 8;
}

struct Entry {
    std::string_view key;
    std::string_view value;
    bool valueWhole = true; // false when the line was longer than what is kept
};

// Reads entries from the whole file in memory, with the text-mode rule that a CR before an LF
// belongs to the line end.
class EntryScanner {
  public:
    explicit EntryScanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ >= text_.size(); }

    // One entry in the manner of the pattern "%79s %1024[^\n]\n"; none at the end of the input
    // or when no value follows the key.
    std::optional<Entry> Next() {
        SkipSpace();
        const size_t keyStart = at_;
        const size_t keyEnd = std::min(text_.size(), keyStart + kKeyLength);
        // A word at a time to the first byte that may be a blank, then that byte exactly: the
        // other control bytes belong to the key.
        while (at_ < keyEnd) {
            if (keyEnd - at_ >= 8) {
                const int plain = FirstByteBelow(LoadWord(text_.data() + at_), ' ' + 1);
                at_ += plain;
                if (plain == 8)
                    continue;
            }
            if (IsSpace(text_[at_]))
                break;
            ++at_;
        }
        Entry entry;
        entry.key = text_.substr(keyStart, at_ - keyStart);
        if (entry.key.empty())
            return std::nullopt;
        SkipSpace();
        const size_t valueStart = at_;
        const size_t lineEnd = LineEnd();
        size_t valueEnd = lineEnd;
        if (valueEnd > valueStart && valueEnd < text_.size() && text_[valueEnd - 1] == '\r')
            --valueEnd;
        at_ = lineEnd;
        const size_t length = valueEnd - valueStart;
        entry.value = text_.substr(valueStart, std::min(length, kValueKept));
        entry.valueWhole = length <= kValueKept;
        SkipSpace();
        if (length == 0)
            return std::nullopt;
        return entry;
    }

  private:
    // Where the line from here ends: its '\n', or the end of the text.
    size_t LineEnd() const {
        // Most values are a number of a few bytes: their line end is in the first word, found
        // there for less than the library's search costs to call.
        size_t from = at_;
        if (text_.size() - from >= 8) {
            const int before = FirstByteBelow(LoadWord(text_.data() + from) ^ kEachByte * '\n', 1);
            if (before < 8)
                return from + before;
            from += 8;
        }
        const size_t lineEnd = text_.find('\n', from);
        return lineEnd == std::string_view::npos ? text_.size() : lineEnd;
    }

    void SkipSpace() {
        while (at_ < text_.size() && IsSpace(text_[at_]))
            ++at_;
    }

    std::string_view text_;
    size_t at_ = 0;
};

// "%x" after "0x", else "%i": the leading number of `text`, or none. Numbers too large for 32
// bits wrap, as a 32-bit store of the scanned value would.
std::optional<int32_t> ScanNumber(std::string_view text) {
    size_t i = 0;
    int base = 10;
    bool negative = false;
    if (text.starts_with("0x")) {
        i = 2;
        base = 16;
    } else {
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
            i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            i += 2;
            base = 16;
        } else if (i < text.size() && text[i] == '0') {
            base = 8;
        }
    }
    uint32_t number = 0;
    size_t digits = 0;
    for (; i < text.size(); ++i, ++digits) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int digit;
        if (std::isdigit(c))
            digit = c - '0';
        else if (std::isxdigit(c))
            digit = std::tolower(c) - 'a' + 10;
        else
            break;
        if (digit >= base)
            break;
        number = number * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
    }
    if (digits == 0)
        return std::nullopt;
    return static_cast<int32_t>(negative ? 0u - number : number);
}

// The row of each key, looked up by hash in a small open table: a file may hold many lines,
// and a few of a key's bytes hash faster than the library's hash of all of them.
class RowTable {
  public:
    RowTable() {
        for (const SettingEntry& row : SettingsTable()) {
            const std::string_view key = row.key;
            size_t slot = Hash(key);
            while (slots_[slot].row)
                slot = (slot + 1) & kMask;
            slots_[slot] = {key, &row};
        }
    }
    const SettingEntry* Find(std::string_view key) const {
        for (size_t slot = Hash(key); slots_[slot].row; slot = (slot + 1) & kMask)
            if (slots_[slot].key.size() == key.size() && SameBytes(slots_[slot].key, key))
                return slots_[slot].row;
        return nullptr;
    }

  private:
    // Keys of the same length compared a word at a time, the last word overlapping the one
    // before: for keys this short the library's compare costs more in its call than its work.
    static bool SameBytes(std::string_view a, std::string_view b) {
        const size_t n = a.size();
        if (n < 4)
            return a == b;
        if (n < 8)
            return LoadHalfWord(a.data()) == LoadHalfWord(b.data()) &&
                   LoadHalfWord(a.data() + n - 4) == LoadHalfWord(b.data() + n - 4);
        for (size_t at = 0; at < n - 8; at += 8) {
            if (LoadWord(a.data() + at) != LoadWord(b.data() + at))
                return false;
        }
        return LoadWord(a.data() + n - 8) == LoadWord(b.data() + n - 8);
    }

    static constexpr size_t kMask = 255; // several times the number of settings
    // The length and the first, second, middle and last bytes: the keys differ there.
    static size_t Hash(std::string_view key) {
        if (key.empty())
            return 0;
        const auto at = [&key](size_t i) {
            return static_cast<uint32_t>(static_cast<uint8_t>(key[i]));
        };
        uint32_t hash = static_cast<uint32_t>(key.size()) * 0x9E3779B1u ^ at(0) * 0x85EBCA77u ^
                        at(key.size() / 2) * 0xC2B2AE3Du ^ at(key.size() - 1) * 0x27D4EB2Fu ^
                        (key.size() > 1 ? at(1) : 0u) * 0x165667B1u;
        return (hash ^ (hash >> 15)) & kMask;
    }
    struct Slot {
        std::string_view key;
        const SettingEntry* row = nullptr;
    };
    Slot slots_[kMask + 1] = {};
};

const SettingEntry* RowOf(std::string_view key) {
    static const RowTable rows;
    return rows.Find(key);
}

void Apply(const Entry& entry, Settings& settings) {
    const SettingEntry* row = RowOf(entry.key);
    if (row == nullptr)
        return;

    if (entry.value[0] == '"') {
        if (row->type() != SETTING_STRING)
            return;
        // The first and the very last character go, whatever the last one is.
        std::string_view text =
            entry.value.substr(1, entry.valueWhole ? entry.value.size() - 2 : std::string::npos);
        // A NUL ends the text, as it ends a C string.
        text = text.substr(0, text.find('\0'));
        // Longer than the setting holds: cut at its longest, counted in characters. No more
        // bytes than that is short enough, and is copied into the room the setting has.
        std::string& setting = row->text(settings);
        if (text.size() <= row->longest)
            setting.assign(text);
        else
            setting = FirstCharacters(text, static_cast<int>(row->longest));
        return;
    }
    if (row->type() != SETTING_INT)
        return;
    // Not a number at all: the setting keeps its value.
    if (const std::optional<int32_t> number = ScanNumber(entry.value))
        row->number(settings) = *number;
}

} // namespace

Settings ParseSettings(std::string_view fileText) {
    Settings settings = DefaultSettings();
    EntryScanner scanner(fileText);
    while (!scanner.AtEnd()) {
        if (const std::optional<Entry> entry = scanner.Next())
            Apply(*entry, settings);
    }
    return settings;
}

std::string FormatSettings(const Settings& settings) {
    std::string text = "//Zarn Velmire launcher settings\n//DO NOT EDIT THIS MANUALLY!\n";
    for (const SettingEntry& row : SettingsTable()) {
        if (row.type() == SETTING_INT)
            text += Format("%s\t\t%i\n", row.key, row.number(settings));
        else if (!IsBlank(row.text(settings)))
            // A line break inside a value would split its line of the file.
            text += std::string(row.key) + "\t\t\"" + OnOneLine(row.text(settings)) + "\"\n";
    }
    text += "//End of file\n";
    return text;
}

bool LoadSettings(const std::string& folder, Settings& settings, const std::string& enginesFolder) {
    // Anything but a regular file (a folder, a FIFO, a device) counts as no settings file.
    const std::optional<std::string> content = platform::ReadRegularFile(folder, kSettingsFileName);
    settings = content ? ParseSettings(*content) : DefaultSettings();
    settings.engines = LoadEngineList(enginesFolder);
    return content.has_value();
}

platform::Messages SaveSettings(const std::string& folder, const Settings& settings,
                                const std::string& enginesFolder) {
    // The folder of a new set-up is made by its first save.
    std::string failed = folder;
    bool ok =
        folder.empty() || (platform::MakeFolders(folder) && platform::SetCurrentDirectory(folder));
    if (ok) {
        failed = folder + kSettingsFileName;
        ok = platform::ReplaceFile(kSettingsFileName, FormatSettings(settings));
    }
    // The engine list is written only when it changed: a set-up that never had one gets none.
    // The current directory is now `folder`.
    const std::string engines = enginesFolder == folder ? std::string() : enginesFolder;
    if (ok && LoadEngineList(engines) != settings.engines) {
        failed = enginesFolder + kEngineListFileName;
        ok = SaveEngineList(engines, settings.engines);
    }
    if (ok)
        return {};
    const int error = errno;
    return {{platform::Translate("Messages", "Couldn't save launcher settings\r\n\r\n") + failed +
                 "\r\n" + platform::ErrorText(error),
             platform::MessageIcon::Error}};
}
