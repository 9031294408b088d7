#include <QApplication>

#include "desktop/Face.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    desktop::prepareApplication();
    desktop::Face face;
    face.show();
    return QApplication::exec();
}
