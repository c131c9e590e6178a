// The launcher's cold start until its main window is shown, and its peak memory, against the
// floor: the same window built in code with plain Qt (bench/main_window_floor.cpp). For
// reference, the same floor written without its two start-up measures (--plain), and a bare Qt
// program that shows one empty dialog. Every run starts a new process on the X server named by
// DISPLAY (bench/startup_bench.sh gives it a private Xvfb) and ends it with Escape.
//
// Shown: the server's MapNotify for the window with the expected title. We listen on the root
// window for its children being mapped, so the moment is the server's own event, not a poll.
// Peak memory: the process's maximum resident set size, from wait4 once it has ended.
//
// usage: bench_startup LAUNCHER FLOOR BARE_DIALOG [EARLIER_LAUNCHER] [benchmark flags]
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Time for the shown window to be painted before it is asked to quit.
constexpr auto kSettle = 300ms;
constexpr auto kShowLimit = 30s;
constexpr double kTimeTarget = 1.05;
constexpr double kMemoryTarget = 1.05;

// The settings of a player who has set the launcher up: it opens straight on its main window.
constexpr const char* kSettings = "programpath\t\t\"/games/zarn2/zarnv\"\n"
                                  "gamedir1\t\t\"/games/zarn2/zarn2.wad\"\n"
                                  "titlepic\t\t1\n";

struct Program {
    std::string name;
    std::vector<std::string> argv;
    std::string title;
    bool needsSettings;
};

struct Sample {
    double seconds; // from just before the process is spawned until its window is mapped
    double peakBytes;
};

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "bench_startup: %s\n", message.c_str());
    std::exit(1);
}

class XServer {
  public:
    XServer() {
        int screenNumber = 0;
        conn_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(conn_))
            Fail("cannot connect to the X server named by DISPLAY");
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(conn_));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screen);
        root_ = screen.data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
        netWmName_ = InternAtom("_NET_WM_NAME");
        utf8String_ = InternAtom("UTF8_STRING");
        escape_ = KeycodeOf(0xff1b); // XK_Escape
        xcb_flush(conn_);
    }
    ~XServer() { xcb_disconnect(conn_); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Waits until the server has handled everything asked of it so far, the teardown of the
    // program of the run before included, so that it does not fall on the next run's start.
    void Sync() {
        std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
    }

    // Forgets what earlier runs left in the queue.
    void Drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(conn_))
            std::free(event);
    }

    // The window titled `title` once it is mapped, and when that was; nothing if the process
    // ends or the deadline passes first.
    std::optional<std::pair<xcb_window_t, Clock::time_point>>
    WaitForMap(const std::string& title, pid_t pid, Clock::time_point deadline) {
        while (Clock::now() < deadline && Running(pid)) {
            xcb_generic_event_t* event = xcb_poll_for_event(conn_);
            if (!event) {
                if (xcb_connection_has_error(conn_))
                    Fail("lost the X server");
                pollfd fd{xcb_get_file_descriptor(conn_), POLLIN, 0};
                poll(&fd, 1, 50);
                continue;
            }
            const auto when = Clock::now();
            std::optional<xcb_window_t> mapped;
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                mapped = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            std::free(event);
            if (mapped && Title(*mapped) == title)
                return std::pair(*mapped, when);
        }
        return std::nullopt;
    }

    // A key press as xdotool sends one to a window.
    void PressEscape(xcb_window_t window) {
        xcb_key_press_event_t key{};
        static_assert(sizeof key == 32, "X events are 32 bytes");
        key.detail = escape_;
        key.time = XCB_CURRENT_TIME;
        key.root = root_;
        key.event = window;
        key.same_screen = 1;
        key.response_type = XCB_KEY_PRESS;
        xcb_send_event(conn_, 0, window, XCB_EVENT_MASK_KEY_PRESS, reinterpret_cast<char*>(&key));
        key.response_type = XCB_KEY_RELEASE;
        xcb_send_event(conn_, 0, window, XCB_EVENT_MASK_KEY_RELEASE, reinterpret_cast<char*>(&key));
        xcb_flush(conn_);
    }

  private:
    static bool Running(pid_t pid) {
        siginfo_t info{};
        return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == 0;
    }

    xcb_atom_t InternAtom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            conn_, xcb_intern_atom(conn_, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        if (!reply)
            Fail(std::string("no atom ") + name);
        const xcb_atom_t atom = reply->atom;
        std::free(reply);
        return atom;
    }

    xcb_keycode_t KeycodeOf(xcb_keysym_t keysym) {
        const xcb_setup_t* setup = xcb_get_setup(conn_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
            conn_, xcb_get_keyboard_mapping(conn_, setup->min_keycode, static_cast<uint8_t>(count)),
            nullptr);
        if (!reply)
            Fail("no keyboard mapping");
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
        const int perKey = reply->keysyms_per_keycode;
        std::optional<xcb_keycode_t> found;
        for (int i = 0; i < count * perKey && !found; ++i)
            if (syms[i] == keysym)
                found = static_cast<xcb_keycode_t>(setup->min_keycode + i / perKey);
        std::free(reply);
        if (!found)
            Fail("no key for Escape");
        return *found;
    }

    std::string Property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            conn_, xcb_get_property(conn_, 0, window, name, type, 0, 1024), nullptr);
        if (!reply)
            return {};
        std::string value(static_cast<const char*>(xcb_get_property_value(reply)),
                          static_cast<size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
        return value;
    }

    std::string Title(xcb_window_t window) {
        std::string title = Property(window, netWmName_, utf8String_);
        if (title.empty())
            title = Property(window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY);
        return title;
    }

    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t netWmName_ = 0;
    xcb_atom_t utf8String_ = 0;
    xcb_keycode_t escape_ = 0;
};

// The folder the programs start in (the launcher keeps launcher.cfg there); gone at the end.
class RunFolder {
  public:
    RunFolder() {
        std::string pattern = (fs::temp_directory_path() / "zvl-startbench.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            Fail("cannot make a run folder: " + std::string(std::strerror(errno)));
        path_ = pattern;
        fs::current_path(path_);
    }
    ~RunFolder() {
        std::error_code ignored;
        fs::current_path(fs::temp_directory_path(), ignored);
        fs::remove_all(path_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

  private:
    fs::path path_;
};

void EndProcess(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The same start every run (the quit before saved another title picture's turn). Written
// through to the disk before the clock starts: the file system's work for it would otherwise
// fall on the launcher's start alone, which the floor's starts never follow.
void ResetSettings() {
    const int fd = open("launcher.cfg", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 ||
        write(fd, kSettings, std::strlen(kSettings)) !=
            static_cast<ssize_t>(std::strlen(kSettings)) ||
        fsync(fd) != 0 || close(fd) != 0)
        Fail(std::string("cannot write launcher.cfg: ") + std::strerror(errno));
}

// One start: spawn, wait for the window, let it paint, press Escape, collect the peak memory.
Sample Measure(XServer& x, const Program& program) {
    if (program.needsSettings)
        ResetSettings();
    x.Sync();
    x.Drain();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = fs::absolute(program.name + ".log").string();
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> words = program.argv;
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        Fail("cannot start " + words[0] + ": " + std::strerror(spawned));
    const auto shown = x.WaitForMap(program.title, pid, start + kShowLimit);
    if (!shown) {
        EndProcess(pid);
        Fail(program.name + " showed no window \"" + program.title + "\" (see " + log + ")");
    }
    std::this_thread::sleep_for(kSettle);

    int status = 0;
    rusage usage{};
    pid_t ended = 0;
    // A key can be lost while the window is still settling; a user would press again.
    for (int press = 0; press < 10 && ended == 0; ++press) {
        x.PressEscape(shown->first);
        for (int i = 0; i < 50 && ended == 0; ++i) {
            ended = wait4(pid, &status, WNOHANG, &usage);
            if (ended == 0)
                std::this_thread::sleep_for(10ms);
        }
    }
    if (ended != pid) {
        EndProcess(pid);
        Fail(program.name + " did not end on Escape");
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(program.name + " ended with status " + std::to_string(status) + " (see " + log + ")");
    return {std::chrono::duration<double>(shown->second - start).count(),
            static_cast<double>(usage.ru_maxrss) * 1024.0};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median of each field.
Sample MediansOf(const std::vector<Sample>& samples) {
    std::vector<double> times, peaks;
    for (const Sample& sample : samples) {
        times.push_back(sample.seconds);
        peaks.push_back(sample.peakBytes);
    }
    return {Median(times), Median(peaks)};
}

// The median of the ratios of the i-th runs of two programs. The runs are interleaved at random,
// so each program's i-th run falls at about the same time of the whole: what the machine does
// from minute to minute (a virtual machine's host above all) falls on both runs of a pair, and
// drops out of their ratio, which a ratio of two medians keeps.
double MedianPairedRatio(const std::vector<Sample>& over, const std::vector<Sample>& under,
                         double Sample::*field) {
    std::vector<double> ratios;
    for (size_t i = 0; i < std::min(over.size(), under.size()); ++i)
        ratios.push_back(over[i].*field / under[i].*field);
    return Median(ratios);
}

void PrintRatio(const char* what, double ratio, double target) {
    std::printf("  %-6s %.2fx (target %.2fx): %s\n", what, ratio, target,
                ratio <= target ? "met" : "MISSED");
}

void StartUntilShown(benchmark::State& state, XServer& x, const Program& program,
                     std::vector<Sample>& samples) {
    for (auto _ : state) {
        const Sample sample = Measure(x, program);
        state.SetIterationTime(sample.seconds);
        state.counters["peak_rss"] = benchmark::Counter(
            sample.peakBytes, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
        samples.push_back(sample);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_startup LAUNCHER FLOOR BARE_DIALOG [EARLIER_LAUNCHER] "
                             "[benchmark flags]\n");
        return 2;
    }
    const std::string launcherPath = fs::absolute(argv[1]).string();
    const std::string floorPath = fs::absolute(argv[2]).string();
    const std::string barePath = fs::absolute(argv[3]).string();
    const std::string title = "Zarn Velmire Launcher";
    std::vector<Program> programs = {
        {"bare_dialog", {barePath}, "Bare dialog", false},
        {"floor_plain_qt", {floorPath, "--plain"}, title, false},
        {"floor", {floorPath}, title, false},
        {"launcher", {launcherPath}, title, true},
    };
    // Another build of the launcher, measured in the same runs: what a change gained.
    int firstFlag = 4;
    if (argc > 4 && std::strncmp(argv[4], "--", 2) != 0) {
        programs.push_back({"earlier_launcher", {fs::absolute(argv[4]).string()}, title, true});
        firstFlag = 5;
    }
    // Many interleaved runs, so that whatever else the machine does falls on both alike; flags
    // given on the command line come later and win.
    std::vector<char*> args = {argv[0]};
    std::string defaults[] = {"--benchmark_repetitions=60",
                              "--benchmark_enable_random_interleaving=true",
                              "--benchmark_report_aggregates_only=true"};
    for (std::string& flag : defaults)
        args.push_back(flag.data());
    args.insert(args.end(), argv + firstFlag, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());

    XServer x;
    RunFolder folder;
    for (const Program& program : programs)
        Measure(x, program); // the first start of each fills the file cache; not counted

    std::map<std::string, std::vector<Sample>> samples;
    for (const Program& program : programs) {
        benchmark::RegisterBenchmark(("StartUntilShown/" + program.name).c_str(), StartUntilShown,
                                     std::ref(x), std::cref(program),
                                     std::ref(samples[program.name]))
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::map<std::string, Sample> medians;
    for (const auto& [name, list] : samples)
        if (list.empty())
            return 0; // a filter left it out: nothing to compare
    std::printf("\nMedians of %zu runs each        start until shown   peak memory\n",
                samples["launcher"].size());
    for (const Program& program : programs) {
        const Sample m = medians[program.name] = MediansOf(samples[program.name]);
        std::printf("  %-28s %11.1f ms %12.1f MiB\n", program.name.c_str(), m.seconds * 1e3,
                    m.peakBytes / (1024.0 * 1024.0));
    }
    const Sample& floor = medians["floor"];
    const Sample& launcher = medians["launcher"];
    std::printf("Launcher against the same window built in code (median of paired runs):\n");
    PrintRatio("time", MedianPairedRatio(samples["launcher"], samples["floor"], &Sample::seconds),
               kTimeTarget);
    PrintRatio("memory",
               MedianPairedRatio(samples["launcher"], samples["floor"], &Sample::peakBytes),
               kMemoryTarget);
    std::printf("  (ratio of the medians above: time %.2fx, memory %.2fx)\n",
                launcher.seconds / floor.seconds, launcher.peakBytes / floor.peakBytes);
    const Sample& empty = medians["bare_dialog"];
    std::printf("For reference, against the empty dialog: time %.2fx, memory %.2fx\n",
                launcher.seconds / empty.seconds, launcher.peakBytes / empty.peakBytes);
    if (const auto earlier = medians.find("earlier_launcher"); earlier != medians.end())
        std::printf("Launcher against the earlier launcher: time %.2fx, memory %.2fx\n",
                    launcher.seconds / earlier->second.seconds,
                    launcher.peakBytes / earlier->second.peakBytes);
    return 0;
}
