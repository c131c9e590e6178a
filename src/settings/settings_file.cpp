#include "settings/settings_file.h"

#include "platform/system.h"
#include "settings/settings.h"
#include "settings/settings_folder.h"
#include "util/messages.h"
#include "util/text.h"

#include <cctype>
#include <cerrno>
#include <optional>
#include <sstream>

namespace {

constexpr size_t kKeyLength = 79;
// A value is read to the end of its line, whatever its length, so an over-long value never
// spills into the lines that follow. Only this many bytes of it are kept: the longest setting
// (1024 characters of up to four bytes) with its two quotes; the rest of the line is skipped.
constexpr size_t kValueKept = 4 * 1024 + 2;

// Reads bytes with the text-mode rule that a CR before an LF belongs to the line end.
class TextReader {
  public:
    explicit TextReader(std::istream& in) : in_(in) {}

    int Peek() {
        const int c = in_.peek();
        if (c != '\r')
            return c;
        in_.get();
        const int next = in_.peek();
        in_.putback('\r');
        return next == '\n' ? '\n' : '\r';
    }
    int Get() {
        const int c = in_.get();
        if (c == '\r' && in_.peek() == '\n')
            return in_.get();
        return c;
    }

  private:
    std::istream& in_;
};

bool IsSpace(int c) {
    return c != EOF && std::isspace(static_cast<unsigned char>(c));
}

void SkipSpace(TextReader& reader) {
    while (IsSpace(reader.Peek()))
        reader.Get();
}

struct Entry {
    std::string key;
    std::string value;
    bool valueWhole = true; // false when the line was longer than what is kept
};

// One entry in the manner of the pattern "%79s %1024[^\n]\n"; none at the end of the input or
// when no value follows the key.
std::optional<Entry> ScanEntry(TextReader& reader, bool& atEnd) {
    Entry entry;
    SkipSpace(reader);
    while (entry.key.size() < kKeyLength && reader.Peek() != EOF && !IsSpace(reader.Peek()))
        entry.key += static_cast<char>(reader.Get());
    if (entry.key.empty()) {
        atEnd = true;
        return std::nullopt;
    }
    SkipSpace(reader);
    size_t length = 0;
    for (int c = reader.Peek(); c != EOF && c != '\n'; c = reader.Peek()) {
        reader.Get();
        if (length++ < kValueKept)
            entry.value += static_cast<char>(c);
    }
    entry.valueWhole = length <= kValueKept;
    SkipSpace(reader);
    if (length == 0)
        return std::nullopt;
    return entry;
}

// "%x" after "0x", else "%i": the leading number of `text`, or none. Numbers too large for 32
// bits wrap, as a 32-bit store of the scanned value would.
std::optional<int32_t> ScanNumber(const std::string& text) {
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

void Apply(const Entry& entry) {
    const SettingEntry* row = nullptr;
    for (const SettingEntry& candidate : SettingsTable()) {
        if (entry.key == candidate.key) {
            row = &candidate;
            break;
        }
    }
    if (row == nullptr)
        return;

    if (entry.value[0] == '"') {
        if (row->type() != SETTING_STRING)
            return;
        // The first and the very last character go, whatever the last one is.
        std::string text =
            entry.value.substr(1, entry.valueWhole ? entry.value.size() - 2 : std::string::npos);
        // A NUL ends the text, as it ends a C string.
        text.erase(std::min(text.find('\0'), text.size()));
        // Longer than the setting holds: cut at its longest, counted in characters.
        row->text() = FirstCharacters(text, static_cast<int>(row->longest));
        return;
    }
    if (row->type() != SETTING_INT)
        return;
    // Not a number at all: the setting keeps its value.
    if (const std::optional<int32_t> number = ScanNumber(entry.value))
        row->number() = *number;
}

} // namespace

void ResetSettings() {
    for (const SettingEntry& row : SettingsTable()) {
        if (row.type() == SETTING_STRING)
            row.text() = row.defaultString ? row.defaultString : "";
        else
            row.number() = row.defaultInt;
    }
}

void ReadSettings(std::istream& in) {
    TextReader reader(in);
    bool atEnd = false;
    while (!atEnd) {
        if (const std::optional<Entry> entry = ScanEntry(reader, atEnd))
            Apply(*entry);
    }
}

bool LoadSettings() {
    ResetSettings();
    // Anything but a regular file (a folder, a FIFO, a device) counts as no settings file.
    const std::optional<std::string> content =
        platform::ReadRegularFile(g_startupDir, kSettingsFileName);
    if (!content)
        return false;
    std::istringstream in(*content);
    ReadSettings(in);
    return true;
}

std::string SettingsFileText() {
    std::string text = "//Zarn Velmire launcher settings\n//DO NOT EDIT THIS MANUALLY!\n";
    for (const SettingEntry& row : SettingsTable()) {
        if (row.type() == SETTING_INT)
            text += Format("%s\t\t%i\n", row.key, row.number());
        else if (!IsBlank(row.text()))
            // A line break inside a value would split its line of the file.
            text += std::string(row.key) + "\t\t\"" + OnOneLine(row.text()) + "\"\n";
    }
    text += "//End of file\n";
    return text;
}

void SaveSettings() {
    // The folder of a new set-up is made by its first save.
    std::string failed = g_startupDir;
    bool ok = g_startupDir.empty() ||
              (platform::MakeFolders(g_startupDir) && platform::SetCurrentDirectory(g_startupDir));
    if (ok) {
        failed = g_startupDir + kSettingsFileName;
        ok = platform::ReplaceFile(kSettingsFileName, SettingsFileText());
    }
    if (!ok) {
        const int error = errno;
        platform::ShowMessageBox("Couldn't save launcher settings\r\n\r\n" + failed + "\r\n" +
                                     platform::ErrorText(error),
                                 platform::MessageIcon::Error);
    }
}
