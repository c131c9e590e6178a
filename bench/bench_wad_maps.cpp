// Reading a WAD file's maps touches only its header and its lump directory: a 1 GiB IWAD (sparse,
// its directory at the end) takes about as long as an 8 KiB one with the same directory.
#include "bench_support.h"
#include "launch/wad_directory.h"
#include "support/wad_files.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Thirty-two maps of eleven lumps each, as a map's lumps sit in a real IWAD.
std::vector<std::string> Lumps() {
    std::vector<std::string> lumps;
    for (int n = 1; n <= 32; ++n) {
        lumps.push_back("MAP" + std::string(n < 10 ? "0" : "") + std::to_string(n));
        for (const char* lump : {"THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES", "SEGS", "SSECTORS",
                                 "NODES", "SECTORS", "REJECT", "BLOCKMAP"})
            lumps.push_back(lump);
    }
    return lumps;
}

// The files, made once for the whole run and removed at its end.
class Wads {
  public:
    const std::string& Path(int64_t size) {
        auto [it, added] = paths_.try_emplace(size);
        if (added) {
            it->second = (dir_.path() / ("iwad-" + std::to_string(size) + ".wad")).string();
            test::WriteSparseWad(it->second, "IWAD", Lumps(), static_cast<uint64_t>(size));
        }
        return it->second;
    }

  private:
    bench::TempDir dir_{"zvl-bench-wad-"};
    std::map<int64_t, std::string> paths_;
};

Wads& TheWads() {
    static Wads wads;
    return wads;
}

void BM_ReadWadMaps(benchmark::State& state) {
    const std::string& path = TheWads().Path(state.range(0));
    for (auto _ : state) {
        const std::optional<WadMaps> wad = ReadWadMaps(path);
        if (!wad || wad->maps.size() != 32)
            std::abort();
        benchmark::DoNotOptimize(wad);
    }
}

constexpr int64_t kKiB = 1 << 10;
constexpr int64_t kGiB = int64_t{1} << 30;

// The directory alone (352 entries) takes 5.5 KiB.
BENCHMARK(BM_ReadWadMaps)->Arg(8 * kKiB)->Arg(kGiB);

} // namespace

BENCHMARK_MAIN();
