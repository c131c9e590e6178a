// The single map dialog's response-file box follows every change of the dialog: the cost of one
// key press in its extra commands' box, from the key to the box showing the new file, with the
// settings of the worked example. The keys alternate: a letter, then Backspace.
#include "bench_support.h"
#include "dialog_bench.h"
#include "dialogs/single_map_controls.h"
#include "dialogs/single_map_dialog.h"
#include "platform/ui/open_window.h"
#include "settings/settings.h"
#include "support/worked_example.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

platform::ui::OpenWindow* g_dialog = nullptr;

void Press(QWidget* target, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// The text field of the extra commands' box, found by the box's resource number.
QLineEdit* CommandLineEdit() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (auto* combo : window->findChildren<QComboBox*>()) {
            if (combo->property("rid").toInt() == single_map::kCommandLine)
                return combo->lineEdit();
        }
    }
    return nullptr;
}

void BM_PreviewPerKeyPress(benchmark::State& state) {
    QLineEdit* edit = CommandLineEdit();
    if (edit == nullptr)
        std::abort();
    edit->setFocus();
    edit->end(false);
    size_t presses = 0;
    for (auto _ : state) {
        if (presses++ % 2 == 0)
            Press(edit, Qt::Key_X, QStringLiteral("x"));
        else
            Press(edit, Qt::Key_Backspace, QString());
    }
    if (presses % 2 != 0)
        Press(edit, Qt::Key_Backspace, QString()); // as the next run starts
    if (g_dialog->Item(single_map::kResponseFile).Text().find("\n+color red\n") ==
        std::string::npos)
        std::abort(); // the box did not follow the keys
}

} // namespace

BENCHMARK(BM_PreviewPerKeyPress)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::AbortOnMessageBox();

    const bench::TempDir temp("zvl-bench-preview-");
    std::filesystem::create_directories(temp.path() / "zarn2");
    const std::filesystem::path iwad = temp.path() / "zarn2" / "zarn2.wad";
    std::ofstream(iwad, std::ios::binary) << "IWAD";
    Settings settings = DefaultSettings();
    test::UseWorkedExampleSettings(settings);
    settings.gamedir1 = iwad.string();

    CSingleMapDlg dialog(settings, nullptr);
    bench::RunBenchmarksInside(dialog,
                               [](platform::ui::OpenWindow& window) { g_dialog = &window; });
    return 0;
}
