#include "ResultsTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/vezu-results.XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    m_path = pattern;
}

TempDir::~TempDir() {
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

Results::AttemptRecord sampleRecord(const std::string& id, const std::string& login,
                                    const std::string& computer) {
    Results::AttemptRecord r;
    r.id = id;
    r.login = login;
    r.fullName = "Ann Example";
    r.computer = computer;
    r.when = "2027-01-02T10:25:00+01:00";
    r.paperPath = "/srv/papers/Capitals.qqq";
    r.topic = "Capitals";
    r.timeLimit = 20;
    r.score = 2;
    r.count = 3;
    r.percentage = 200.0 / 3.0;
    r.band = "Fair";
    r.answers = {{1, "Capital of France?", 2, "Paris", true, false, 4200},
                 {2, "Capital of Spain?", 1, "Madrid", true, false, 3100},
                 {3, "Capital of Peru?", 0, "", false, true, 21000}};
    return r;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

pid_t endedPid() {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(0);
    }
    ::waitpid(pid, nullptr, 0);
    return pid;
}
