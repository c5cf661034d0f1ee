// Writers killed while writing: the paper holds the old content or the new, whole, and a
// temporary file left by a kill is removed by the next write of the same paper.
#include "ini/TIniFile.h"

#include "IniTestFiles.h"
#include "IniWriterProcess.h"
#include "TestFolder.h"
#include "files/FilePath.h"
#include "files/SideFiles.h"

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
        // The writer's own first write cleared what the kill before it left: at most its
        // own lock and temporary file remain.
        const std::size_t left = othersIn(dir, "p.qqq").size();
        EXPECT_LE(left, 2u);
        killsThatLeftAFile += left != 0 ? 1 : 0;
    }
    paper.WriteString("Q1", "Correct", shorter);
    EXPECT_EQ(othersIn(dir, "p.qqq"), std::vector<std::string>{});
    std::cout << killsThatLeftAFile << " of 100 kills left a lock or a temporary file\n";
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
        const std::string temp = ".p.qqq.vezu-" + std::to_string(::geteuid());
        EXPECT_EQ(left, (std::vector<std::string>{".p.qqq.vezu-" + std::to_string(::geteuid()),
                                                  ".~lock.p.qqq#"}))
            << "the second writer removes what the first one left";
        EXPECT_EQ(readBytes(dir + "/" + temp), "[Main]\r\nTopic=B\r\n");
        EXPECT_EQ(readBytes(path), paperExists ? "[Main]\r\nTopic=Old\r\n" : "");

        TIniFile(path).WriteString("Main", "Topic", "C");
        EXPECT_EQ(readBytes(path), "[Main]\r\nTopic=C\r\n");
        EXPECT_EQ(othersIn(dir, "p.qqq"), std::vector<std::string>{});
    }
}

enum class Kind { File, Folder, Link, OtherUsers };

struct NeighbourCase {
    std::string name;
    Kind kind;
    bool removed;
};

// Only this user's temporary file of this very paper is removed: not another user's, not
// another paper's (two names alike in their first 200 bytes included), not a folder or a link.
TEST(IniCrash, OnlyThePapersOwnLeftoversAreRemoved) {
    const std::string own = std::to_string(::geteuid());
    const std::string other = std::to_string(::geteuid() + 1);
    const std::string longA = std::string(230, 'n') + "a.qqq";
    const std::string longB = std::string(230, 'n') + "b.qqq";
    const std::vector<NeighbourCase> cases = {
        {".p.qqq.vezu-" + own, Kind::File, true},
        {".p.qqq.vezu-" + other, Kind::File, false},
        {".p.qqq.vezu-abc123", Kind::File, false},
        {".p.qqq.backup", Kind::File, false},
        {".other.qqq.vezu-" + own, Kind::File, false},
        {".p.qq.vezu-" + own, Kind::File, false},
        {FilePath::nameOf(SideFiles::tempOf("/" + longB, ::geteuid())), Kind::File, false},
    };
    const std::vector<NeighbourCase> notFiles = {
        {".p.qqq.vezu-" + own, Kind::Folder, false},
        {".p.qqq.vezu-" + own, Kind::Link, false},
        {".p.qqq.vezu-" + own, Kind::OtherUsers, false},
    };
    for (const std::string& paperName : {std::string("p.qqq"), longA}) {
        for (const NeighbourCase& odd : notFiles) {
            if (odd.kind == Kind::OtherUsers && ::geteuid() != 0) {
                continue;  // only root can give a file away
            }
            SCOPED_TRACE(paperName.substr(0, 20) + " " +
                         std::to_string(static_cast<int>(odd.kind)));
            TestFolder folder;
            const std::string dir = folder.bytesPath(u""_s);
            writeBytes(dir + "/target", "kept");
            std::vector<NeighbourCase> all = cases;
            if (paperName == longA) {
                all.front().removed = false;  // p.qqq's
                all.push_back({FilePath::nameOf(SideFiles::tempOf("/" + longA, ::geteuid())),
                               Kind::File, true});
            } else {
                all.front() = odd;
            }
            for (const NeighbourCase& c : all) {
                const std::string path = dir + "/" + c.name;
                if (c.kind == Kind::Folder) {
                    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
                } else if (c.kind == Kind::Link) {
                    ASSERT_EQ(::symlink("target", path.c_str()), 0);
                } else {
                    writeBytes(path, "x");
                    if (c.kind == Kind::OtherUsers) {
                        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
                    }
                }
            }
            TIniFile(dir + "/" + paperName).WriteString("Main", "Topic", "x");
            const std::vector<std::string> names = entryNames(dir);
            for (const NeighbourCase& c : all) {
                SCOPED_TRACE(c.name);
                EXPECT_EQ(std::count(names.begin(), names.end(), c.name), c.removed ? 0 : 1);
            }
            EXPECT_EQ(readBytes(dir + "/target"), "kept");
        }
    }
}

}  // namespace
