#include "results/ResultFolders.h"

#include <filesystem>
#include <set>

#include <sys/stat.h>

namespace Results {

namespace {

namespace fs = std::filesystem;

std::vector<std::string> logsIn(const std::string& folder) {
    std::vector<std::string> logs;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".log") {
            logs.push_back(entry.path().string());
        }
    }
    return logs;
}

}  // namespace

std::string localResultsFolder(const std::string& dataHome) {
    return dataHome + "/vezu/results";
}

bool ResultReader::refresh() {
    bool changed = false;
    std::map<std::string, Log> seen;
    for (const std::string& folder : m_folders) {
        for (const std::string& path : logsIn(folder)) {
            struct stat info {};
            const bool known = ::lstat(path.c_str(), &info) == 0;
            const int64_t modified =
                known ? int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec : 0;
            auto old = m_logs.find(path);
            if (old != m_logs.end() && known && old->second.size == info.st_size &&
                old->second.modified == modified) {
                seen.emplace(path, std::move(old->second));
                continue;
            }
            changed = true;
            seen.emplace(path, Log{known ? info.st_size : -1, modified, readLog(path)});
        }
    }
    changed = changed || seen.size() != m_logs.size();
    m_logs = std::move(seen);
    if (changed) {
        gather();
    }
    return changed;
}

void ResultReader::gather() {
    FolderReading reading;
    std::set<std::string> ids;
    for (const auto& [path, log] : m_logs) {
        reading.skippedLines += log.contents.skippedLines;
        reading.skippedFiles += log.contents.skippedFile ? 1 : 0;
        for (const AttemptRecord& record : log.contents.records) {
            if (ids.insert(record.id).second) {
                reading.records.push_back(record);
            }
        }
    }
    m_reading = std::move(reading);
}

}  // namespace Results
