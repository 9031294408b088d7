// Writes the compiled-in icon images as PNG files for the icon themes:
// iconpng <out dir> <name> makes <out dir>/hicolor/32x32/apps/<name>.png,
// hicolor/16x16/... and HighContrast/32x32/... (the two-colour image).
#include <QDir>
#include <QImage>
#include <cstdio>

namespace {
#include "desktop/icon16.xpm"
#include "desktop/icon32.xpm"
#include "desktop/icon32mono.xpm"
}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: iconpng <out dir> <name>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    struct Target {
        const char* const* xpm;
        const char* theme;
        const char* size;
        QImage::Format format;  // a palette as small as the image's colours
    };
    const Target targets[] = {
        {icon32, "hicolor", "32x32", QImage::Format_Indexed8},
        {icon16, "hicolor", "16x16", QImage::Format_Indexed8},
        {icon32mono, "HighContrast", "32x32", QImage::Format_Mono},
    };
    for (const Target& t : targets) {
        const QString dir =
            QStringLiteral("%1/%2/%3/apps").arg(out, QLatin1String(t.theme), QLatin1String(t.size));
        const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".png");
        const QImage image = QImage(t.xpm).convertToFormat(t.format, Qt::ThresholdDither);
        if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "iconpng: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
