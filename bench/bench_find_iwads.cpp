// The game setup dialog's Find over a folder of 1,000, 2,000 and 4,000 IWAD files, and over a
// folder of 200,000 files of which four are IWADs, each against its floor: the same files'
// first four bytes read once each in a plain loop, their names known.
#include "bench_support.h"
#include "dialog_bench.h"
#include "dialogs/game_setup_controls.h"
#include "dialogs/game_setup_dialog.h"
#include "platform/ui/open_window.h"
#include "settings/settings.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

platform::ui::OpenWindow* g_dialog = nullptr;

// A folder of `files` WAD headers, `iwads` of them IWADs spread evenly, the rest PWADs.
class WadFolder {
  public:
    WadFolder(int files, int iwads) {
        const int every = files / iwads;
        for (int i = 0; i < files; ++i) {
            const std::string path =
                (temp_.path() / ("game" + std::to_string(i) + ".wad")).string();
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            const char* header =
                i % every == 0 ? "IWAD\0\0\0\0\x0c\0\0\0" : "PWAD\0\0\0\0\x0c\0\0\0";
            if (fd < 0 || ::write(fd, header, 12) != 12 || ::close(fd) != 0)
                std::abort();
            paths_.push_back(path);
        }
    }
    std::string dir() const { return temp_.path().string(); }
    const std::vector<std::string>& paths() const { return paths_; }

  private:
    bench::TempDir temp_{"zvl-bench-find-"};
    std::vector<std::string> paths_;
};

// All files IWADs for 1k, 2k and 4k; 200k files hold four.
const WadFolder& Folder(int files) {
    static std::map<int, WadFolder> folders;
    auto it = folders.find(files);
    if (it == folders.end())
        it = folders.try_emplace(files, files, files > 100'000 ? 4 : files).first;
    return it->second;
}

// Find with every slot empty, as on a new set-up; it fills the four slots.
void BM_Find(benchmark::State& state) {
    const WadFolder& folder = Folder(static_cast<int>(state.range(0)));
    setenv("ZVL_IWAD_DIR", folder.dir().c_str(), 1);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 4; ++i)
            g_dialog->Item(game_setup::kFirstPathEdit + i).SetText("");
        state.ResumeTiming();
        g_dialog->Item(game_setup::kFindIwads).Click();
        if (g_dialog->Item(game_setup::kFirstPathEdit + 3).Text().empty())
            std::abort();
    }
}

// The floor: each file's first four bytes, read once.
void BM_ReadEachHeaderOnce(benchmark::State& state) {
    const WadFolder& folder = Folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int iwads = 0;
        for (const std::string& path : folder.paths()) {
            char magic[4];
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0 || ::read(fd, magic, 4) != 4)
                std::abort();
            ::close(fd);
            iwads += std::string_view(magic, 4) == "IWAD";
        }
        benchmark::DoNotOptimize(iwads);
    }
}

// Wall time: the search runs on a thread of its own while the window's thread waits for it.
BENCHMARK(BM_Find)
    ->ArgName("files")
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(200'000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadEachHeaderOnce)
    ->ArgName("files")
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(200'000)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::AbortOnMessageBox();
    // Only the benchmark's folder: the machine's own data folders are not looked in.
    const bench::TempDir data("zvl-bench-find-data-");
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    setenv("XDG_DATA_DIRS", data.path().c_str(), 1);
    Settings settings = DefaultSettings();
    CGameSetupDlg dialog(settings);
    bench::RunBenchmarksInside(dialog,
                               [](platform::ui::OpenWindow& window) { g_dialog = &window; });
    return 0;
}
