// Reading the chunks, summarising and rewriting the chunks touch only the header and the
// trailers: a 1 GiB demo (sparse) takes about as long as a 1 KiB one.
#include "bench_support.h"
#include "demos/demo_summary.h"
#include "demos/extra_info.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

LmpInfo Record() {
    LmpInfo info;
    info.exe = "zarnv";
    info.iwad = "zarn2.wad";
    info.pwads = "maps/a.wad maps/b.wad patch.deh";
    info.comments = "A long co-op run through the second episode, with a close finish.";
    return info;
}

// A demo of `size` bytes: a version 1.9 header, nothing written in between (so a large one is
// sparse), the engine's end marker as its last byte, then the launcher's four chunks.
std::string MakeDemo(const fs::path& dir, uintmax_t size) {
    const std::string path = (dir / ("demo-" + std::to_string(size) + ".lmp")).string();
    bench::WriteSparseDemo(path, size - 1);
    std::ofstream(path, std::ios::binary | std::ios::app) << '\x80';
    platform::Messages messages;
    if (!LMP_WriteExtraInfo(Record(), path, messages))
        std::abort();
    return path;
}

// The demos, made once for the whole run and removed at its end.
class Demos {
  public:
    Demos() { bench::AbortOnMessageBox(); }
    const std::string& Path(int64_t size) {
        auto [it, added] = paths_.try_emplace(size);
        if (added)
            it->second = MakeDemo(dir_.path(), static_cast<uintmax_t>(size));
        return it->second;
    }

  private:
    bench::TempDir dir_{"zvl-bench-"};
    std::map<int64_t, std::string> paths_;
};

Demos& TheDemos() {
    static Demos demos;
    return demos;
}

void BM_ReadChunks(benchmark::State& state) {
    const std::string& path = TheDemos().Path(state.range(0));
    platform::Messages messages;
    for (auto _ : state)
        benchmark::DoNotOptimize(LMP_ReadExtraInfo(path, messages));
    if (!messages.empty())
        std::abort();
}

void BM_Summary(benchmark::State& state) {
    const std::string& path = TheDemos().Path(state.range(0));
    platform::Messages messages;
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildDemoSummary(path, messages));
    if (!messages.empty())
        std::abort();
}

void BM_RewriteChunks(benchmark::State& state) {
    const std::string& path = TheDemos().Path(state.range(0));
    const LmpInfo record = Record();
    platform::Messages messages;
    for (auto _ : state)
        benchmark::DoNotOptimize(LMP_WriteExtraInfo(record, path, messages));
    if (!messages.empty())
        std::abort();
}

constexpr int64_t kKiB = 1 << 10;
constexpr int64_t kGiB = int64_t{1} << 30;

BENCHMARK(BM_ReadChunks)->Arg(kKiB)->Arg(kGiB);
BENCHMARK(BM_Summary)->Arg(kKiB)->Arg(kGiB);
BENCHMARK(BM_RewriteChunks)->Arg(kKiB)->Arg(kGiB);

} // namespace

BENCHMARK_MAIN();
