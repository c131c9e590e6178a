// The demos dialog with a big folder: listing 10,000 demos and 200 subfolders into its list,
// showing the summary of a selected demo, small or 1 GiB (sparse), in its info box, and opening
// the dialog, until its list is drawn, on an empty game folder and on one of 100,000 demos and
// 3,000 subfolders, with the heap the open dialog holds.
#include "bench_support.h"
#include "demos/demos_dialog.h"
#include "demos/show_demo_info.h"
#include "dialog_bench.h"
#include "platform/ui/open_window.h"
#include "settings/settings.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>

namespace {

namespace fs = std::filesystem;

constexpr int kList = 1055;
constexpr int kLine = 1032;
constexpr int kInfo = 1029;

platform::ui::Form* g_dialog = nullptr;

struct Folder {
    Folder() {
        for (int i = 0; i < 10000; ++i)
            bench::WriteSparseDemo(dir() / ("demo" + std::to_string(i) + ".lmp"), 64);
        for (int i = 0; i < 200; ++i)
            fs::create_directory(dir() / ("folder" + std::to_string(i)));
        bench::WriteSparseDemo(dir() / "huge.lmp", uintmax_t{1} << 30);
    }
    const fs::path& dir() const { return temp.path(); }
    bench::TempDir temp{"zvl-bench-demos-"};
};

Folder& TheFolder() {
    static Folder folder;
    return folder;
}

// A game folder: the IWAD and, for a large one, empty demo files and subfolders.
struct GameFolder {
    GameFolder(int demos, int folders) {
        std::ofstream(dir() / "zarn2.wad") << "IWAD";
        for (int i = 0; i < demos; ++i)
            std::ofstream(dir() / ("demo" + std::to_string(i) + ".lmp"));
        for (int i = 0; i < folders; ++i)
            fs::create_directory(dir() / ("folder" + std::to_string(i)));
    }
    const fs::path& dir() const { return temp.path(); }
    bench::TempDir temp{"zvl-bench-game-"};
};

const GameFolder& TheGameFolder(bool large) {
    static const GameFolder empty(0, 0);
    static const GameFolder full(100'000, 3'000);
    return large ? full : empty;
}

size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// From the dialog's making until it is drawn whole (its list laid out), then closed.
void BM_OpenDialog(benchmark::State& state) {
    Settings settings = DefaultSettings();
    settings.gamedir = 0;
    settings.gamedir1 = (TheGameFolder(state.range(0) != 0).dir() / "zarn2.wad").string();
    size_t held = 0;
    for (auto _ : state) {
        const QWidgetList before = QApplication::topLevelWidgets();
        const size_t heapBefore = HeapInUse();
        platform::ui::SetModalHook([&](platform::ui::OpenWindow& window) {
            platform::ui::SetModalHook({});
            for (QWidget* shown : QApplication::topLevelWidgets()) {
                if (shown->isVisible() && !before.contains(shown))
                    benchmark::DoNotOptimize(shown->grab());
            }
            held = HeapInUse() - heapBefore;
            window.Close();
        });
        CDemosDlg dialog(settings, nullptr);
        dialog.DoModal();
    }
    state.counters["heldKiB"] = static_cast<double>(held) / 1024;
}

void BM_ListFolder(benchmark::State& state) {
    const std::string dir = TheFolder().dir().string() + "/";
    for (auto _ : state)
        FillFileList(*g_dialog, kList, kLine, dir, "*.lmp");
}

void BM_ShowSummary(benchmark::State& state) {
    const fs::path demo = TheFolder().dir() / (state.range(0) ? "huge.lmp" : "demo7.lmp");
    for (auto _ : state)
        benchmark::DoNotOptimize(ShowDemoInfo(demo.string(), *g_dialog, kInfo));
}

BENCHMARK(BM_ListFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDialog)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowSummary)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::AbortOnMessageBox();
    const Settings settings = DefaultSettings();
    CDemosDlg dialog(settings, nullptr);
    bench::RunBenchmarksInside(dialog,
                               [](platform::ui::OpenWindow& window) { g_dialog = window.form(); });
    return 0;
}
