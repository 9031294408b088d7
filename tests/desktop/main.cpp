// The desktop tests need one QApplication for the whole run, so they bring
// their own main instead of gtest_main.
#include <QApplication>
#include <gtest/gtest.h>

#include "desktop/Face.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    desktop::prepareApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
