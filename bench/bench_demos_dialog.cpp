// The demos dialog with a big folder: listing 10,000 demos and 200 subfolders into its list, and
// showing the summary of a selected demo, small or 1 GiB (sparse), in its info box.
#include "bench_support.h"
#include "demos/demos_dialog.h"
#include "demos/show_demo_info.h"
#include "platform/ui/open_window.h"
#include "settings/settings.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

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
BENCHMARK(BM_ShowSummary)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::AbortOnMessageBox();
    // The benchmarks run inside the real dialog, once it is open.
    platform::ui::SetModalHook([](platform::ui::OpenWindow& window) {
        g_dialog = window.form();
        benchmark::RunSpecifiedBenchmarks();
        window.Close();
    });
    const Settings settings = DefaultSettings();
    CDemosDlg dialog(settings, nullptr);
    dialog.DoModal();
    benchmark::Shutdown();
    return 0;
}
