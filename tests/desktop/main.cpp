// The desktop tests need one QApplication for the whole run, so they bring
// their own main instead of gtest_main. Listing the tests makes none, so
// ctest can find them without a display.
#include <gtest/gtest.h>

#include <QApplication>

#include "desktop/Face.h"

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    desktop::prepareApplication();
    return RUN_ALL_TESTS();
}
