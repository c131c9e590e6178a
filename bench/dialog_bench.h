// Benchmarks that run inside a real dialog, on Qt's offscreen platform.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/open_window.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace bench {

// Runs the benchmarks chosen on the command line once `dialog` is open, after `opened` has
// been given its window, then closes it.
inline void RunBenchmarksInside(platform::ui::Dialog& dialog,
                                std::function<void(platform::ui::OpenWindow&)> opened) {
    platform::ui::SetModalHook([&opened](platform::ui::OpenWindow& window) {
        opened(window);
        benchmark::RunSpecifiedBenchmarks();
        window.Close();
    });
    dialog.DoModal();
    benchmark::Shutdown();
}

} // namespace bench
