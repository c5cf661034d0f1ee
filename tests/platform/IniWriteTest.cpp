// Writing: where keys and sections go, what stays as it was, and what reaches the disk.
#include "ini/TIniFile.h"

#include "IniTestFiles.h"
#include "TestFolder.h"
#include "ini/VezuError.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using IniTestFiles::readBytes;
using IniTestFiles::writeBytes;
using namespace std::string_literals;

struct WriteCase {
    const char* what;
    const char* before;  // nullptr: no file
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

const WriteCase kWriteCases[] = {
    {"creates the file", nullptr, "Main", "Topic", "x", "[Main]\r\nTopic=x\r\n"},
    {"fills an empty file", "", "Main", "Topic", "x", "[Main]\r\nTopic=x\r\n"},
    {"replaces a value", "[Main]\r\nTopic=old\r\nQuestions=1\r\n", "Main", "Topic", "new",
     "[Main]\r\nTopic=new\r\nQuestions=1\r\n"},
    {"keeps the name as written", "[main]\r\n  topic = old  \r\n", "Main", "Topic", "new",
     "[main]\r\ntopic=new\r\n"},
    {"writes an empty value", "[Main]\r\nTopic=old\r\n", "Main", "Topic", "",
     "[Main]\r\nTopic=\r\n"},
    {"writes the text as it stands", "[Main]\r\nTopic=old\r\n", "Main", "Topic", " a ",
     "[Main]\r\nTopic= a \r\n"},
    {"new key after the section's last line", "[Main]\r\nTopic=x\r\n\r\n[Q1]\r\nQuestion=q\r\n",
     "Main", "Questions", "2", "[Main]\r\nTopic=x\r\nQuestions=2\r\n\r\n[Q1]\r\nQuestion=q\r\n"},
    {"new key after a trailing comment", "[Main]\r\nTopic=x\r\n; end\r\n\r\n", "Main", "B", "1",
     "[Main]\r\nTopic=x\r\n; end\r\nB=1\r\n\r\n"},
    {"new key in an empty section", "[Main]\r\n\r\n\r\n[Q1]\r\n", "Main", "Topic", "x",
     "[Main]\r\nTopic=x\r\n\r\n\r\n[Q1]\r\n"},
    {"new key after a header without line end", "[Main]", "Main", "Topic", "x",
     "[Main]\r\nTopic=x\r\n"},
    {"new key after a last line without line end", "[Main]\r\nTopic=x", "Main", "Questions", "1",
     "[Main]\r\nTopic=x\r\nQuestions=1\r\n"},
    {"new section at the end", "[Main]\r\nTopic=x\r\n", "Q1", "Question", "q",
     "[Main]\r\nTopic=x\r\n[Q1]\r\nQuestion=q\r\n"},
    {"new section after a last line without line end", "[Main]\r\nTopic=x", "Q1", "Question", "q",
     "[Main]\r\nTopic=x\r\n[Q1]\r\nQuestion=q\r\n"},
    {"keys before any section stay there", "Topic=x\r\n", "Main", "Topic", "y",
     "Topic=x\r\n[Main]\r\nTopic=y\r\n"},
    {"the first of duplicate keys changes", "[Main]\r\nTopic=a\r\nTopic=b\r\n", "Main", "Topic",
     "n", "[Main]\r\nTopic=n\r\nTopic=b\r\n"},
    {"the first of duplicate sections changes", "[Main]\r\nA=1\r\n[Main]\r\nTopic=b\r\n", "Main",
     "Topic", "n", "[Main]\r\nA=1\r\nTopic=n\r\n[Main]\r\nTopic=b\r\n"},
    {"comments stay", "; c\r\n[Main]\r\n; about\r\nTopic=a\r\n", "Main", "Topic", "b",
     "; c\r\n[Main]\r\n; about\r\nTopic=b\r\n"},
    {"a commented-out key is not the key", "[Main]\r\n;Topic=a\r\n", "Main", "Topic", "b",
     "[Main]\r\n;Topic=a\r\nTopic=b\r\n"},
    {"LF lines stay LF", "[Main]\nTopic=x\nOther=y\n", "Main", "Topic", "z",
     "[Main]\nTopic=z\nOther=y\n"},
    {"a new line ends in CR LF", "[Main]\nTopic=x\n", "Main", "Questions", "1",
     "[Main]\nTopic=x\nQuestions=1\r\n"},
    {"CR lines stay CR", "[Main]\rTopic=x\rOther=y\r", "Main", "Topic", "z",
     "[Main]\rTopic=z\rOther=y\r"},
    {"after a lone CR", "\r", "Main", "Topic", "x", "\r[Main]\r\nTopic=x\r\n"},
    {"the byte order mark stays", "\xEF\xBB\xBF[Main]\r\nTopic=a\r\n", "Main", "Topic", "b",
     "\xEF\xBB\xBF[Main]\r\nTopic=b\r\n"},
    {"after only a byte order mark", "\xEF\xBB\xBF", "Main", "Topic", "b",
     "\xEF\xBB\xBF[Main]\r\nTopic=b\r\n"},
    {"line breaks in a value become blanks", "", "Main", "Topic", "a\r\nb\nc\rd",
     "[Main]\r\nTopic=a  b c d\r\n"},
    {"other bytes stay", "[Q1]\r\nQ=\x80\xFF\x01\r\n\r\n\r\n [Main] \r\n\tTopic=a\r\nZ=\x9F\r\n",
     "Main", "Topic", "b", "[Q1]\r\nQ=\x80\xFF\x01\r\n\r\n\r\n [Main] \r\nTopic=b\r\nZ=\x9F\r\n"},
};

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ChangesOnlyTheKey) {
    const WriteCase& c = GetParam();
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    if (c.before != nullptr) {
        writeBytes(path, c.before);
    }
    TIniFile(path).WriteString(c.section, c.key, c.value);
    EXPECT_EQ(readBytes(path), c.after);
    EXPECT_EQ(entryNames(folder.bytesPath(u""_s)), std::vector<std::string>{"p.qqq"});
}

INSTANTIATE_TEST_SUITE_P(Cases, IniWrite, ::testing::ValuesIn(kWriteCases),
                         [](const auto& row) { return IniTestFiles::caseName(row.param.what); });

TEST(IniWrite, NULBytesElsewhereStay) {
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    writeBytes(path, "\0[Main]\r\nA=\0\0\r\n[Main]\r\nB=\0\r\n"s);
    TIniFile(path).WriteString("Main", "B", "1");
    EXPECT_EQ(readBytes(path), "\0[Main]\r\nA=\0\0\r\n[Main]\r\nB=1\r\n"s);
}

TEST(IniWrite, AValueWithLineBreaksAddsNoKeysOrSections) {
    TestFolder folder;
    TIniFile paper(folder.bytesPath(u"p.qqq"_s));
    paper.WriteString("Main", "Topic", "x\r\n[Q9]\r\nCorrect=y");
    EXPECT_EQ(paper.ReadString("Q9", "Correct", "none"), "none");
    EXPECT_EQ(paper.ReadString("Main", "Topic", "none"), "x  [Q9]  Correct=y");
}

TEST(IniWrite, IntegersInPlainDecimal) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0"}, {7, "7"}, {-5, "-5"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    TIniFile paper(path);
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        paper.WriteInteger("Main", "Questions", value);
        EXPECT_EQ(readBytes(path), "[Main]\r\nQuestions="s + text + "\r\n");
        EXPECT_EQ(paper.ReadInteger("Main", "Questions", 99), value);
    }
}

TEST(IniWrite, TwoObjectsOnOneFileSeeEachOthersWrites) {
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    TIniFile editor(path);
    const TIniFile quiz(path);
    TIniFile other(path);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        editor.WriteInteger("Main", "Questions", round);
        EXPECT_EQ(quiz.ReadInteger("Main", "Questions", 0), round);
        other.WriteString("Main", "Topic", "T" + std::to_string(round));
        EXPECT_EQ(editor.ReadString("main", "topic", ""), "T" + std::to_string(round));
        EXPECT_EQ(quiz.ReadString("Main", "Topic", ""), "T" + std::to_string(round));
    }
    EXPECT_EQ(readBytes(path), "[Main]\r\nQuestions=3\r\nTopic=T3\r\n");
}

TEST(IniWrite, KeepsTheModeAndGivesNewFilesTheUmask) {
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    writeBytes(path, "[Main]\r\n");
    // A mode the umask would change, so that only a copied mode survives the write.
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    const mode_t before = ::umask(022);
    TIniFile(path).WriteString("Main", "Topic", "x");
    ::umask(before);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u);

    const mode_t old = ::umask(027);
    const std::string fresh = folder.bytesPath(u"new.qqq"_s);
    TIniFile(fresh).WriteString("Main", "Topic", "x");
    ::umask(old);
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(IniWrite, KeepsTheOwnerWhenRootWrites) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file away";
    }
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    writeBytes(path, "[Main]\r\n");
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    TIniFile(path).WriteString("Main", "Topic", "x");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
}

// The temporary name beside the paper must stay within 255 bytes as well.
TEST(IniWrite, APaperWithTheLongestNameCanBeWritten) {
    TestFolder folder;
    const std::string name = std::string(251, 'n') + ".qqq";
    TIniFile paper(folder.bytesPath(QString::fromStdString(name)));
    paper.WriteString("Main", "Topic", "x");
    paper.WriteString("Main", "Topic", "y");
    EXPECT_EQ(paper.ReadString("Main", "Topic", ""), "y");
    EXPECT_EQ(entryNames(folder.bytesPath(u""_s)), std::vector<std::string>{name});
}

TEST(IniWrite, APaperReachedThroughALinkIsReplacedWhereItLies) {
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    const std::string link = folder.bytesPath(u"link.qqq"_s);
    writeBytes(path, "[Main]\r\nTopic=a\r\n");
    ASSERT_EQ(::symlink("p.qqq", link.c_str()), 0);
    TIniFile(link).WriteString("Main", "Topic", "b");
    struct stat st {};
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(readBytes(path), "[Main]\r\nTopic=b\r\n");
    EXPECT_EQ(entryNames(folder.bytesPath(u""_s)).size(), 2u);
}

}  // namespace

// A link that leads nowhere (or in a circle) is not replaced by a file: the write fails with
// the usual error and the link stays as it was.
TEST(IniWrite, ALinkThatLeadsNowhereFailsAndStays) {
    for (const char* to : {"missing.qqq", "link.qqq", "gone/p.qqq"}) {
        SCOPED_TRACE(to);
        TestFolder folder;
        const std::string link = folder.bytesPath(u"link.qqq"_s);
        ASSERT_EQ(::symlink(to, link.c_str()), 0);
        try {
            TIniFile(link).WriteString("Main", "Topic", "b");
            ADD_FAILURE() << "the write succeeded";
        } catch (const EIniFileException& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + link);
        }
        char buffer[64] = {};
        ASSERT_GT(::readlink(link.c_str(), buffer, sizeof buffer - 1), 0);
        EXPECT_STREQ(buffer, to);
        EXPECT_EQ(entryNames(folder.bytesPath(u""_s)), std::vector<std::string>{"link.qqq"});
    }
}
