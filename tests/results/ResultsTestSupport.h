#pragma once

#include "results/AttemptRecord.h"

#include <string>

#include <sys/types.h>

// A temporary folder of the test's own, removed with all it holds.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// A record of a small paper: answers of three questions, the first two right.
Results::AttemptRecord sampleRecord(const std::string& id, const std::string& login = "ann",
                                    const std::string& computer = "pc01");

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

// A process that has ended: its pid names no one (until the system gives it out again).
pid_t endedPid();
