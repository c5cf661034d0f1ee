// Papers shared by several writers and readers, on the local file system and on a school's
// file server seen through two clients: no save is lost, no read mixes two saves, a writer
// killed at any moment leaves the old paper or the new one, and what it left beside the
// paper is gone after the next write.
#include "FileBytes.h"
#include "SharedFolder.h"
#include "SharedPaperTexts.h"

#include "common/QuestionPaper.h"
#include "files/SafeFile.h"
#include "files/SideFiles.h"
#include "ini/TIniFile.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace Qt::StringLiterals;
using FileBytes::readBytes;
using FileBytes::writeBytes;

const QString kWriter = QString::fromUtf8(SHARE_WRITER);

// How the editor writes: replacing the paper, in place because the test asks it to
// (SafeFile::preferWritingInPlace), or in place because it is not the paper's owner. Through
// the FUSE SMB client every file shows as its mounting user's (root here): an editor running
// as another user there writes in place as a teacher does whose school mounts the share for
// all users.
enum class Writing { Replaced, InPlaceAsked, InPlaceAsOtherUser };

struct Place {
    const char* name;
    bool share;
    Writing writing;
};

const Place kPlaces[] = {
    {"LocalReplaced", false, Writing::Replaced},
    {"LocalInPlace", false, Writing::InPlaceAsked},
    {"ShareReplaced", true, Writing::Replaced},
    {"ShareInPlace", true, Writing::InPlaceAsOtherUser},
};

std::string startPaper() {
    return SharedPaperTexts::startPaper(50);
}

using SharedPaperTexts::markOf;

// The editor's program and arguments for the place.
struct Command {
    QString program;
    QStringList arguments;
};

Command writer(QStringList arguments, const Place& place) {
    switch (place.writing) {
        case Writing::Replaced:
            break;
        case Writing::InPlaceAsked:
            arguments << u"inplace"_s;
            break;
        case Writing::InPlaceAsOtherUser:
            return {u"setpriv"_s, QStringList{u"--reuid=nobody"_s, u"--regid=nogroup"_s,
                                              u"--clear-groups"_s, kWriter} +
                                      arguments};
    }
    return {kWriter, arguments};
}

void start(QProcess& process, const Command& command) {
    process.start(command.program, command.arguments);
}

// Only root can run the editor as another user.
#define SKIP_UNLESS_WRITABLE_AS(place)                                        \
    if ((place).writing == Writing::InPlaceAsOtherUser && ::geteuid() != 0) { \
        GTEST_SKIP() << "running the editor as another user needs root";      \
    }

// What lies in the folder besides the paper.
std::vector<std::string> besides(const std::string& folder, const std::string& paper) {
    std::vector<std::string> names;
    for (const QString& name :
         QDir(QString::fromStdString(folder))
             .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (name.toStdString() != paper) {
            names.push_back(name.toStdString());
        }
    }
    return names;
}

// The file number of the paper in the server's (or the local) file system: a save in place
// keeps it. 0 where it is not known.
ino_t fileNumber(const SharedFolder& folder) {
    struct stat st {};
    return !folder.server().empty() && ::stat((folder.server() + "/p.qqq").c_str(), &st) == 0
               ? st.st_ino
               : 0;
}

class SharedPaper : public ::testing::TestWithParam<Place> {};

// Two editors save questions 1 and 2, 200 times each, at the same moment (on the server, one
// through each client): at the end each question holds its last save, whole, and no other
// question changed.
TEST_P(SharedPaper, TwoWritersAtOnceLoseNoKey) {
    const Place& place = GetParam();
    SharedFolder folder(place.share);
    SKIP_UNLESS_USABLE(folder);
    SKIP_UNLESS_WRITABLE_AS(place);
    writeBytes(folder.a() + "/p.qqq", startPaper());
    const ino_t before = fileNumber(folder);
    QProcess first;
    QProcess second;
    start(first, writer({u"save"_s, QString::fromStdString(folder.a() + "/p.qqq"), u"1"_s, u"one"_s,
                         u"200"_s},
                        place));
    start(second, writer({u"save"_s, QString::fromStdString(folder.b() + "/p.qqq"), u"2"_s,
                          u"two"_s, u"200"_s},
                         place));
    ASSERT_TRUE(first.waitForFinished(300000));
    ASSERT_TRUE(second.waitForFinished(300000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardOutput().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardOutput().toStdString();
    const std::string path = folder.a() + "/p.qqq";
    // A new file may get the number a removed one had, so only the saves in place are told.
    if (before != 0 && place.writing != Writing::Replaced) {
        EXPECT_EQ(fileNumber(folder), before) << "the saves replaced the paper";
    }
    EXPECT_EQ(markOf(path, 1), "one-200");
    EXPECT_EQ(markOf(path, 2), "two-200");
    for (int k = 3; k <= 50; ++k) {
        EXPECT_EQ(markOf(path, k), "start" + std::to_string(k)) << "question " << k;
    }
    EXPECT_EQ(besides(folder.a(), "p.qqq"), std::vector<std::string>{});
}

// A quiz reads question 1 again and again while an editor saves it (on the server, through
// the other client): every read gets one save's texts.
TEST_P(SharedPaper, AQuizReadingWhileTheEditorSavesNeverMixesTwoSaves) {
    const Place& place = GetParam();
    SharedFolder folder(place.share);
    SKIP_UNLESS_USABLE(folder);
    SKIP_UNLESS_WRITABLE_AS(place);
    const std::string path = folder.a() + "/p.qqq";
    writeBytes(path, startPaper());
    QProcess editor;
    start(editor, writer({u"loop"_s, QString::fromStdString(folder.b() + "/p.qqq"), u"1"_s, u"e"_s},
                         place));
    ASSERT_TRUE(editor.waitForReadyRead(30000));
    QProcess quiz;
    // Through the clients each replacement hides the paper for a moment, and a read that
    // finds it missing while the editor holds the lock waits for the new one: with an editor
    // that saves without pause, such reads come at the pace of the saves.
    const int reads = !place.share ? 100000 : place.writing == Writing::Replaced ? 2000 : 20000;
    quiz.start(kWriter, {u"read"_s, QString::fromStdString(path), u"1"_s, QString::number(reads)});
    ASSERT_TRUE(quiz.waitForFinished(500000));
    editor.kill();
    editor.waitForFinished(30000);
    const QStringList counts = QString::fromUtf8(quiz.readAllStandardOutput()).split(u' ');
    ASSERT_EQ(counts.size(), 2);
    EXPECT_EQ(counts[0].trimmed(), u"0"_s) << "reads of " << reads << " that mixed two saves";
    // A read that fails keeps the texts before; through the clients one now and then does.
    EXPECT_LE(counts[1].trimmed().toInt(), reads / 1000) << "reads that failed";
    std::cout << counts[1].trimmed().toStdString() << " of " << reads << " reads failed\n";
    EXPECT_FALSE(markOf(path, 1).empty());
}

// An editor killed at random moments while it saves: the paper always reads back as one
// save or the other, whole, and the next save leaves nothing beside it.
TEST_P(SharedPaper, KillsWhileSavingLeaveOldOrNewAndNothingAfterTheNextSave) {
    const Place& place = GetParam();
    SharedFolder folder(place.share);
    SKIP_UNLESS_USABLE(folder);
    SKIP_UNLESS_WRITABLE_AS(place);
    const std::string path = folder.a() + "/p.qqq";
    writeBytes(path, startPaper());
    std::mt19937 random(17);
    std::uniform_int_distribution<int> delayMicroseconds(0, place.share ? 60000 : 15000);
    const int rounds = place.share ? 25 : 80;
    int leftSomething = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        QProcess editor;
        start(editor, writer({u"loop"_s, QString::fromStdString(path), u"1"_s, u"k"_s}, place));
        ASSERT_TRUE(editor.waitForReadyRead(30000)) << editor.readAllStandardOutput().toStdString();
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        editor.kill();
        editor.waitForFinished(30000);
        leftSomething += besides(folder.a(), "p.qqq").empty() ? 0 : 1;
        EXPECT_FALSE(markOf(path, 1).empty()) << "question 1 mixed two saves";
        EXPECT_EQ(markOf(path, 2), "start2");
        EXPECT_EQ(markOf(path, 50), "start50");
    }
    WriteQuestion(*std::make_unique<TIniFile>(path), 1, SharedPaperTexts::save("last"));
    EXPECT_EQ(markOf(path, 1), "last");
    EXPECT_EQ(besides(folder.a(), "p.qqq"), std::vector<std::string>{});
    std::cout << leftSomething << " of " << rounds << " kills left a file beside the paper\n";
}

// Fills the file system the folder lies on, and empties it again when it goes.
class Filler {
public:
    explicit Filler(const std::string& folder) : m_path(folder + "/filler") {
        std::FILE* out = std::fopen(m_path.c_str(), "wb");
        if (out == nullptr) {
            return;
        }
        std::setvbuf(out, nullptr, _IONBF, 0);
        const std::string chunk(65536, 'f');
        for (std::size_t size = chunk.size(); size > 0; size /= 4) {
            while (std::fwrite(chunk.data(), 1, size, out) == size) {
            }
            std::clearerr(out);
        }
        std::fclose(out);
    }
    ~Filler() { std::remove(m_path.c_str()); }
    Filler(const Filler&) = delete;
    Filler& operator=(const Filler&) = delete;

private:
    std::string m_path;
};

// A small file system of the test's own for the paper: on the server, the share itself
// (scripts/test-services serves one of 4 MB); locally, a tmpfs mounted for the test.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const SharedFolder& folder) {
        if (folder.a() != folder.b()) {
            const char* small = std::getenv("VEZU_SHARE_SMALL");
            m_usable = small != nullptr && *small != '\0';
            if (m_usable) {
                m_folder = std::string(small) + "/t" + std::to_string(::getpid());
                m_usable = QDir().mkpath(QString::fromStdString(m_folder));
                m_removed = m_usable;
            }
            return;
        }
        m_folder = folder.a() + "/small";
        QDir().mkpath(QString::fromStdString(m_folder));
        m_mounted =
            QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=512k"_s, u"tmpfs"_s,
                                           QString::fromStdString(m_folder)}) == 0;
        m_usable = m_mounted;
    }
    ~SmallFileSystem() {
        if (m_removed) {
            QDir(QString::fromStdString(m_folder)).removeRecursively();
        }
        if (m_mounted) {
            QProcess::execute(u"umount"_s, {QString::fromStdString(m_folder)});
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool usable() const { return m_usable; }
    const std::string& folder() const { return m_folder; }

private:
    std::string m_folder;
    bool m_mounted = false;
    bool m_removed = false;
    bool m_usable = false;
};

// A save into a paper on a full file system fails with the usual error and leaves the paper
// byte for byte as it was; once there is room again the save succeeds.
TEST_P(SharedPaper, AFullFileSystemKeepsThePaperByteForByte) {
    const Place& place = GetParam();
    SharedFolder folder(place.share);
    SKIP_UNLESS_USABLE(folder);
    SKIP_UNLESS_WRITABLE_AS(place);
    const SmallFileSystem small(folder);
    if (!small.usable()) {
        GTEST_SKIP() << "no small file system here (mounting one needs root)";
    }
    const std::string path = small.folder() + "/p.qqq";
    const std::string old = startPaper();
    writeBytes(path, old);
    const Command save = writer({u"save"_s, QString::fromStdString(path), u"1"_s,
                                 u"a-much-longer-mark-than-before"_s, u"1"_s},
                                place);
    {
        const Filler filler(small.folder());
        QProcess editor;
        start(editor, save);
        ASSERT_TRUE(editor.waitForFinished(60000));
        EXPECT_EQ(editor.exitCode(), 3);
        EXPECT_EQ(editor.readAllStandardOutput().trimmed().toStdString(),
                  "Unable to write to " + path);
        EXPECT_EQ(readBytes(path), old);
        EXPECT_EQ(besides(small.folder(), "p.qqq"), std::vector<std::string>{"filler"});
    }
    EXPECT_EQ(QProcess::execute(save.program, save.arguments), 0);
    EXPECT_EQ(markOf(path, 1), "a-much-longer-mark-than-before-1");
    EXPECT_EQ(markOf(path, 50), "start50");
}

INSTANTIATE_TEST_SUITE_P(Places, SharedPaper, ::testing::ValuesIn(kPlaces),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
