#pragma once

#include "ResultsTestSupport.h"

#include <memory>
#include <string>

// The folders of a lab as writers and the teacher see them.
class Folders {
public:
    virtual ~Folders() = default;
    // The folder of papers as writer k sees it.
    virtual std::string papersFor(std::size_t k) const = 0;
    // The folder of papers as the teacher sees it.
    virtual std::string papersForTeacher() const = 0;
    // A student's own data folder on writer k's computer.
    std::string homeOf(const std::string& name) const { return m_homes.file(name); }

private:
    TempDir m_homes;
};

class LocalFolders : public Folders {
public:
    LocalFolders();
    std::string papersFor(std::size_t) const override { return m_papers.path(); }
    std::string papersForTeacher() const override { return m_papers.path(); }

private:
    TempDir m_papers;
};

// One share through the two SMB clients of the test bed: VEZU_SHARE_A and VEZU_SHARE_B,
// with VEZU_SHARE_CTL to stop and start the server.
class ShareFolders : public Folders {
public:
    ShareFolders();
    ~ShareFolders() override;
    // True (and the test skipped, or failed in CI) when the test bed is not there.
    bool missing() const;
    std::string papersFor(std::size_t k) const override;
    std::string papersForTeacher() const override;
    void control(const char* command) const;

private:
    std::string m_a, m_b, m_ctl, m_name;
};

// 30 students at once; with oneStudent also one student's 30 programs on one computer.
void checkThirtyAtOnce(const Folders& folders, bool oneStudent);
void checkKilledWriters(const Folders& folders);
void checkServerStopped(const ShareFolders& folders);
// A lock left by a killed writer, which another client holds open for a moment.
void checkStaleLockHeldOpen(const ShareFolders& folders);
