/*
 * Settles what a demo plays back with. Chunk texts pass through as they are; without them the
 * footer's command line is parsed and its file names are split by the bare-name test.
 */
#include "demos/footer_playback.h"

#include <algorithm>

bool IsBareFileName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name[0] == '-' || name[0] == '+' ||
        name[0] == '@')
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative; the cast stops them from counting
        // as control characters.
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

LmpInfo PlaybackInfo(LmpInfo chunks, const std::optional<DemoFooter>& footer) {
    // Presence decides, not content: a chunk with an empty text still keeps the footer out.
    if (!footer || chunks.exe || chunks.iwad || chunks.pwads || chunks.comments)
        return chunks;
    if (footer->portname)
        chunks.exe = FooterEngineName(*footer->portname);
    if (!footer->cmdline)
        return chunks;
    const FooterCommandLine line = ParseFooterCommandLine(*footer->cmdline);
    // The recording machine's folders, its own or another system's, mean nothing here: the slots
    // are matched by file name.
    if (line.iwad)
        chunks.iwad = line.iwad->substr(line.iwad->find_last_of("/\\") + 1);
    std::vector<std::string> passed;
    for (const std::vector<std::string>* names : {&line.files, &line.patches}) {
        for (const std::string& name : *names)
            (IsBareFileName(name) ? passed : chunks.refusedFiles).push_back(name);
    }
    // With nothing passed, pwads stays absent rather than empty.
    if (!passed.empty())
        chunks.pwads = JoinCommandLineNames(passed);
    return chunks;
}
