// Loading launcher.cfg against its floor, reading the same file whole and splitting it into
// lines: the default file, and a 1 MB file (the default entries over and over).
#include "bench_support.h"
#include "platform/system.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/settings_folder.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr size_t kLargeFile = 1 << 20;

// A settings folder for each size, made once for the whole run.
class SettingsFolders {
  public:
    SettingsFolders() {
        const std::string defaults = FormatSettings(DefaultSettings());
        std::string large;
        while (large.size() < kLargeFile)
            large += defaults;
        Write("default", defaults);
        Write("large", large);
    }
    std::string Folder(const std::string& name) const {
        return (dir_.path() / name).string() + '/';
    }

  private:
    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(dir_.path() / name);
        std::ofstream(dir_.path() / name / kSettingsFileName, std::ios::binary) << text;
    }
    bench::TempDir dir_{"zvl-bench-settings-"};
};

const SettingsFolders& Folders() {
    static const SettingsFolders folders;
    return folders;
}

const char* FolderName(int64_t large) {
    return large ? "large" : "default";
}

void BM_LoadSettings(benchmark::State& state) {
    const std::string folder = Folders().Folder(FolderName(state.range(0)));
    Settings settings;
    for (auto _ : state) {
        if (!LoadSettings(folder, settings))
            std::abort();
    }
}

// The floor: the same file read whole and cut into lines, nothing looked up or kept.
void BM_ReadAndSplitLines(benchmark::State& state) {
    const std::string folder = Folders().Folder(FolderName(state.range(0)));
    for (auto _ : state) {
        const std::optional<std::string> text =
            platform::ReadRegularFile(folder, kSettingsFileName);
        if (!text)
            std::abort();
        std::vector<std::string_view> lines;
        for (size_t at = 0; at < text->size();) {
            size_t end = text->find('\n', at);
            if (end == std::string::npos)
                end = text->size();
            lines.push_back(std::string_view(*text).substr(at, end - at));
            at = end + 1;
        }
        benchmark::DoNotOptimize(lines.data());
    }
}

} // namespace

BENCHMARK(BM_LoadSettings)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAndSplitLines)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
