// Picking one file: the program picker takes only a file that can be run.
#include "dialogs/browse_for_file.h"
#include "support/scripted_user.h"
#include "support/test_support.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The scripted user picks one path per case, and the picker either returns it or returns nothing
// after one message. zarn2.wad is in the table twice: the program picker refuses it and the data
// file picker takes it, so the refusal depends on the picker and not on the file alone.
TEST(BrowseForFile, TheProgramPickerRefusesAFileThatCannotBeRun) {
    test::ScratchDir scratch;
    test::WriteFile(scratch.path() / "zarnvel", "#!/bin/sh\n");
    fs::permissions(scratch.path() / "zarnvel", fs::perms::owner_exec, fs::perm_options::add);
    test::WriteFile(scratch.path() / "zarn2.wad", "x");
    // A directory normally has execute permission, so this case shows that the permission alone is
    // not enough.
    fs::create_directory(scratch.path() / "sub");
    // The relative target is resolved from the link's own folder, so the link leads to the
    // runnable file.
    fs::create_symlink("zarnvel", scratch.path() / "link");
    struct Case {
        const char* name; // what the user chose
        bool program;     // the program picker, or the data file picker
        bool taken;
    } cases[] = {
        {"zarnvel", true, true}, {"link", true, true},     {"zarn2.wad", true, false},
        {"sub", true, false},    {"missing", true, false}, {"zarn2.wad", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string chosen = (scratch.path() / c.name).string();
        test::ScriptedUser user;
        user.PickFiles({chosen});
        test::MessageRecorder messages;
        const std::optional<std::string> result = BrowseForFile(
            nullptr, scratch.dir(), c.program ? kProgramFilter : kWadFilter, c.program);
        EXPECT_EQ(result, c.taken ? std::optional<std::string>(chosen) : std::nullopt);
        EXPECT_EQ(messages.Texts(),
                  c.taken ? std::vector<std::string>()
                          : std::vector<std::string>{
                                "This file is not a program that can be run:\r\n" + chosen});
        ASSERT_EQ(user.fileRequests.size(), 1u);
        EXPECT_EQ(user.fileRequests[0].executablesOnly, c.program);
    }
}

} // namespace
