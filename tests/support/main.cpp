/*
 * Runs all tests offscreen; the display has to be chosen before QApplication loads its platform.
 */
#include "tests/support/project_test.h"

#include <QApplication>

int main(int argc, char** argv)
{
    UseOffscreenDisplay();
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    QApplication::setApplicationName("Pelorin Studio");
    return RUN_ALL_TESTS();
}
