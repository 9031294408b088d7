#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "desktop/Face.h"

namespace {

QtMessageHandler qtHandler = nullptr;

// While the application starts, a display that cannot be opened ends in
// Qt's abort after several lines about plugins; say it in one line instead.
void startupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr,
                     "mizunara9: cannot open a window on display '%s'; run it inside a "
                     "desktop session.\n",
                     display ? display : "");
        std::_Exit(1);
    }
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) return;
    if (qtHandler) {
        qtHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    qtHandler = qInstallMessageHandler(startupMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    desktop::prepareApplication();
    desktop::Face face;
    face.show();
    return QApplication::exec();
}
