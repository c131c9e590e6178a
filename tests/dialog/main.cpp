// Dialog tests run real widgets on Qt's offscreen platform unless a display is asked for.
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

QtMessageHandler g_standardHandler = nullptr;

// The offscreen platform says so each time a window is sized or raised; nothing a test needs
// to read.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains(QLatin1String("does not support propagateSizeHints")) &&
        !text.contains(QLatin1String("does not support raise()")))
        g_standardHandler(type, context, text);
}

// A home of the run's own: what the toolkit keeps (the file dialog's last folder) and what a
// test forgets to point elsewhere never reach the user's own folders.
class PrivateHome {
  public:
    PrivateHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zvl-dialog-home-XXXXXX");
        if (!mkdtemp(pattern.data()))
            return;
        path_ = pattern;
        setenv("HOME", path_.c_str(), 1);
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            unsetenv(name);
    }
    ~PrivateHome() {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }

  private:
    std::filesystem::path path_;
};

} // namespace

int main(int argc, char** argv) {
    const PrivateHome home;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    g_standardHandler = qInstallMessageHandler(QuietOffscreenNotes);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
