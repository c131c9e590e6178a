// The floor for the launcher's start: its main window built in code with plain Qt, with the same
// controls, title picture, icon, status text, tooltips and layout, and nothing else: no
// settings, no templates, no control numbers. Escape ends it, as it ends the launcher.
//
// It starts as fast as the launcher knows how, so that the comparison shows what the
// launcher's own structure costs: fontconfig reads its configuration on another core while Qt
// connects to the display, and the pictures are decoded with libpng (a QImageReader first lists
// every image-format plugin installed). With --plain it does neither, as a program written
// without those two would.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QVBoxLayout>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <png.h>
#include <thread>

namespace {

bool plain = false;

QPixmap DecodePng(const QString& path) {
    if (plain)
        return QPixmap(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.constData(), bytes.size()))
        return {};
    const bool opaque = (png.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height),
                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (!png_image_finish_read(&png, nullptr, image.bits(), static_cast<int>(image.bytesPerLine()),
                               nullptr))
        return {};
    return QPixmap::fromImage(std::move(image));
}

QPushButton* Button(QVBoxLayout* column, const char* text, const char* toolTip) {
    auto* button = new QPushButton(QString::fromLatin1(text));
    button->setAutoDefault(false);
    if (toolTip)
        button->setToolTip(QString::fromLatin1(toolTip));
    column->addWidget(button);
    return button;
}

} // namespace

int main(int argc, char** argv) {
    plain = argc > 1 && std::strcmp(argv[1], "--plain") == 0;
    std::thread fonts;
    if (!plain)
        fonts = std::thread([] { FcInit(); });
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarn Velmire Launcher"));
    QApplication::setDesktopFileName(QStringLiteral("org.zarnvelmire.launcher"));
    if (fonts.joinable())
        fonts.join();
    QDialog window;
    window.setWindowTitle(QStringLiteral("Zarn Velmire Launcher"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addPixmap(DecodePng(QStringLiteral(":/icon/108/%1.png").arg(size)));
    window.setWindowIcon(icon);

    auto* layout = new QHBoxLayout(&window);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* info = new QVBoxLayout;
    layout->addLayout(info);
    auto* picture = new QLabel;
    picture->setFixedSize(322, 202);
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(DecodePng(QStringLiteral(":/bitmap/121")));
    info->addWidget(picture);
    auto* version = new QLabel(QStringLiteral("v1.2"));
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    info->addWidget(version);
    auto* status = new QPlainTextEdit;
    status->setReadOnly(true);
    status->setFocusPolicy(Qt::ClickFocus);
    status->setTabChangesFocus(true);
    status->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    status->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    status->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    status->setMinimumHeight(64);
    status->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    status->setPlainText(QStringLiteral("IWAD: zarn2.wad\nRenderer: Software"));
    status->setToolTip(QStringLiteral("Shows some of the Current Settings"));
    info->addWidget(status, 1);
    // The set-up row: its name, the list of set-ups and the three buttons beside it.
    auto* setupRow = new QHBoxLayout;
    info->addLayout(setupRow);
    auto* setupLabel = new QLabel(QStringLiteral("Set-&up:"));
    auto* setups = new QComboBox;
    setups->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setups->addItem(QStringLiteral("Default"));
    setupLabel->setBuddy(setups);
    setupRow->addWidget(setupLabel);
    setupRow->addWidget(setups, 1);
    auto* setupButtons = new QHBoxLayout;
    info->addLayout(setupButtons);
    setupButtons->addStretch();
    for (const char* text : {"Save as...", "Rename...", "Delete"}) {
        auto* button = new QPushButton(QString::fromLatin1(text));
        button->setAutoDefault(false);
        button->setEnabled(text[0] == 'S');
        setupButtons->addWidget(button);
    }

    auto* column = new QVBoxLayout;
    layout->addLayout(column);
    Button(column, "Launch", "Start Zarn Velmire")->setDefault(true);
    Button(column, "Multiplayer...", "Start a Multi Player game");
    Button(column, "Single map...", "Start a Single map game");
    Button(column, "Game Mode...", "Select Game Mode and Game Options");
    Button(column, "Demos...", "Playback, Edit and Delete Demos");
    Button(column, "Setup...", "Choose Display Mode, Joystick, and Advanced Options");
    Button(column, "Help...", "Help, and Miscellaneous Options");
    column->addStretch();
    QObject::connect(Button(column, "Quit", nullptr), &QPushButton::clicked, &window,
                     &QDialog::reject);
    return window.exec() == QDialog::Rejected ? 0 : 1;
}
