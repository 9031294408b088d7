#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "desktop/Face.h"
#include "desktop/Fonts.h"

namespace {

QtMessageHandler qtHandler = nullptr;
// What the platform plugins said while the application started.
QString platformReason;
bool noDisplay = false;

QString platformName() {
    const QByteArray name = qgetenv("QT_QPA_PLATFORM");
    return name.isEmpty() ? QStringLiteral("xcb") : QString::fromLocal8Bit(name);
}

// While the application starts, a platform that cannot start ends in Qt's
// abort after several lines; say it in one line instead: a display that
// cannot be opened plainly, any other failure with Qt's own reason.
void startupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool platform = context.category && std::strncmp(context.category, "qt.qpa", 6) == 0;
    if (platform) {
        if (std::strcmp(context.category, "qt.qpa.xcb") == 0 &&
            message.contains(QStringLiteral("could not connect to display")))
            noDisplay = true;
        if (platformReason.isEmpty()) platformReason = message.simplified();
    }
    if (type == QtFatalMsg) {
        if (noDisplay) {
            const char* display = std::getenv("DISPLAY");
            std::fprintf(stderr,
                         "mizunara9: cannot open a window on display '%s'; run it inside a "
                         "desktop session.\n",
                         display ? display : "");
        } else {
            // Qt's reason, then the list of platforms it offers.
            QString line = platformReason;
            const qsizetype available =
                message.indexOf(QStringLiteral("Available platform plugins"));
            if (available >= 0) line += QStringLiteral("; ") + message.mid(available).simplified();
            if (line.isEmpty()) line = message.simplified();
            std::fprintf(stderr, "mizunara9: the Qt platform '%s' cannot start: %s\n",
                         qPrintable(platformName()), qPrintable(line));
        }
        std::_Exit(1);
    }
    if (platform) return;
    if (qtHandler) {
        qtHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

// The game still starts without its fonts, in whatever face fontconfig
// finds; one line says which face is missing and where it comes from.
void reportMissingFonts() {
    QStringList missing;
    for (const desktop::MissingFace& m : desktop::missingFaces(desktop::installedFamilies()))
        missing << QStringLiteral("%1 (Debian package %2)").arg(m.face, m.package);
    if (!missing.isEmpty())
        std::fprintf(stderr, "mizunara9: font not installed: %s; text is drawn in another face.\n",
                     qPrintable(missing.join(QStringLiteral(", "))));
}

}  // namespace

int main(int argc, char* argv[]) {
    qtHandler = qInstallMessageHandler(startupMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "mizunara9: the Qt platform '%s' has no screen.\n",
                     qPrintable(platformName()));
        return 1;
    }
    // Qt 6 crashes drawing a text cursor on fewer colours.
    if (screen->depth() < 16) {
        std::fprintf(stderr,
                     "mizunara9: the display has %d bits per pixel; the game needs at least 16.\n",
                     screen->depth());
        return 1;
    }
    reportMissingFonts();
    desktop::prepareApplication();
    desktop::Face face;
    face.show();
    return QApplication::exec();
}
