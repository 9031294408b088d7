// Writes the icon images as PNG files for the icon themes:
// iconpng <out dir> <name> makes <out dir>/hicolor/<n>x<n>/apps/<name>.png
// and HighContrast/32x32/... (the two-colour image). 16 and 32 are the
// compiled-in pixel images; the larger sizes redraw the same picture from
// its shapes, so launchers and docks get sharp edges instead of big pixels.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>

namespace {
#include "desktop/icon16.xpm"
#include "desktop/icon32.xpm"
#include "desktop/icon32mono.xpm"

// The 32 x 32 picture as shapes, in its own pixel units: a 3 x 3 board
// with an acorn and an oak leaf on it. Colours are those of the image.
QImage drawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    const double s = size / 32.0;
    // The board's lines stay on whole pixels at every size.
    const auto at = [s](int unit) { return int(std::lround(unit * s)); };
    image.fill(QColor(0x00, 0x00, 0x00));
    QPainter p(&image);
    p.fillRect(QRect(QPoint(at(1), at(1)), QPoint(at(31) - 1, at(31) - 1)),
               QColor(0xC0, 0xC0, 0xFF));
    for (int row : {2, 12, 22})
        for (int col : {2, 12, 22})
            p.fillRect(QRect(QPoint(at(col), at(row)), QPoint(at(col + 8) - 1, at(row + 8) - 1)),
                       Qt::white);

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.scale(s, s);
    const auto fill = [&p](const QPainterPath& path, QColor colour) { p.fillPath(path, colour); };
    const auto ellipse = [](double cx, double cy, double rx, double ry) {
        QPainterPath path;
        path.addEllipse(QPointF(cx, cy), rx, ry);
        return path;
    };

    fill(ellipse(24, 7.4, 5, 2.5), QColor(0x00, 0x80, 0x00));  // leaf
    fill(ellipse(24, 6.6, 4, 1.3), QColor(0x00, 0xC0, 0x00));
    QPainterPath stem;
    stem.addPolygon(QPolygonF({{15, 6}, {17, 6}, {17, 8}, {18.5, 10}, {13.5, 10}, {15, 8}}));
    fill(stem, QColor(0x60, 0x30, 0x00));

    QPainterPath nut;
    nut.moveTo(9, 15);
    nut.lineTo(23, 15);
    nut.lineTo(23, 20.5);
    nut.cubicTo(23, 24.5, 19.5, 27, 16, 27);
    nut.cubicTo(12.5, 27, 9, 24.5, 9, 20.5);
    nut.closeSubpath();
    fill(nut, QColor(0xE0, 0xA0, 0x40));
    fill(nut.intersected(ellipse(18, 20.5, 3.7, 5.6)), QColor(0xC0, 0x80, 0x20));  // shade
    fill(ellipse(13.4, 17.9, 1.5, 2), QColor(0xFF, 0xE0, 0xA0));                   // shine

    const QPainterPath cap = ellipse(16, 12.6, 8, 3.6);
    fill(cap, QColor(0x80, 0x40, 0x00));
    fill(cap.intersected(ellipse(18.6, 13.1, 4, 2)), QColor(0x60, 0x30, 0x00));
    return image;
}
}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: iconpng <out dir> <name>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const auto save = [&](const QImage& image, const char* theme, int size) {
        const QString dir =
            QStringLiteral("%1/%2/%3x%3/apps").arg(out, QLatin1String(theme)).arg(size);
        const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".png");
        if (QDir().mkpath(dir) && image.save(file, "PNG")) return true;
        std::fprintf(stderr, "iconpng: cannot write %s\n", qPrintable(file));
        return false;
    };
    // A palette as small as the image's colours.
    const auto pixels = [](const char* const* xpm, QImage::Format format) {
        return QImage(xpm).convertToFormat(format, Qt::ThresholdDither);
    };
    bool ok = save(pixels(icon32, QImage::Format_Indexed8), "hicolor", 32) &&
              save(pixels(icon16, QImage::Format_Indexed8), "hicolor", 16) &&
              save(pixels(icon32mono, QImage::Format_Mono), "HighContrast", 32);
    for (int size : {48, 64, 128, 256}) ok = ok && save(drawIcon(size), "hicolor", size);
    return ok ? 0 : 1;
}
