// Draws the launcher's artwork: three 320x200 title pictures in 256 colours and the application
// icon in the usual sizes. Run by make_artwork.sh; the results are committed under res/art/.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QString>
#include <cmath>
#include <cstdio>

namespace {

struct Scene {
    const char* file;
    QColor skyTop, skyBottom, glow;
    // Painted in index order, so the first ridge is the farthest and later ones cover it.
    QColor ridges[3];
    QPointF orb;
    double orbRadius;
    bool stars;
    // Fixes both the star positions and the phase of the ridges, so changing it alters the
    // landscape even in a scene without stars.
    quint32 seed;
};

// A mountain ridge from summed sines, filled down to the bottom edge.
QPainterPath Ridge(double base, double height, double phase, int width, int bottom) {
    QPainterPath path(QPointF(0, bottom));
    for (int x = 0; x <= width; x += 2) {
        const double t = x / static_cast<double>(width);
        // The weights add up to 1, so y stays within height of base: 128 and 26 keep the ridge
        // between 102 and 154. Since y grows downwards, a positive sum raises the ridge.
        const double y = base - height * (0.55 * std::sin(t * 7.0 + phase) +
                                          0.30 * std::sin(t * 17.0 + phase * 2.1) +
                                          0.15 * std::sin(t * 41.0 + phase * 3.7));
        path.lineTo(x, y);
    }
    path.lineTo(width, bottom);
    path.closeSubpath();
    return path;
}

void DrawTitle(QPainter& p, int width) {
    QFont font("DejaVu Sans", 22, QFont::Black);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    QPainterPath text;
    text.addText(0, 0, font, "ZARN VELMIRE");
    const QRectF box = text.boundingRect();
    // Subtracting the box's left edge centres the visible letters: with a width of 200 and a left
    // edge of 2, the shift is 58 and the letters start at 60. The baseline lands at y 58.
    text.translate((width - box.width()) / 2 - box.left(), 58);

    // The stroke is centred on the letter edges and drawn first. The fill below then covers its
    // inner half, leaving a dark rim of 2.5 pixels, and also hides whatever brush the caller left
    // set.
    p.setPen(QPen(QColor(20, 10, 5), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text);
    QLinearGradient metal(0, 30, 0, 62);
    metal.setColorAt(0, QColor(255, 244, 200));
    metal.setColorAt(0.5, QColor(236, 178, 72));
    metal.setColorAt(1, QColor(150, 70, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawPath(text);

    QFont small("DejaVu Sans", 9, QFont::Bold);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(small);
    p.setPen(QColor(240, 230, 210));
    p.drawText(QRect(0, 64, width, 16), Qt::AlignHCenter, "LAUNCHER");
}

QImage TitlePicture(const Scene& s) {
    const int w = 320, h = 200;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, s.skyTop);
    sky.setColorAt(0.75, s.skyBottom);
    p.fillRect(image.rect(), sky);

    // A fixed seed gives the same stars on every run. Each star takes x, y and brightness from one
    // sequence, so adding or reordering draws moves the stars that follow.
    QRandomGenerator random(s.seed);
    if (s.stars) {
        for (int i = 0; i < 90; ++i) {
            // Stars stay in the upper two thirds, with y from 0 to 132; the ridges painted later
            // hide those behind them.
            const int x = random.bounded(w), y = random.bounded(h * 2 / 3);
            const int v = 150 + random.bounded(105);
            p.fillRect(x, y, 1, 1, QColor(v, v, v));
        }
    }

    QRadialGradient glow(s.orb, s.orbRadius * 3.2);
    glow.setColorAt(0, s.glow);
    // The same colour at zero alpha lets the glow fade into the sky at the rim of its circle.
    glow.setColorAt(1, QColor(s.glow.red(), s.glow.green(), s.glow.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(s.orb, s.orbRadius * 3.2, s.orbRadius * 3.2);
    p.setBrush(s.glow.lighter(130));
    p.drawEllipse(s.orb, s.orbRadius, s.orbRadius);

    const double bases[3] = {128, 150, 176};
    const double heights[3] = {26, 20, 14};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(s.ridges[i]);
        // Remainder comes before division: seed 1221 leaves 57, giving 5.7, and the three ridges
        // get phases 5.7, 7.6 and 9.5. The offset per ridge keeps their outlines from running
        // parallel.
        p.drawPath(Ridge(bases[i], heights[i], s.seed % 97 / 10.0 + i * 1.9, w, h));
    }
    DrawTitle(p, w);
    p.end();
    // 256 colours, as the title picture control expects.
    return image.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
}

QImage Icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out on a 64 by 64 grid, whatever the icon's size. At 16 pixels the
    // scale is 0.25, so the 2.5 border becomes about 0.6 pixels wide.
    p.scale(size / 64.0, size / 64.0);

    QLinearGradient back(0, 0, 0, 64);
    back.setColorAt(0, QColor(70, 40, 110));
    back.setColorAt(1, QColor(25, 12, 40));
    p.setPen(QPen(QColor(236, 178, 72), 2.5));
    p.setBrush(back);
    // Half the pen lies outside the rectangle, so the border reaches from 1.75 to 62.25 and is not
    // clipped by the grid's edge.
    p.drawRoundedRect(QRectF(3, 3, 58, 58), 12, 12);

    // A bold Z with a spark: the game's initial, lit like the title lettering.
    QPainterPath z;
    z.moveTo(15, 15);
    z.lineTo(49, 15);
    z.lineTo(49, 23);
    z.lineTo(27, 42);
    z.lineTo(49, 42);
    z.lineTo(49, 50);
    z.lineTo(15, 50);
    z.lineTo(15, 42);
    z.lineTo(37, 23);
    z.lineTo(15, 23);
    z.closeSubpath();
    QLinearGradient metal(0, 15, 0, 50);
    metal.setColorAt(0, QColor(255, 244, 200));
    metal.setColorAt(0.5, QColor(236, 178, 72));
    metal.setColorAt(1, QColor(170, 80, 25));
    p.setPen(QPen(QColor(20, 10, 5), 1.5));
    p.setBrush(metal);
    p.drawPath(z);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    // Fonts need the application object before any text is drawn. It also removes the options Qt
    // recognises from argc, which is why the count is checked afterwards.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_artwork OUTPUT_DIR\n");
        return 2;
    }
    // The folder must already exist, since saving an image does not create it.
    const QString out = QString::fromLocal8Bit(argv[1]) + "/";
    const Scene scenes[] = {
        {"title_122.png",
         QColor(40, 20, 70),
         QColor(240, 120, 60),
         QColor(255, 200, 120),
         {QColor(90, 40, 80), QColor(55, 25, 55), QColor(25, 12, 30)},
         QPointF(240, 120),
         14,
         false,
         1221},
        {"title_121.png",
         QColor(5, 10, 35),
         QColor(30, 70, 110),
         QColor(220, 235, 255),
         {QColor(30, 50, 80), QColor(18, 32, 55), QColor(8, 14, 28)},
         QPointF(70, 95),
         10,
         true,
         1212},
        {"title_120.png",
         QColor(25, 5, 5),
         QColor(150, 30, 15),
         QColor(255, 120, 40),
         {QColor(80, 20, 15), QColor(50, 12, 10), QColor(20, 6, 5)},
         QPointF(160, 150),
         18,
         true,
         1203},
    };
    // The &= operator does not short-circuit, so one failed save still lets the remaining pictures
    // be written, and the exit code becomes 1.
    bool ok = true;
    for (const Scene& scene : scenes)
        ok &= TitlePicture(scene).save(out + scene.file);
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        ok &= Icon(size).save(out + QString("icon_%1.png").arg(size));
    return ok ? 0 : 1;
}
