// The main of the unit test programs: GoogleTest with a QCoreApplication, for the libraries
// that use no widget (an event loop for QProcess and timers, and no display or GUI
// application object at all).
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
