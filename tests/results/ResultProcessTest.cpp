// Many quiz programs storing at the same moment, writers killed at random, and the file
// server stopped while a quiz runs: on a local folder and, with label "share", through two
// SMB clients of one share.
#include "ResultProcessFixture.h"

#include <gtest/gtest.h>

TEST(ResultProcessTest, ThirtyWritersAtOnceLoseNothing) {
    const LocalFolders folders;
    checkThirtyAtOnce(folders, true);
}

TEST(ResultProcessTest, WritersKilledAtRandomLeaveWholeRecordsAndTheNextRunRepairs) {
    const LocalFolders folders;
    checkKilledWriters(folders);
}
