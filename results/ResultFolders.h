#pragma once

#include "results/AttemptRecord.h"
#include "results/ResultLog.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Reading the results folders for the teacher, again and again: a log that has not changed
// since the last reading is not read again, so new records can be looked for often.
namespace Results {

// A user's own results folder, under the user's data folder ($XDG_DATA_HOME).
std::string localResultsFolder(const std::string& dataHome);

struct FolderReading {
    std::vector<AttemptRecord> records;  // each record once, however often it was delivered
    int64_t skippedLines = 0;
    int64_t skippedFiles = 0;
};

class ResultReader {
public:
    explicit ResultReader(std::vector<std::string> folders) : m_folders(std::move(folders)) {}

    // Reads what changed; true when anything did since the last call.
    bool refresh();
    const FolderReading& reading() const { return m_reading; }

private:
    struct Log {
        int64_t size = -1;
        int64_t modified = 0;
        LogContents contents;
    };
    void gather();

    std::vector<std::string> m_folders;
    std::map<std::string, Log> m_logs;
    FolderReading m_reading;
};

}  // namespace Results
