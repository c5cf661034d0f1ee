// An editor save of a question sets eight keys (topic, count, the six texts) in one write.
// Here the saver is a process of its own, run under strace, which fails one system call of
// the write or kills the saver there; a save that fails leaves the paper as it was, reports
// the error, and leaves no file behind.
#include "common/QuestionPaper.h"

#include "ByteNames.h"
#include "TestFolder.h"
#include "Traced.h"
#include "ini/TIniFile.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The keys in the order of the save's writes.
const std::array<std::pair<const char*, const char*>, 8> kKeys = {{{"Main", "Topic"},
                                                                   {"Main", "Questions"},
                                                                   {"Q1", "Question"},
                                                                   {"Q1", "Answer1"},
                                                                   {"Q1", "Answer2"},
                                                                   {"Q1", "Answer3"},
                                                                   {"Q1", "Answer4"},
                                                                   {"Q1", "Correct"}}};

// A paper whose every key of question 1 holds `text`, the count 1, and a second question.
std::string paperWith(const std::string& text) {
    std::string paper = "[Main]\r\nTopic=" + text + "\r\nQuestions=1\r\n[Q1]\r\n";
    for (const char* key : {"Question", "Answer1", "Answer2", "Answer3", "Answer4", "Correct"}) {
        paper += std::string(key) + "=" + text + "\r\n";
    }
    return paper + "[Q2]\r\nQuestion=Second\r\n";
}

std::string expectedValue(std::size_t key, const std::string& text) {
    return key == 1 ? "1" : text;
}

struct SaverRun {
    int exitCode;
    bool killed;
    bool injected;  // strace failed the call it was told to
    std::string output;
};

SaverRun underStrace(const QStringList& options, const std::string& path, const char* text) {
    const QString trace = QString::fromStdString(path) + u".trace"_s;
    QProcess saver;
    saver.setProcessEnvironment(tracedEnvironment());
    saver.start(u"strace"_s,
                QStringList{u"-o"_s, trace} + options +
                    QStringList{QStringLiteral(PAPER_SAVER), u"save"_s,
                                QString::fromStdString(path), QString::fromUtf8(text)});
    saver.waitForFinished(30000);
    QFile traced(trace);
    const bool injected = traced.open(QIODevice::ReadOnly) && traced.readAll().contains("INJECTED");
    QFile::remove(trace);
    return {saver.exitCode(),
            saver.exitStatus() == QProcess::CrashExit || saver.exitCode() == 128 + 9, injected,
            saver.readAllStandardOutput().toStdString()};
}

// Where the save opens the paper to read it, counted among all of the
// saver's openat calls (the loader's included).
std::vector<int> paperOpenings(const std::string& folder, const std::string& path) {
    const std::string trace = folder + "/trace";
    QProcess saver;
    saver.setProcessEnvironment(tracedEnvironment());
    saver.start(u"strace"_s,
                {u"-o"_s, QString::fromStdString(trace), u"-e"_s, u"trace=openat"_s,
                 QStringLiteral(PAPER_SAVER), u"save"_s, QString::fromStdString(path), u"Old"_s});
    saver.waitForFinished(30000);
    QFile file(QString::fromStdString(trace));
    std::vector<int> openings;
    if (!file.open(QIODevice::ReadOnly)) {
        return openings;
    }
    const QByteArray reading =
        "openat(AT_FDCWD, \"" + QByteArray::fromStdString(path) + "\", O_RDONLY";
    int count = 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("openat(")) {
            ++count;
            if (line.startsWith(reading)) {
                openings.push_back(count);
            }
        }
    }
    QFile::remove(QString::fromStdString(trace));
    return openings;
}

enum class Call { Rename, Write, FlushFile, FlushFolder, Link, OpenPaper, KillAtRename };

struct FailureCase {
    const char* what;
    Call call;
    bool saveFails;  // else the write gets round the failure
};

const FailureCase kFailures[] = {
    {"rename fails", Call::Rename, true},
    {"no room to write", Call::Write, true},
    {"flushing the file fails", Call::FlushFile, true},
    {"flushing the folder fails", Call::FlushFolder, false},
    {"naming the unnamed file fails", Call::Link, false},
    {"opening the paper fails", Call::OpenPaper, true},
    {"killed before the rename", Call::KillAtRename, true},
};

// strace's options that make the k-th write (from 1) meet the failure.
QStringList injection(Call call, int k, const std::vector<int>& openings) {
    const auto at = [](const char* what, int when) {
        return QStringList{u"-e"_s, u"inject=%1:when=%2"_s.arg(QLatin1StringView(what)).arg(when)};
    };
    switch (call) {
        case Call::Rename:
            return at("rename:error=EIO", k);
        case Call::Write:
            return at("pwrite64:error=ENOSPC", k);
        case Call::FlushFile:
            return at("fsync:error=EIO", 2 * k - 1);
        case Call::FlushFolder:
            return at("fsync:error=EIO", 2 * k);
        case Call::Link:
            return at("linkat:error=EIO", k);
        case Call::OpenPaper:
            return at("openat:error=EIO", openings.at(static_cast<std::size_t>(k - 1)));
        case Call::KillAtRename:
            return at("rename:signal=KILL", k);
    }
    return {};
}

bool straceWorks() {
    return QProcess::execute(u"strace"_s, {u"-o"_s, u"/dev/null"_s, u"true"_s}) == 0;
}

class PaperSave : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PaperSave, AFailureLeavesThePaperAsItWas) {
    const FailureCase& c = GetParam();
    if (!straceWorks()) {
        GTEST_SKIP() << "strace cannot trace here";
    }
    TestFolder folder;
    const std::string dir = folder.bytesPath(u""_s);
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    QFile::remove(QString::fromStdString(path));
    TIniFile paper(path);
    const std::vector<int> openings = paperOpenings(dir, path);
    ASSERT_EQ(openings.size(), 1u) << "one save reads the paper once";
    // Twice: the second save meets what the first left.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int k = 1;
        QFile out(QString::fromStdString(path));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QByteArray::fromStdString(paperWith("Old")));
        out.close();

        const SaverRun run = underStrace(injection(c.call, k, openings), path, "New");

        for (std::size_t key = 0; key < kKeys.size(); ++key) {
            const bool written = !c.saveFails;
            EXPECT_EQ(paper.ReadString(kKeys[key].first, kKeys[key].second, "<none>"),
                      expectedValue(key, written ? "New" : "Old"))
                << kKeys[key].first << " " << kKeys[key].second;
        }
        EXPECT_EQ(paper.ReadString("Q2", "Question", "<none>"), "Second");
        if (c.call == Call::KillAtRename) {
            EXPECT_TRUE(run.killed);
        } else if (c.saveFails) {
            EXPECT_TRUE(run.injected);
            EXPECT_EQ(run.exitCode, 3);
            EXPECT_EQ(run.output, "Unable to write to " + path);
        } else {
            EXPECT_TRUE(run.injected);
            EXPECT_EQ(run.exitCode, 0) << run.output;
        }
        // A kill leaves its lock and its temporary file; the next save of the paper removes
        // both.
        if (c.call == Call::KillAtRename) {
            EXPECT_EQ(entryNames(dir).size(), 3u);
            EXPECT_EQ(underStrace({}, path, "Again").exitCode, 0);
        }
        EXPECT_EQ(entryNames(dir), std::vector<std::string>{"p.qqq"});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PaperSave, ::testing::ValuesIn(kFailures), [](const auto& row) {
    std::string name;
    bool upper = true;
    for (const char* c = row.param.what; *c != '\0'; ++c) {
        if (*c == ' ') {
            upper = true;
        } else {
            name += upper ? static_cast<char>(std::toupper(*c)) : *c;
            upper = false;
        }
    }
    return name;
});

// Saves killed at random moments: every key holds one save's text or the other's, whole,
// and whatever a kill left beside the paper is gone after the next save.
TEST(PaperSave, SavesKilledAtRandomLeaveWholeKeysAndNoFiles) {
    TestFolder folder;
    const std::string dir = folder.bytesPath(u""_s);
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    std::string big = paperWith("Old");
    for (int k = 3; k <= 1000; ++k) {
        big += "[Q" + std::to_string(k) + "]\r\nQuestion=" + std::string(140, 'q') + "\r\n";
    }
    QFile out(QString::fromStdString(path));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(big));
    out.close();
    const std::string a(59, 'a');
    const std::string b(20, 'b');
    TIniFile paper(path);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        QProcess saver;
        saver.start(QStringLiteral(PAPER_SAVER),
                    {u"loop"_s, QString::fromStdString(path), QString::fromStdString(a),
                     QString::fromStdString(b)});
        ASSERT_TRUE(saver.waitForReadyRead(30000));
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        saver.kill();
        saver.waitForFinished(30000);
        for (std::size_t key = 0; key < kKeys.size(); ++key) {
            const std::string value = paper.ReadString(kKeys[key].first, kKeys[key].second, "");
            EXPECT_TRUE(value == expectedValue(key, a) || value == expectedValue(key, b))
                << kKeys[key].second << " holds " << value;
        }
        EXPECT_EQ(paper.ReadString("Q1000", "Question", ""), std::string(140, 'q'));
        EXPECT_LE(entryNames(dir).size(), 3u) << "the paper, a lock, a temporary file";
    }
    WriteQuestion(paper, 1, {a, a, {a, a, a, a}, a});
    EXPECT_EQ(entryNames(dir), std::vector<std::string>{"p.qqq"});
}

}  // namespace
