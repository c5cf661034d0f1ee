// Writes the system refuses, and writes cut short by a crash. Refusals are tried as a user
// that the file modes really refuse (as root, CI, the writer runs as nobody; otherwise as
// ourselves) and, when the tests run as root, as root, whom only a file without any write
// bit refuses.
#include "ini/TIniFile.h"

#include "IniTestFiles.h"
#include "IniWriterProcess.h"
#include "TestFolder.h"
#include "ini/VezuError.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using IniTestFiles::readBytes;
using IniTestFiles::writeBytes;

const std::string kPaper = "[Main]\r\nTopic=History\r\nQuestions=1\r\n";

bool isRoot() {
    return ::geteuid() == 0;
}

enum class Writer { Unprivileged, Root };

IniWriterProcess::Outcome writeAs(Writer who, const std::string& writer, const std::string& path) {
    QStringList as;
    if (isRoot() && who == Writer::Unprivileged) {
        as = {u"--reuid=nobody"_s, u"--regid=nogroup"_s, u"--clear-groups"_s};
    }
    return IniWriterProcess::run(
        as, QString::fromStdString(writer),
        {u"write"_s, QString::fromStdString(path), u"Main"_s, u"Topic"_s, u"Changed"_s});
}

void giveToWriter(const std::string& path, mode_t mode) {
    if (isRoot()) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

enum class Place {
    WritablePaper,
    ReadOnlyPaper,
    OwnerReadOnlyPaper,
    GroupWritablePaper,
    WriteOnlyPaper,
    ReadOnlyFolder,
    ReadOnlyFolderNoPaper,
    MissingFolder,
    PaperIsAFolder
};

struct RefusalCase {
    const char* what;
    Place place;
    bool refused;        // for a writer that is not root, the owner of the paper
    bool refusedToRoot;  // a file without any write bit, and what no one may write
};

mode_t paperMode(Place place) {
    switch (place) {
        case Place::ReadOnlyPaper:
            return 0444;
        case Place::OwnerReadOnlyPaper:
            return 0400;
        case Place::GroupWritablePaper:
            return 0464;
        case Place::WriteOnlyPaper:
            return 0200;
        default:
            return 0644;
    }
}

bool hasPaper(Place place) {
    return place != Place::MissingFolder && place != Place::ReadOnlyFolderNoPaper &&
           place != Place::PaperIsAFolder;
}

class IniRefusal : public ::testing::TestWithParam<std::tuple<RefusalCase, Writer>> {};

TEST_P(IniRefusal, LeavesThePaperAsItWas) {
    const auto& [c, who] = GetParam();
    if (who == Writer::Root && !isRoot()) {
        GTEST_SKIP() << "only root can write as root";
    }
    TestFolder folder;
    const std::string writer = IniWriterProcess::copyInto(folder.bytesPath(u""_s));
    const std::string dir = folder.bytesPath(u"d"_s);
    const std::string path = dir + "/p.qqq";
    if (c.place != Place::MissingFolder) {
        ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
    }
    if (c.place == Place::PaperIsAFolder) {
        ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    } else if (hasPaper(c.place)) {
        writeBytes(path, kPaper);
        giveToWriter(path, paperMode(c.place));
    }
    if (c.place != Place::MissingFolder) {
        const bool readOnly =
            c.place == Place::ReadOnlyFolder || c.place == Place::ReadOnlyFolderNoPaper;
        giveToWriter(dir, readOnly ? 0555 : 0755);
    }
    const std::vector<std::string> namesBefore = entryNames(dir);

    const IniWriterProcess::Outcome outcome = writeAs(who, writer, path);
    ::chmod(dir.c_str(), 0755);

    EXPECT_EQ(outcome.errors, "");
    if (!(who == Writer::Root ? c.refusedToRoot : c.refused)) {
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        EXPECT_EQ(readBytes(path), hasPaper(c.place) ? "[Main]\r\nTopic=Changed\r\nQuestions=1\r\n"
                                                     : "[Main]\r\nTopic=Changed\r\n");
        EXPECT_EQ(entryNames(dir), std::vector<std::string>{"p.qqq"}) << "a file was left behind";
        return;
    }
    EXPECT_EQ(entryNames(dir), namesBefore) << "a file was created or left behind";
    EXPECT_EQ(outcome.exitCode, 3);
    EXPECT_EQ(outcome.output, "Unable to write to " + path);
    if (hasPaper(c.place)) {
        EXPECT_EQ(readBytes(path), kPaper);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, paperMode(c.place));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniRefusal,
    ::testing::Combine(
        ::testing::Values(
            RefusalCase{"a writable paper is written", Place::WritablePaper, false, false},
            RefusalCase{"read-only paper", Place::ReadOnlyPaper, true, true},
            RefusalCase{"paper read-only to its owner", Place::OwnerReadOnlyPaper, true, true},
            RefusalCase{"paper only its group may write", Place::GroupWritablePaper, true, false},
            RefusalCase{"a paper that may not be read is not overwritten", Place::WriteOnlyPaper,
                        true, false},
            RefusalCase{"read-only folder", Place::ReadOnlyFolder, true, false},
            RefusalCase{"read-only folder, new paper", Place::ReadOnlyFolderNoPaper, true, false},
            RefusalCase{"missing folder", Place::MissingFolder, true, true},
            RefusalCase{"the paper is a folder", Place::PaperIsAFolder, true, true}),
        ::testing::Values(Writer::Unprivileged, Writer::Root)),
    [](const auto& row) {
        const bool root = std::get<1>(row.param) == Writer::Root;
        return IniTestFiles::caseName(std::get<0>(row.param).what) + (root ? "AsRoot" : "");
    });

// An immutable file or folder refuses even root.
class Immutable {
public:
    explicit Immutable(std::string path) : m_path(std::move(path)) { run("+i"); }
    ~Immutable() { run("-i"); }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;

private:
    void run(const char* flag) {
        const int code = QProcess::execute(
            u"chattr"_s, {QLatin1StringView(flag), QString::fromStdString(m_path)});
        EXPECT_EQ(code, 0) << "chattr " << flag << " " << m_path;
    }
    std::string m_path;
};

TEST(IniRefusal, ImmutablePaperAndFolderRefuseRoot) {
    if (!isRoot()) {
        GTEST_SKIP() << "only root can make a file immutable; the modes are tried above";
    }
    TestFolder folder;
    const std::string dir = folder.bytesPath(u"d"_s);
    ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
    const std::string path = dir + "/p.qqq";
    writeBytes(path, kPaper);
    for (const std::string& locked : {path, dir}) {
        SCOPED_TRACE(locked);
        const Immutable guard(locked);
        try {
            TIniFile(path).WriteString("Main", "Topic", "Changed");
            ADD_FAILURE() << "the write did not fail";
        } catch (const EIniFileException& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
        }
        EXPECT_EQ(readBytes(path), kPaper);
        EXPECT_EQ(entryNames(dir), std::vector<std::string>{"p.qqq"});
    }
}

}  // namespace
