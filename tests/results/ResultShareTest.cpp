#include "ResultProcessFixture.h"

#include <gtest/gtest.h>

TEST(ResultShareTest, ThirtyWritersAtOnceThroughTwoClientsLoseNothing) {
    const ShareFolders folders;
    if (folders.missing()) {
        return;
    }
    // Thirty computers, each its own student. One student's thirty programs on one computer
    // (tested on a local folder) are left out here: 30 processes creating and removing one
    // lock name at once through smbnetfs have left it hung in an open for minutes.
    checkThirtyAtOnce(folders, false);
}

TEST(ResultShareTest, WritersKilledAtRandomLeaveWholeRecordsAndTheNextRunRepairs) {
    const ShareFolders folders;
    if (folders.missing()) {
        return;
    }
    checkKilledWriters(folders);
}

TEST(ResultShareTest, ARecordStoredWhileTheServerIsStoppedArrivesAtTheNextRun) {
    const ShareFolders folders;
    if (folders.missing()) {
        return;
    }
    checkServerStopped(folders);
}

TEST(ResultShareTest, ALockLeftByAKilledWriterIsTakenOverWhileTheServerStillHoldsItOpen) {
    const ShareFolders folders;
    if (folders.missing()) {
        return;
    }
    checkStaleLockHeldOpen(folders);
}
