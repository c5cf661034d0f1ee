#pragma once

#include "TestFolder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

using namespace Qt::StringLiterals;

// A folder of the test's own where papers are shared: on the local file system, or on the
// test file server, seen there through its two clients (VEZU_SHARE_A and VEZU_SHARE_B, set
// by scripts/test-services). Removed when the test ends.
class SharedFolder {
public:
    explicit SharedFolder(bool onShare) {
        if (!onShare) {
            m_local = std::make_unique<TestFolder>();
            m_a = m_b = m_local->bytesPath(u""_s);
            return;
        }
        const char* a = std::getenv("VEZU_SHARE_A");
        const char* b = std::getenv("VEZU_SHARE_B");
        if (a == nullptr || b == nullptr || *a == '\0' || *b == '\0') {
            return;
        }
        static int count = 0;
        const std::string name = "t" + std::to_string(::getpid()) + "-" + std::to_string(++count);
        m_a = std::string(a) + "/" + name;
        m_b = std::string(b) + "/" + name;
        if (!QDir().mkpath(QString::fromStdString(m_a))) {
            m_a.clear();
        }
        const char* server = std::getenv("VEZU_SAMBA_DIR");
        if (server != nullptr && *server != '\0') {
            m_server = std::string(server) + "/share/" + name;
        }
    }
    ~SharedFolder() {
        if (!m_local && !m_a.empty()) {
            QDir(QString::fromStdString(m_a)).removeRecursively();
        }
    }
    SharedFolder(const SharedFolder&) = delete;
    SharedFolder& operator=(const SharedFolder&) = delete;

    bool usable() const { return !m_a.empty(); }
    // The folder as the first client (and the test itself) sees it, and as the second does.
    const std::string& a() const { return m_a; }
    const std::string& b() const { return m_b; }
    // The folder in the server's own file system; empty where that is not known.
    const std::string& server() const { return m_local ? m_a : m_server; }

private:
    std::unique_ptr<TestFolder> m_local;
    std::string m_a;
    std::string m_b;
    std::string m_server;
};

// Where CI runs, the test file server must be there: a test bed that failed to start is a
// failure, not a skip.
#define SKIP_UNLESS_USABLE(folder)                                                          \
    if (!(folder).usable()) {                                                               \
        if (std::getenv("CI") != nullptr) {                                                 \
            FAIL() << "no test file server: scripts/test-services starts one (samba.sh)";   \
        }                                                                                   \
        GTEST_SKIP() << "no test file server: scripts/test-services starts one (samba.sh)"; \
    }
