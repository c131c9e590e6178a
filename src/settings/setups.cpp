/*
 * Maps set-up names to folders, and finds, lists, remembers, renames and deletes set-ups.
 * SetupFolder turns a name into a path without checking it, so SetupExists runs SetupNameProblem
 * first, and ListSetups and StartingSetup go through SetupExists. The state file is read whole,
 * split by StateLines, and written anew by RememberSetup. RenameSetup and DeleteSetup leave the
 * state file alone, so a remembered name can outlast its folder; StartingSetup then falls back to
 * the default.
 */
#include "settings/setups.h"

#include "platform/system.h"
#include "platform/translations.h"
#include "util/text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

namespace {

// The longest name a folder may have on the file systems the launcher meets.
constexpr size_t kLongestName = 255;
constexpr std::string_view kSetupKey = "setup=";

std::string SetupsFolder(const SettingsFolder& folder) {
    return folder.path + kSetupsFolderName + "/";
}

// Letter case aside first, so that "apple" and "Banana" sort as a reader expects.
bool Alphabetically(const std::string& a, const std::string& b) {
    // Takes unsigned char because tolower is undefined for negative values other than EOF, which
    // UTF-8 bytes from 0x80 up can be where char is signed.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const auto folded = [&](const std::string& text) {
        std::string out = text;
        std::ranges::transform(out, out.begin(), lower);
        return out;
    };
    const std::string fa = folded(a);
    const std::string fb = folded(b);
    // Names that differ only in case are ordered by their bytes, so "Foo" comes before "foo"
    // whatever order the folder listing had.
    return fa != fb ? fa < fb : a < b;
}

// The lines of the state file, each without its line break.
std::vector<std::string_view> StateLines(std::string_view text) {
    // The views point into the caller's text, which must outlive them.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        // Without a final line break, end is already the size, and removing end + 1 bytes would be
        // undefined. In "a\nb" the first round drops 2 bytes and the second 1.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

} // namespace

std::optional<std::string> SetupNameProblem(std::string_view name) {
    if (name.find_first_not_of(' ') == std::string_view::npos)
        return platform::Translate("Messages", "A set-up needs a name.");
    if (name.find('/') != std::string_view::npos)
        return platform::Translate("Messages", "A set-up name cannot hold a \"/\".");
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and count
    // as control characters.
    if (std::ranges::any_of(name,
                            [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; }))
        return platform::Translate(
            "Messages",
            "A set-up name cannot hold a line break, a tab or another control character.");
    if (name == "." || name == "..")
        return platform::Translate("Messages", "\".\" and \"..\" cannot name a set-up.");
    if (!IsUtf8(name))
        return platform::Translate("Messages", "A set-up name must be UTF-8 text.");
    if (name.size() > kLongestName)
        return Filled(platform::Translate("Messages",
                                          "That set-up name is too long: a name holds at "
                                          "most 255 bytes (%1 given)."),
                      {std::to_string(name.size())});
    return std::nullopt;
}

std::string SetupFolder(const SettingsFolder& folder, const std::string& name) {
    return name == kDefaultSetup ? folder.path : SetupsFolder(folder) + name + "/";
}

bool SetupExists(const SettingsFolder& folder, const std::string& name) {
    if (name == kDefaultSetup)
        return true;
    // The name is checked before it becomes part of a path: "..", or a name with a "/", could
    // point outside the setups folder.
    return !SetupNameProblem(name) &&
           platform::IsRegularFile(SetupFolder(folder, name), kSettingsFileName);
}

std::vector<std::string> ListSetups(const SettingsFolder& folder) {
    std::vector<std::string> names;
    for (const platform::FolderEntry& entry : platform::ListFolder(SetupsFolder(folder))
                                                  .value_or(std::vector<platform::FolderEntry>())) {
        // A folder of that name made by hand would shadow the default set-up.
        if (entry.folder && entry.name != kDefaultSetup && SetupExists(folder, entry.name))
            names.push_back(entry.name);
    }
    std::ranges::sort(names, Alphabetically);
    // Added after the sort, or a name such as "Alpha" would come before it.
    names.insert(names.begin(), kDefaultSetup);
    return names;
}

std::optional<std::string> LastUsedSetup(const SettingsFolder& folder) {
    const std::optional<std::string> text = platform::ReadRegularFile(folder.path, kStateFileName);
    if (!text)
        return std::nullopt;
    for (const std::string_view line : StateLines(*text)) {
        if (line.starts_with(kSetupKey))
            return std::string(line.substr(kSetupKey.size()));
    }
    return std::nullopt;
}

bool RememberSetup(const SettingsFolder& folder, const std::string& name) {
    // Other lines are kept in their order behind the new one: "a=1\nsetup=Old\nb=2" becomes
    // "setup=New\na=1\nb=2\n", the last line gaining a break.
    std::string kept;
    if (const std::optional<std::string> old =
            platform::ReadRegularFile(folder.path, kStateFileName)) {
        for (const std::string_view line : StateLines(*old)) {
            if (!line.starts_with(kSetupKey))
                kept += std::string(line) + "\n";
        }
    }
    // The folder may not exist yet, so it is made before the file is written into it.
    return platform::MakeFolders(folder.path) &&
           platform::ReplaceFile(folder.path + kStateFileName,
                                 std::string(kSetupKey) + name + "\n" + kept);
}

std::string StartingSetup(const SettingsFolder& folder) {
    const std::optional<std::string> last = LastUsedSetup(folder);
    return last && SetupExists(folder, *last) ? *last : kDefaultSetup;
}

bool RenameSetup(const SettingsFolder& folder, const std::string& from, const std::string& to) {
    std::string source = SetupFolder(folder, from);
    std::string target = SetupFolder(folder, to);
    source.pop_back();
    target.pop_back();
    return platform::RenameFileNoReplace(source, target);
}

bool DeleteSetup(const SettingsFolder& folder, const std::string& name) {
    const std::string setupFolder = SetupFolder(folder, name);
    if (!platform::DeleteFile(setupFolder + kSettingsFileName))
        return false;
    // Files of the user's own in it stay, and so does the folder then.
    const int saved = errno;
    platform::RemoveEmptyFolder(setupFolder);
    // A folder that stays is no failure, so errno is put back as it was before the attempt.
    errno = saved;
    return true;
}
