// The main of the GUI test programs: GoogleTest with the programs' application object, so
// that the tests can create real widgets (offscreen unless a display is asked for).
#include "app/TApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication app(argc, argv);
    // Tests change the environment (HOME, the XDG folders), which the session bus's thread
    // reads as it connects.
    app.waitForSessionBus();
    return RUN_ALL_TESTS();
}
