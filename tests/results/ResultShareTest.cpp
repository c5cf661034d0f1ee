#include "ResultProcessFixture.h"

#include <gtest/gtest.h>

TEST(ResultShareTest, ThirtyWritersAtOnceThroughTwoClientsLoseNothing) {
    const ShareFolders folders;
    if (folders.missing()) {
        return;
    }
    checkThirtyAtOnce(folders);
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
