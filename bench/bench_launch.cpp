// What Launch adds around the engine's own run: from the call to the engine's first instruction,
// and from the engine's exit to the call returning, against starting the same program directly
// with posix_spawn + waitpid. RunProgramAndWait alone (the local event loop, no response file)
// splits the difference between the process layer and Launch's own work. The whole way from the
// user's Enter on the main window's Launch button is measured against its floor, Enter on a
// plain Qt push button whose click calls posix_spawn + waitpid. The stand-in engine stamps both
// moments on the same monotonic clock; the ways take turns, so a busy machine weighs on each
// alike. They all run with the launcher's main window open as a modal dialog, as a launch from
// it does, so the wait's greying and giving back of the window is in the figures.
//
// A plain timing program rather than Google Benchmark: each run yields two intervals, and the
// figures wanted are their medians over single runs, not a mean per repetition.
//
// Usage: bench_launch [runs]   (default 300 of each way, after 10 of each to warm up)
#include "app/launcher_dialog.h"
#include "app/main_dialog_controls.h"
#include "bench_support.h"
#include "launch/launch.h"
#include "platform/process.h"
#include "platform/ui/dialog.h"
#include "platform/ui/open_window.h"
#include "settings/settings.h"
#include "settings/settings_file.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kEngine = STAMP_ENGINE_PATH;
constexpr const char* kResponse = "@zarnargs.tmp";

int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "bench_launch: %s\n", what);
    std::exit(1);
}

void StartDirectly() {
    std::string program = kEngine;
    std::string response = kResponse;
    char* argv[] = {program.data(), response.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        Fail("posix_spawn failed");
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail("the engine failed");
}

void StartByProcessLayer() {
    const platform::ProgramRun run = platform::RunProgramAndWait(kEngine, {kResponse});
    if (!run.started || run.exitCode != 0)
        Fail("the engine failed");
}

// The floor of a launch from a window: a plain Qt dialog whose default push button starts the
// engine with posix_spawn + waitpid when Enter is pressed on it.
QPushButton* g_floorButton = nullptr;
platform::ui::OpenWindow* g_mainWindow = nullptr;

void PressEnter(QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void EnterOnPlainButton() {
    PressEnter(g_floorButton);
}

void EnterOnLaunchButton() {
    g_mainWindow->Item(main_dialog::kLaunch).SetFocus();
    g_mainWindow->PressKey(platform::ui::OpenWindow::Key::Return);
}

struct Way {
    Way(const char* name, std::function<void()> start) : name(name), start(std::move(start)) {}

    const char* name;
    std::function<void()> start;
    std::vector<int64_t> toFirst;   // call -> engine's first instruction
    std::vector<int64_t> afterExit; // engine's last instruction -> call returned
    std::vector<int64_t> both;
};

// One run of the engine, timed against the engine's own stamps.
void Measure(Way& way, const fs::path& stampFile) {
    fs::remove(stampFile);
    const int64_t before = Now();
    way.start();
    const int64_t after = Now();
    int64_t stamps[2] = {};
    std::ifstream file(stampFile, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(stamps), sizeof stamps))
        Fail("the engine left no stamps");
    if (stamps[0] < before || stamps[1] < stamps[0] || after < stamps[1])
        Fail("the engine's stamps are out of order");
    way.toFirst.push_back(stamps[0] - before);
    way.afterExit.push_back(after - stamps[1]);
    way.both.push_back(way.toFirst.back() + way.afterExit.back());
}

// The value at `fraction` of the sorted samples (nearest rank).
double Micro(std::vector<int64_t> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return static_cast<double>(values[rank]) / 1000.0;
}

void Print(const std::array<Way, 5>& ways, int runs) {
    std::printf("Stand-in engine started %d times each way, in turns. Median (90th percentile), "
                "microseconds:\n",
                runs);
    std::printf("%-28s %20s %20s %20s %8s\n", "", "call -> first instr.", "exit -> return", "both",
                "added");
    const double direct = Micro(ways[0].both, 0.5);
    for (const Way& way : ways) {
        std::printf("%-28s", way.name);
        for (const auto* interval : {&way.toFirst, &way.afterExit, &way.both})
            std::printf(" %9.1f (%8.1f)", Micro(*interval, 0.5), Micro(*interval, 0.9));
        std::printf(" %8.1f\n", Micro(way.both, 0.5) - direct);
    }
    std::printf("Enter on Launch -> first instruction: %.1f us over the plain button's %.1f us\n",
                Micro(ways[4].toFirst, 0.5) - Micro(ways[3].toFirst, 0.5),
                Micro(ways[3].toFirst, 0.5));
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 300;
    if (runs < 1)
        Fail("the number of runs must be at least 1");
    bench::AbortOnMessageBox();

    const bench::TempDir temp("zvl-bench-launch-");
    const fs::path& dir = temp.path();
    fs::create_directories(dir / "game");
    const fs::path iwad = dir / "game" / "zarn2.wad";
    std::ofstream(iwad, std::ios::binary) << "IWAD";
    const fs::path stampFile = dir / "stamps";
    setenv("ZVL_STAMP_FILE", stampFile.c_str(), 1);

    // The main window reads its settings as it opens: these, from a settings folder of its own.
    Settings settings = DefaultSettings();
    settings.gamedir = 0;
    settings.gamedir1 = iwad.string();
    settings.programpath = kEngine;
    const SettingsFolder settingsFolder{(dir / "settings").string() + "/", false};
    SaveSettings(settingsFolder.path, settings);
    const auto StartByLaunch = [&settings] {
        Launch(settings, nullptr, LaunchMode::Plain, platform::ShowMessage);
    };

    QDialog floorDialog;
    g_floorButton = new QPushButton(QStringLiteral("Launch"), &floorDialog);
    g_floorButton->setDefault(true);
    QObject::connect(g_floorButton, &QPushButton::clicked, [] { StartDirectly(); });
    floorDialog.show();

    // Launch makes the game directory current and writes zarnargs.tmp there: the other ways
    // start the engine in the same place with the same file.
    std::array<Way, 5> ways = {
        Way{"posix_spawn + waitpid", StartDirectly}, Way{"RunProgramAndWait", StartByProcessLayer},
        Way{"Launch", StartByLaunch}, Way{"Enter on a Qt button", EnterOnPlainButton},
        Way{"Enter on Launch", EnterOnLaunchButton}};
    const auto round = [&](int first) {
        for (size_t i = 0; i < ways.size(); ++i)
            Measure(ways[(static_cast<size_t>(first) + i) % ways.size()], stampFile);
    };
    platform::ui::SetModalHook([&](platform::ui::OpenWindow& mainWindow) {
        platform::ui::SetModalHook({});
        g_mainWindow = &mainWindow;
        StartByLaunch();
        for (int i = 0; i < 10; ++i)
            round(i);
        for (Way& way : ways)
            way = Way(way.name, way.start);
        for (int i = 0; i < runs; ++i)
            round(i); // each way goes first in every third round
        mainWindow.Close();
    });
    CLauncherDlg mainWindow(settingsFolder, settings, false);
    if (mainWindow.DoModal() < 0 || ways[0].both.empty())
        Fail("the main window did not open");
    Print(ways, runs);
    return 0;
}
