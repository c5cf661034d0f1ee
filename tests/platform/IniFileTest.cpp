#include "ini/TIniFile.h"

#include "ini/IntegerText.h"
#include "TestFolder.h"
#include "ini/VezuError.h"
#include "ini/Win1252.h"

#include <QChar>

#include <gtest/gtest.h>

#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

struct IntegerCase {
    const char* text;
    bool valid;
    int32_t value;
};

class IntegerRule : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerRule, ConvertsOrRefuses) {
    const IntegerCase c = GetParam();
    int32_t value = 0;
    ASSERT_EQ(TryTextToInt32(c.text, value), c.valid);
    if (c.valid) {
        EXPECT_EQ(value, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, IntegerRule,
    ::testing::Values(
        IntegerCase{"12", true, 12}, IntegerCase{"+12", true, 12}, IntegerCase{"0x1A", true, 26},
        IntegerCase{"$1A", true, 26}, IntegerCase{"x1a", true, 26}, IntegerCase{"-3", true, -3},
        IntegerCase{"ten", false, 0}, IntegerCase{"12a", false, 0}, IntegerCase{"0x", false, 0},
        IntegerCase{"0x1A ", false, 0}, IntegerCase{"", false, 0}, IntegerCase{"  7", true, 7},
        IntegerCase{"2147483647", true, 2147483647}, IntegerCase{"2147483648", false, 0},
        IntegerCase{"-2147483648", true, INT32_MIN}, IntegerCase{"-2147483649", false, 0},
        IntegerCase{"$FFFFFFFF", true, -1}, IntegerCase{"$80000000", true, INT32_MIN},
        IntegerCase{"$123456789", false, 0}, IntegerCase{"$000000001", true, 1},
        IntegerCase{"-$1A", false, 0}, IntegerCase{"+", false, 0}));

// Beyond the examples: every prefix, the digit and range limits, and near misses.
INSTANTIATE_TEST_SUITE_P(
    Limits, IntegerRule,
    ::testing::Values(
        IntegerCase{"0", true, 0}, IntegerCase{"-0", true, 0}, IntegerCase{"0012", true, 12},
        IntegerCase{"   -5", true, -5}, IntegerCase{"\t5", false, 0}, IntegerCase{"5 ", false, 0},
        IntegerCase{"1 2", false, 0}, IntegerCase{"--1", false, 0}, IntegerCase{"+-1", false, 0},
        IntegerCase{"-", false, 0}, IntegerCase{"1e3", false, 0},
        IntegerCase{"99999999999999999999", false, 0}, IntegerCase{"X1A", true, 26},
        IntegerCase{"0X1a", true, 26}, IntegerCase{"$", false, 0}, IntegerCase{"x", false, 0},
        IntegerCase{"X", false, 0}, IntegerCase{"0X", false, 0}, IntegerCase{"$0", true, 0},
        IntegerCase{"$7FFFFFFF", true, INT32_MAX}, IntegerCase{"0xFFFFFFFF", true, -1},
        IntegerCase{"x80000001", true, INT32_MIN + 1}, IntegerCase{"$12345678", true, 0x12345678},
        IntegerCase{"0x00000000FF", true, 255}, IntegerCase{"$100000000", false, 0},
        IntegerCase{"0x-1", false, 0}, IntegerCase{"$+1", false, 0}, IntegerCase{"+0x1", false, 0},
        IntegerCase{"$1G", false, 0}, IntegerCase{"0x1A\r", false, 0}, IntegerCase{"$ 1", false, 0},
        IntegerCase{"  $1A", true, 26}, IntegerCase{"00x1", false, 0},
        IntegerCase{"\xA0"
                    "1",
                    false, 0}));

TEST(IniFile, NewKeysJoinTheirSectionAndNewSectionsGoAtTheEnd) {
    TestFolder folder;
    TIniFile paper(folder.bytesPath(u"capitals.qqq"_s));
    paper.WriteString("Main", "Topic", "Capital Cities");
    paper.WriteInteger("Main", "Questions", 1);
    paper.WriteString("Q1", "Question", "Which city is the capital of Scotland?");
    paper.WriteString("Q1", "Answer1", "Edinburgh");
    paper.WriteString("Main", "Questions", "2");
    paper.WriteString("Q2", "Question", "Which city is the capital of Wales?");
    EXPECT_EQ(folder.read(u"capitals.qqq"_s).toStdString(),
              "[Main]\r\nTopic=Capital Cities\r\nQuestions=2\r\n[Q1]\r\n"
              "Question=Which city is the capital of Scotland?\r\nAnswer1=Edinburgh\r\n"
              "[Q2]\r\nQuestion=Which city is the capital of Wales?\r\n");
}

TEST(IniFile, MissingFileGivesDefaults) {
    TestFolder folder;
    const TIniFile paper(folder.bytesPath(u"none.qqq"_s));
    EXPECT_EQ(paper.ReadString("Main", "Topic", "History"), "History");
    EXPECT_EQ(paper.ReadInteger("Main", "Questions", 4), 4);
}

TEST(IniFile, MissingFolderRefusesTheWrite) {
    TestFolder folder;
    const std::string path = folder.bytesPath(u"no/such/paper.qqq"_s);
    TIniFile paper(path);
    try {
        paper.WriteString("Main", "Topic", "x");
        FAIL() << "the write did not fail";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
}

}  // namespace

namespace {

// Names match without regard to case for every letter of the code page, as Unicode pairs them.
TEST(IniFile, UpperCaseFollowsUnicodeForEveryByte) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const auto byte = static_cast<unsigned char>(b);
        unsigned char expected = byte;
        if (!Win1252::fromUnicode(QChar::toUpper(Win1252::toUnicode(byte)), expected)) {
            expected = byte;
        }
        EXPECT_EQ(Win1252::upper(byte), expected);
        unsigned char back = 0;
        ASSERT_TRUE(Win1252::fromUnicode(Win1252::toUnicode(byte), back));
        EXPECT_EQ(back, byte);
    }
    EXPECT_TRUE(Win1252::equalsIgnoreCase("Q1", "q1"));
    EXPECT_TRUE(Win1252::equalsIgnoreCase("\x8A\xE9\xFF", "\x9A\xC9\x9F"));  // Š é ÿ, š É Ÿ
    EXPECT_FALSE(Win1252::equalsIgnoreCase("Main", "Mai"));
    EXPECT_FALSE(Win1252::equalsIgnoreCase("[Main]", "{Main}"));
}

}  // namespace
