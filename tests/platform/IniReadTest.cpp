// Reading: names, values, blanks, quotes, comments, duplicates, line ends, limits, and input
// that is not a paper at all.
#include "ini/TIniFile.h"

#include "IniTestFiles.h"
#include "TestFolder.h"
#include "files/SafeFile.h"
#include "files/TextFile.h"
#include "ini/VezuError.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using IniTestFiles::writeBytes;
using namespace std::string_literals;

const std::string kDefault = "(default)";

struct ReadCase {
    const char* what;
    std::string content;
    const char* section;
    const char* key;
    std::string expected;
};

const ReadCase kReadCases[] = {
    {"plain key", "[Main]\r\nTopic=History\r\n", "Main", "Topic", "History"},
    {"other letter case", "[main]\r\ntopic=History\r\n", "MAIN", "TOPIC", "History"},
    {"q1 is Q1", "[q1]\r\nquestion=Why?\r\n", "Q1", "Question", "Why?"},
    {"Windows-1252 letters", "[\xC9t\xE9]\r\nn\xE9=1\r\n", "\u00e9T\u00c9", "N\u00c9", "1"},
    {"empty value is empty", "[Main]\r\nTopic=\r\n", "Main", "Topic", ""},
    {"blank value is empty", "[Main]\r\nTopic=   \r\n", "Main", "Topic", ""},
    {"missing key", "[Main]\r\nQuestions=2\r\n", "Main", "Topic", kDefault},
    {"missing section", "[Q1]\r\nTopic=x\r\n", "Main", "Topic", kDefault},
    {"key of another section", "[Other]\r\nTopic=x\r\n[Main]\r\n", "Main", "Topic", kDefault},
    {"longer section name", "[Main2]\r\nTopic=x\r\n", "Main", "Topic", kDefault},
    {"longer key name", "[Main]\r\nTopics=x\r\n", "Main", "Topic", kDefault},
    {"key before any section", "Topic=x\r\n[Main]\r\n", "Main", "Topic", kDefault},
    {"line without =", "[Main]\r\nTopic\r\n", "Main", "Topic", kDefault},
    {"blanks around name and value", "[Main]\r\n \t Topic \t= \t History of Art \t\r\n", "Main",
     "Topic", "History of Art"},
    {"blanks in the header", "  [ Main ]  \r\nTopic=x\r\n", "Main", "Topic", "x"},
    {"text after the header", "[Main] ; the header\r\nTopic=x\r\n", "Main", "Topic", "x"},
    {"unclosed header", "[Main\r\nTopic=x\r\n", "Main", "Topic", kDefault},
    {"= in the value", "[Main]\r\nTopic=a=b\r\n", "Main", "Topic", "a=b"},
    {"double quotes", "[Main]\r\nTopic=\"History\"\r\n", "Main", "Topic", "History"},
    {"single quotes", "[Main]\r\nTopic='History'\r\n", "Main", "Topic", "History"},
    {"blanks inside quotes", "[Main]\r\nTopic=\" x \"\r\n", "Main", "Topic", " x "},
    {"quotes that differ", "[Main]\r\nTopic=\"History'\r\n", "Main", "Topic", "\"History'"},
    {"a lone quote", "[Main]\r\nTopic=\"\r\n", "Main", "Topic", "\""},
    {"quotes inside", "[Main]\r\nTopic=a \"b\" c\r\n", "Main", "Topic", "a \"b\" c"},
    {"empty quotes", "[Main]\r\nTopic=\"\"\r\n", "Main", "Topic", ""},
    {"comment line", "[Main]\r\n;Topic=x\r\nTopic=y\r\n", "Main", "Topic", "y"},
    {"indented comment", "[Main]\r\n  ;Topic=x\r\n", "Main", "Topic", kDefault},
    {"duplicate key: first wins", "[Main]\r\nTopic=a\r\nTOPIC=b\r\n", "Main", "Topic", "a"},
    {"duplicate section: first wins", "[Main]\r\nTopic=a\r\n[main]\r\nTopic=b\r\n", "Main", "Topic",
     "a"},
    {"duplicate section: only the first is searched", "[Main]\r\n[Main]\r\nTopic=b\r\n", "Main",
     "Topic", kDefault},
    {"LF line ends", "[Main]\nTopic=x\nQuestions=2\n", "Main", "Questions", "2"},
    {"CR line ends", "[Main]\rTopic=x\rQuestions=2\r", "Main", "Questions", "2"},
    {"mixed line ends", "[Q1]\rA=1\n[Main]\r\n\r\r\nTopic=x\n", "Main", "Topic", "x"},
    {"no final line end", "[Main]\r\nTopic=x", "Main", "Topic", "x"},
    {"header without line end", "[Main]", "Main", "Topic", kDefault},
    {"UTF-8 byte order mark", "\xEF\xBB\xBF[Main]\r\nTopic=x\r\n", "Main", "Topic", "x"},
    {"value stops at NUL", "[Main]\r\nTopic=ab\0cd\r\n"s, "Main", "Topic", "ab"},
    {"NUL bytes elsewhere", "\0\0\r\n[Main]\r\nTo\0pic=a\r\nTopic=x\r\n"s, "Main", "Topic", "x"},
    {"bytes above 127 are their characters", "[Main]\r\nTopic=\x80\x9F\xFF\r\n", "Main", "Topic",
     "\u20ac\u0178\u00ff"},
    {"empty file", "", "Main", "Topic", kDefault},
    {"a lone CR", "\r", "Main", "Topic", kDefault},
    {"only a byte order mark", "\xEF\xBB\xBF", "Main", "Topic", kDefault},
    {"value of 2047 characters", "[Main]\r\nTopic=" + std::string(2047, 'v') + "\r\n", "Main",
     "Topic", std::string(2047, 'v')},
    {"value of 2048 characters", "[Main]\r\nTopic=" + std::string(2048, 'v') + "\r\n", "Main",
     "Topic", std::string(2047, 'v')},
    {"a 1 MB line", "[Main]\r\nTopic=" + std::string(1 << 20, 'v') + "\r\n", "Main", "Topic",
     std::string(2047, 'v')},
    {"a 1 MB line of [", std::string(1 << 20, '[') + "\r\n[Main]\r\nTopic=x\r\n", "Main", "Topic",
     "x"},
    {"a key beyond the first 8 KB", "[Main]\r\n" + std::string(20000, ';') + "\r\nTopic=x\r\n",
     "Main", "Topic", "x"},
    {"a section beyond the first 8 KB", std::string(20000, ';') + "\r\n[Main]\r\nTopic=x\r\n",
     "Main", "Topic", "x"},
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, GivesTheValueOrTheDefault) {
    const ReadCase& c = GetParam();
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    writeBytes(path, c.content);
    EXPECT_EQ(TIniFile(path).ReadString(c.section, c.key, kDefault), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, IniRead, ::testing::ValuesIn(kReadCases),
                         [](const auto& row) { return IniTestFiles::caseName(row.param.what); });

// The first part of a file is read first; the rest only when the answer lies beyond it.
// Lines that cross the end of that part, in every position, must still read whole.
TEST(IniRead, LinesAcrossTheFirstPartOfTheFileReadWhole) {
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    const TIniFile paper(path);
    const std::string value(100, 'v');
    for (std::size_t pad = 8000; pad < 8200; ++pad) {
        SCOPED_TRACE(pad);
        for (const char* end : {"\r\n", "\n", "\r"}) {
            writeBytes(path, std::string(pad, ';') + end + "[Main]" + end + "Topic=" + value + end +
                                 "[Q1]" + end + "Question=q" + end);
            EXPECT_EQ(paper.ReadString("Main", "Topic", kDefault), value);
            EXPECT_EQ(paper.ReadString("main", "Questions", kDefault), kDefault);
            EXPECT_EQ(paper.ReadString("Q1", "Question", kDefault), "q");
            writeBytes(path, "[Main]" + std::string(end) + "A=" + std::string(pad, 'a') + end +
                                 "Topic=" + value + end);
            EXPECT_EQ(paper.ReadString("Main", "Topic", kDefault), value);
        }
    }
}

TEST(IniRead, MissingFileAndFolderGiveTheDefault) {
    TestFolder folder;
    EXPECT_EQ(TIniFile(folder.bytesPath(u"none.qqq"_s)).ReadString("Main", "Topic", "History"),
              "History");
    EXPECT_EQ(TIniFile(folder.bytesPath(u"no/such/p.qqq"_s)).ReadInteger("Main", "Questions", 4),
              4);
    EXPECT_EQ(TIniFile(folder.bytesPath(u""_s)).ReadString("Main", "Topic", "History"), "History");
}

// A pipe would wait for a writer and a device might never end: neither is read.
TEST(IniRead, PipesAndDevicesGiveTheDefaultAtOnce) {
    TestFolder folder;
    const std::string pipe = folder.bytesPath(u"pipe.qqq"_s);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    for (const std::string& path : {pipe, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        TIniFile paper(path);
        EXPECT_EQ(paper.ReadString("Main", "Topic", kDefault), kDefault);
        EXPECT_THROW(paper.WriteString("Main", "Topic", "x"), EIniFileException);
    }
}

TEST(IniRead, TheObjectReadsNothingUntilAsked) {
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    const TIniFile paper(path);
    EXPECT_TRUE(entryNames(folder.bytesPath(u""_s)).empty());
    writeBytes(path, "[Main]\r\nTopic=first\r\n");
    EXPECT_EQ(paper.ReadString("Main", "Topic", kDefault), "first");
    writeBytes(path, "[Main]\r\nTopic=second\r\n");
    EXPECT_EQ(paper.ReadString("Main", "Topic", kDefault), "second");
}

TEST(IniRead, BinaryGarbageGivesDefaultsAndStaysWritable) {
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    std::mt19937 random(2);
    std::string garbage(256 * 1024, '\0');
    for (char& c : garbage) {
        c = static_cast<char>(random());
    }
    writeBytes(path, garbage);
    TIniFile paper(path);
    EXPECT_EQ(paper.ReadString("Main", "Topic", kDefault), kDefault);
    EXPECT_EQ(paper.ReadInteger("Main", "Questions", 7), 7);
    paper.WriteString("Main", "Topic", "History");
    EXPECT_EQ(paper.ReadString("Main", "Topic", kDefault), "History");
    EXPECT_EQ(IniTestFiles::readBytes(path).substr(0, garbage.size()), garbage);
}

// 100,000 sections, and papers at and over the size limit: found at the end, written in
// place, the rest kept; over the limit refused.
TEST(IniRead, HugePapersReadAndWriteAtTheirEnd) {
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    std::string many;
    for (int k = 1; k <= 100000; ++k) {
        many += "[Q" + std::to_string(k) + "]\r\nQuestion=q" + std::to_string(k) + "\r\n";
    }
    writeBytes(path, many);
    TIniFile paper(path);
    EXPECT_EQ(paper.ReadString("Q100000", "Question", kDefault), "q100000");
    EXPECT_EQ(paper.ReadString("Q100001", "Question", kDefault), kDefault);
    paper.WriteString("Q100000", "Correct", "c");
    EXPECT_EQ(IniTestFiles::readBytes(path), many + "Correct=c\r\n");

    // Up to the limit a paper is read and written whole; beyond it neither.
    for (const bool over : {false, true}) {
        SCOPED_TRACE(over ? "over the limit" : "at the limit");
        std::string big = "[Main]\r\nTopic=t\r\n";
        const std::string last = "Last=end\r\n";
        big.append(SafeFile::kMaxFileBytes - big.size() - last.size() + (over ? 1 : 0), 'f');
        big.replace(big.size() - 2, 2, "\r\n");
        big += last;
        writeBytes(path, big);
        EXPECT_EQ(SafeFile::tooLarge(path), over);
        EXPECT_EQ(paper.ReadString("Main", "Last", kDefault), over ? kDefault : "end");
        if (over) {
            EXPECT_THROW(paper.WriteString("Main", "Topic", "History"), EIniFileException);
            EXPECT_EQ(IniTestFiles::readBytes(path), big);
        } else {
            paper.WriteString("Main", "Topic", "H");
            EXPECT_EQ(IniTestFiles::readBytes(path), "[Main]\r\nTopic=H" + big.substr(15));
        }
    }
}

// A paper far bigger than memory (a sparse file of 1 TiB) is refused at once: it reads as a
// paper without keys and takes no memory.
TEST(IniRead, APaperBiggerThanMemoryIsRefused) {
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    writeBytes(path, "[Main]\r\nTopic=Rivers\r\nQuestions=3\r\n[Q1]\r\nQuestion=Why?\r\n");
    ASSERT_EQ(::truncate(path.c_str(), off_t{1} << 40), 0);
    TIniFile paper(path);
    EXPECT_TRUE(SafeFile::tooLarge(path));
    EXPECT_EQ(paper.ReadString("Main", "Topic", kDefault), kDefault);
    EXPECT_EQ(paper.ReadInteger("Main", "Questions", 0), 0);
    EXPECT_THROW(paper.WriteString("Main", "Topic", "x"), EIniFileException);
}

struct IntegerReadCase {
    std::string value;
    int32_t expected;
};

// The count as it stands in the file: blanks around it are dropped first, quotes kept them.
TEST(IniRead, IntegersThroughTheFile) {
    const IntegerReadCase cases[] = {
        {"0x0A", 10},
        {"0X1a", 26},
        {"$FF", 255},
        {"-2", -2},
        {"five", 99},
        {" 12 ", 12},
        {"\"0x1A \"", 99},
        {"\"12\"", 12},
        {"0x", 99},
        {"", 99},
        {"0x80000000", INT32_MIN},
        {"0x0000000FF", 255},
        {"0x100000000", 99},
        {"x7FFFFFFF", INT32_MAX},
    };
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    const TIniFile paper(path);
    for (const IntegerReadCase& c : cases) {
        SCOPED_TRACE(c.value);
        writeBytes(path, "[Main]\r\nQuestions=" + c.value + "\r\n");
        EXPECT_EQ(paper.ReadInteger("Main", "Questions", 99), c.expected);
    }
    EXPECT_EQ(paper.ReadInteger("Main", "Missing", 99), 99);
}

}  // namespace

// The run-time text files are read only up to their limit: a line without end gigabytes long
// (a sparse file) is read as its first bytes, and nothing after the limit is seen.
TEST(TextFileRead, ReadsNoFurtherThanItsLimit) {
    TestFolder folder;
    const std::string path = folder.bytesPath(u"settings.dat"_s);
    const std::string past = std::string(TextFile::kMaxBytes, 'x');
    writeBytes(path, "A\r\n" + past + "\r\nB\r\n");
    std::vector<std::string> lines;
    ASSERT_TRUE(TextFile::readLines(path, 5, 4, lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"A", "xxxx"}));

    writeBytes(path, "Y");
    ASSERT_EQ(::truncate(path.c_str(), off_t{8} << 30), 0);  // 8 GB of NUL bytes, sparse
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_TRUE(TextFile::readLines(path, 3, 4, lines));
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));
    EXPECT_EQ(lines, (std::vector<std::string>{std::string("Y\0\0\0", 4)}));
}
