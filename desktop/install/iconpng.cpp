// Writes the icon images as PNG files for the icon themes:
// iconpng <out dir> <name> makes <out dir>/hicolor/<n>x<n>/apps/<name>.png
// and HighContrast/32x32/... (the two-colour image). 16 and 32 are the
// compiled-in pixel images; the larger sizes redraw the same picture from
// its shapes, so launchers and docks get sharp edges instead of big pixels.
// The two-colour image is drawn from the same shapes as outlines, since a
// dither of the colours is only noise at 32 pixels.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
#include "desktop/icon16.xpm"
#include "desktop/icon32.xpm"

constexpr double pi = 3.14159265358979323846;

QPainterPath ellipse(double cx, double cy, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

// The 32 x 32 picture's shapes in its own pixel units: an acorn on a 3 x 3
// board, with an oak leaf on a stalk from its stem.
struct Shapes {
    QPainterPath leaf, leafLight, vein;     // blade and stalk, the blade's inside, midrib
    QPainterPath outlineLeaf, outlineVein;  // the leaf for the two-colour image
    QPainterPath stem, nut, nutShade, shine, cap, capShade;
};

// An oak leaf's blade from its base to its tip: three rounded lobes a side
// with bays between them (none when lobeDepth is 0), widest towards the
// rounded tip. The two sides' lobes alternate.
QPainterPath oakLeaf(QPointF base, QPointF tip, double width, double lobeDepth) {
    const QPointF along = tip - base;
    const double length = std::hypot(along.x(), along.y());
    const QPointF across(along.y() / length, -along.x() / length);
    QPolygonF outline;
    const int steps = 240;  // fine enough to stay smooth at 256 px
    for (int i = 0; i <= 2 * steps; ++i) {
        const double side = i <= steps ? 1 : -1;
        const double u = double(i <= steps ? i : 2 * steps - i) / steps;
        const double lobe = std::sqrt(std::fabs(std::sin(pi * (3 * u + (side > 0 ? 0.1 : 0.45)))));
        const double half = width * std::pow(std::sin(pi * std::pow(u, 0.75)), 0.4) *
                            (1 - lobeDepth + lobeDepth * lobe);
        outline << base + along * u + across * (side * half);
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

Shapes shapes() {
    Shapes s;
    // The leaf where the 32 px image has it, over the cap's right shoulder,
    // rising to its tip; its stalk reaches into the stem, drawn over it.
    // Dark rim and midrib, lighter inside, as in that image.
    const QPointF base(19.0, 7.9), tip(29.1, 6.4);
    const QPainterPath blade = oakLeaf(base, tip, 2.35, 0.6);
    QPainterPath stalk;
    stalk.addPolygon(QPolygonF({{16.2, 7.5}, {19.6, 7.4}, {19.6, 8.6}, {16.2, 8.5}}));
    stalk.closeSubpath();
    s.leaf = blade.united(stalk);
    QPainterPathStroker rim;
    rim.setWidth(1.5);
    rim.setJoinStyle(Qt::RoundJoin);
    s.leafLight = blade.subtracted(rim.createStroke(blade));
    QPainterPathStroker rib;
    rib.setWidth(0.55);
    rib.setCapStyle(Qt::RoundCap);
    QPainterPath midrib;
    midrib.moveTo(base);
    midrib.lineTo(base + (tip - base) * 0.85);
    s.vein = rib.createStroke(midrib);
    // In two colours at 32 pixels lobes would be single-pixel noise: that
    // leaf is smooth, level and on whole pixels, its midrib running on from
    // the stalk.
    s.outlineLeaf = oakLeaf({19.2, 6.5}, {29.0, 6.5}, 2.8, 0);
    s.outlineVein.addRect(QRectF(16, 6.1, 10, 0.8));

    s.stem.addPolygon(QPolygonF({{15, 6}, {17, 6}, {17, 8}, {18.5, 10}, {13.5, 10}, {15, 8}}));
    s.stem.closeSubpath();

    s.nut.moveTo(9, 15);
    s.nut.lineTo(23, 15);
    s.nut.lineTo(23, 20.5);
    s.nut.cubicTo(23, 24.5, 19.5, 27, 16, 27);
    s.nut.cubicTo(12.5, 27, 9, 24.5, 9, 20.5);
    s.nut.closeSubpath();
    s.nutShade = s.nut.intersected(ellipse(18, 20.5, 3.7, 5.6));
    s.shine = ellipse(13.4, 17.9, 1.5, 2);

    s.cap = ellipse(16, 12.6, 8, 3.6);
    s.capShade = s.cap.intersected(ellipse(18.6, 13.1, 4, 2));
    return s;
}

// The 32 px picture redrawn at another size, in the image's colours.
QImage drawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    const double scale = size / 32.0;
    // The board's lines stay on whole pixels, each rounded from its nearer
    // edge so that the frame is as wide at the bottom and right as at the
    // top and left.
    const auto at = [scale, size](int unit) {
        if (2 * unit <= 32) return int(std::lround(unit * scale));
        return size - int(std::lround((32 - unit) * scale));
    };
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
    p.scale(scale, scale);
    const Shapes s = shapes();
    p.fillPath(s.leaf, QColor(0x00, 0x80, 0x00));
    p.fillPath(s.leafLight, QColor(0x00, 0xC0, 0x00));
    p.fillPath(s.vein, QColor(0x00, 0x80, 0x00));
    p.fillPath(s.stem, QColor(0x60, 0x30, 0x00));
    p.fillPath(s.nut, QColor(0xE0, 0xA0, 0x40));
    p.fillPath(s.nutShade, QColor(0xC0, 0x80, 0x20));
    p.fillPath(s.shine, QColor(0xFF, 0xE0, 0xA0));
    p.fillPath(s.cap, QColor(0x80, 0x40, 0x00));
    p.fillPath(s.capShade, QColor(0x60, 0x30, 0x00));
    return image;
}

// The 32 px picture in black and white, no dither: white blocks on the
// board's black lines, and the leaf, stem, nut and cap as white shapes
// outlined in black, with a white margin to part them from the lines.
QImage drawHighContrast() {
    constexpr int size = 32;
    using Mask = std::vector<bool>;
    // The pixels whose centres lie in a shape.
    const auto cover = [](const QPainterPath& path) {
        QImage image(size, size, QImage::Format_Grayscale8);
        image.fill(0);
        QPainter p(&image);
        p.fillPath(path, Qt::white);
        p.end();
        Mask mask(size * size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) mask[y * size + x] = qGray(image.pixel(x, y)) > 127;
        return mask;
    };
    const auto in = [](const Mask& mask, int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size && mask[y * size + x];
    };
    // Whether one of a pixel's neighbours (the four beside it, or all eight)
    // is in the mask, or is out of it.
    const auto near = [&in](const Mask& mask, int x, int y, bool diagonals, bool inside) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((diagonals || dx == 0 || dy == 0) && in(mask, x + dx, y + dy) == inside)
                    return true;
        return false;
    };

    QImage image(size, size, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(0xFF, 0xFF, 0xFF)});
    image.fill(0);
    for (int row : {2, 12, 22})
        for (int col : {2, 12, 22})
            for (int y = row; y < row + 8; ++y)
                for (int x = col; x < col + 8; ++x) image.setPixel(x, y, 1);

    const Shapes s = shapes();
    // Back to front, as in the colour picture.
    const std::vector<Mask> parts = {cover(s.outlineLeaf), cover(s.outlineVein), cover(s.stem),
                                     cover(s.nut), cover(s.cap)};
    Mask all(size * size);
    for (const Mask& part : parts)
        for (int i = 0; i < size * size; ++i) all[i] = all[i] || part[i];
    // The margin cuts the board's inner lines, two pixels wide, across
    // their whole width, so that they end square; the frame stays whole.
    const auto margin = [&](int x, int y) { return !in(all, x, y) && near(all, x, y, true, true); };
    const auto line = [](int v) { return v == 10 || v == 11 || v == 20 || v == 21; };
    for (int y = 2; y < size - 2; ++y)
        for (int x = 2; x < size - 2; ++x)
            if (margin(x, y) || (line(y) && margin(x, y ^ 1)) || (line(x) && margin(x ^ 1, y)))
                image.setPixel(x, y, 1);
    for (const Mask& part : parts)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (in(part, x, y)) image.setPixel(x, y, near(part, x, y, false, false) ? 0 : 1);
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
    const auto pixels = [](const char* const* xpm) {
        return QImage(xpm).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    };
    bool ok = save(pixels(icon32), "hicolor", 32) && save(pixels(icon16), "hicolor", 16) &&
              save(drawHighContrast(), "HighContrast", 32);
    for (int size : {48, 64, 128, 256}) ok = ok && save(drawIcon(size), "hicolor", size);
    return ok ? 0 : 1;
}
