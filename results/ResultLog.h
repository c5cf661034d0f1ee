#pragma once

#include "results/AttemptRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// The append-only logs of records: one file per student and computer, written by that one
// writer only, so that no lock is needed between computers (locks do not cross SMB clients).
namespace Results {

// Larger files are never logs of this program; they are skipped whole.
inline constexpr int64_t kMaxLogBytes = int64_t{256} << 20;

// Appends a whole line (ending in '\n') and waits until it is on the disk. A torn last line
// left by an earlier writer that was killed is cut off first. The file is made with mode
// 0640 when it is new. Returns 0, or the errno of the failure.
int appendLine(const std::string& logPath, const std::string& line);

struct LogContents {
    std::vector<AttemptRecord> records;
    int64_t skippedLines = 0;  // garbage, altered, torn or too long
    bool skippedFile = false;  // unreadable or too large to be a log
};

LogContents readLog(const std::string& logPath);

// The log's name for a student and computer: "login_computer.log", with anything that
// cannot stand in a file name on every file server replaced by '_'.
std::string logFileName(const std::string& login, const std::string& computer);

}  // namespace Results
