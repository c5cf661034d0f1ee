// Writers killed while writing: the paper holds the old content or the new, whole, and a
// temporary file left by a kill is removed by the next write of the same paper.
#include "ini/TIniFile.h"

#include "IniTestFiles.h"
#include "IniWriterProcess.h"
#include "TestFolder.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using IniTestFiles::readBytes;
using IniTestFiles::writeBytes;

// What lies in the folder beside the paper.
std::vector<std::string> othersIn(const std::string& folder, const std::string& paper) {
    std::vector<std::string> names = entryNames(folder);
    std::erase(names, paper);
    std::erase(names, "writer");
    std::erase(names, "trace");
    return names;
}

// 2,000 questions of 140 characters: a write of it takes long enough to be killed midway.
std::string bigPaper() {
    std::string text;
    for (int k = 1; k <= 2000; ++k) {
        text += "[Q" + std::to_string(k) + "]\r\nQuestion=" + std::string(140, 'q') + "\r\n";
    }
    return text;
}

TEST(IniCrash, APaperKilledWhileSavingReadsBackOldOrNewAndLeavesNothing) {
    TestFolder folder;
    const std::string dir = folder.bytesPath(u""_s);
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    writeBytes(path, bigPaper());
    TIniFile paper(path);
    const std::string longer(50, 'a');
    const std::string shorter(10, 'b');
    paper.WriteString("Q1", "Correct", shorter);
    const std::string withShorter = readBytes(path);
    paper.WriteString("Q1", "Correct", longer);
    const std::string withLonger = readBytes(path);

    std::mt19937 random(7);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
    int killsThatLeftAFile = 0;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        QProcess writer;
        writer.start(QStringLiteral(VEZU_INI_WRITER),
                     {u"loop"_s, QString::fromStdString(path), u"Q1"_s, u"Correct"_s,
                      QString::fromStdString(shorter), QString::fromStdString(longer)});
        ASSERT_TRUE(writer.waitForReadyRead(30000));
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        writer.kill();
        writer.waitForFinished(30000);
        const std::string now = readBytes(path);
        EXPECT_TRUE(now == withShorter || now == withLonger)
            << "the paper holds " << now.size() << " bytes";
        EXPECT_EQ(paper.ReadString("Q2000", "Question", ""), std::string(140, 'q'));
        // The writer's own first write cleared what the kill before it left.
        const std::size_t left = othersIn(dir, "p.qqq").size();
        EXPECT_LE(left, 1u);
        killsThatLeftAFile += left != 0 ? 1 : 0;
    }
    paper.WriteString("Q1", "Correct", shorter);
    EXPECT_EQ(othersIn(dir, "p.qqq"), std::vector<std::string>{});
    std::cout << killsThatLeftAFile << " of 100 kills left a temporary file\n";
}

// strace kills the writer as it is about to rename its finished temporary file over the
// paper: the one moment at which a kill leaves a file behind.
IniWriterProcess::Outcome killedBeforeRename(const std::string& writer, const std::string& path,
                                             const char* value) {
    return IniWriterProcess::run(
        {}, u"strace"_s,
        {u"-o"_s, u"/dev/null"_s, u"-e"_s, u"trace=rename"_s, u"-e"_s,
         u"inject=rename:signal=KILL"_s, QString::fromStdString(writer), u"write"_s,
         QString::fromStdString(path), u"Main"_s, u"Topic"_s, QString::fromUtf8(value)});
}

bool straceWorks() {
    return QProcess::execute(u"strace"_s, {u"-o"_s, u"/dev/null"_s, u"true"_s}) == 0;
}

TEST(IniCrash, WhatAKillBeforeTheRenameLeftIsRemovedByTheNextWrite) {
    if (!straceWorks()) {
        GTEST_SKIP() << "strace cannot trace here";
    }
    for (const bool paperExists : {false, true}) {
        SCOPED_TRACE(paperExists ? "an existing paper" : "a new paper");
        TestFolder folder;
        const std::string dir = folder.bytesPath(u""_s);
        const std::string writer = IniWriterProcess::copyInto(dir);
        const std::string path = folder.bytesPath(u"p.qqq"_s);
        if (paperExists) {
            writeBytes(path, "[Main]\r\nTopic=Old\r\n");
        }
        for (const char* value : {"A", "B"}) {
            killedBeforeRename(writer, path, value);
        }
        const std::vector<std::string> left = othersIn(dir, "p.qqq");
        ASSERT_EQ(left.size(), 1u) << "the second writer removes what the first one left";
        EXPECT_EQ(readBytes(dir + "/" + left[0]), "[Main]\r\nTopic=B\r\n");
        EXPECT_EQ(readBytes(path), paperExists ? "[Main]\r\nTopic=Old\r\n" : "");

        TIniFile(path).WriteString("Main", "Topic", "C");
        EXPECT_EQ(readBytes(path), "[Main]\r\nTopic=C\r\n");
        EXPECT_EQ(othersIn(dir, "p.qqq"), std::vector<std::string>{});
    }
}

// Holds a file open and locked, as a writer does with its temporary file.
class HeldFile {
public:
    explicit HeldFile(const std::string& path)
        : m_fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        EXPECT_GE(m_fd, 0);
        EXPECT_EQ(::flock(m_fd, LOCK_EX), 0);
    }
    ~HeldFile() { ::close(m_fd); }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    int m_fd;
};

TEST(IniCrash, ATemporaryFileOfAWriterStillAtWorkIsLeftAlone) {
    TestFolder folder;
    const std::string dir = folder.bytesPath(u""_s);
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    const std::string temp = folder.bytesPath(u".p.qqq.vezu-Ab3xY9"_s);
    TIniFile paper(path);
    {
        const HeldFile held(temp);
        paper.WriteString("Main", "Topic", "A");
        EXPECT_EQ(othersIn(dir, "p.qqq"), std::vector<std::string>{".p.qqq.vezu-Ab3xY9"});
    }
    paper.WriteString("Main", "Topic", "B");
    EXPECT_EQ(othersIn(dir, "p.qqq"), std::vector<std::string>{});
    EXPECT_EQ(paper.ReadString("Main", "Topic", ""), "B");
}

enum class Kind { File, Folder, Link };

struct NeighbourCase {
    const char* name;
    Kind kind;
    bool removed;
};

// Only files of the form a writer of this paper names its temporary files are removed.
TEST(IniCrash, OnlyThePapersOwnLeftoversAreRemoved) {
    const NeighbourCase cases[] = {
        {".p.qqq.vezu-abc123", Kind::File, true},      {".p.qqq.vezu-ZZZZZZ", Kind::File, true},
        {".p.qqq.backup", Kind::File, false},          {".p.qqq.AbC123", Kind::File, false},
        {".p.qqq.vezu-abc12", Kind::File, false},      {".p.qqq.vezu-abc1234", Kind::File, false},
        {".p.qqq.vezu-abc-12", Kind::File, false},     {"p.qqq.vezu-abc123", Kind::File, false},
        {".other.qqq.vezu-abc123", Kind::File, false}, {".p.qqq.vezu-folder", Kind::Folder, false},
        {".p.qqq.vezu-linked", Kind::Link, false},
    };
    TestFolder folder;
    const std::string dir = folder.bytesPath(u""_s);
    writeBytes(dir + "/target", "kept");
    for (const NeighbourCase& c : cases) {
        const std::string path = dir + "/" + c.name;
        if (c.kind == Kind::File) {
            writeBytes(path, "x");
        } else if (c.kind == Kind::Folder) {
            ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
        } else {
            ASSERT_EQ(::symlink("target", path.c_str()), 0);
        }
    }
    TIniFile(dir + "/p.qqq").WriteString("Main", "Topic", "x");
    const std::vector<std::string> names = entryNames(dir);
    for (const NeighbourCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::count(names.begin(), names.end(), c.name), c.removed ? 0 : 1);
    }
    EXPECT_EQ(readBytes(dir + "/target"), "kept");
}

}  // namespace
