#include "TIniFile.h"

#include "IntegerText.h"
#include "TestFolder.h"
#include "VezuError.h"

#include <gtest/gtest.h>

#include <cstdint>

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
    ::testing::Values(IntegerCase{"12", true, 12}, IntegerCase{"+12", true, 12},
                      IntegerCase{"0x1A", true, 26}, IntegerCase{"$1A", true, 26},
                      IntegerCase{"x1a", true, 26}, IntegerCase{"-3", true, -3},
                      IntegerCase{"ten", false, 0}, IntegerCase{"12a", false, 0},
                      IntegerCase{"0x", false, 0}, IntegerCase{"0x1A ", false, 0},
                      IntegerCase{"", false, 0}, IntegerCase{"  7", true, 7},
                      IntegerCase{"2147483647", true, 2147483647},
                      IntegerCase{"2147483648", false, 0},
                      IntegerCase{"-2147483648", true, INT32_MIN},
                      IntegerCase{"-2147483649", false, 0},
                      IntegerCase{"$FFFFFFFF", true, -1}, IntegerCase{"$80000000", true, INT32_MIN},
                      IntegerCase{"$123456789", false, 0}, IntegerCase{"$000000001", true, 1},
                      IntegerCase{"-$1A", false, 0}, IntegerCase{"+", false, 0}));

TEST(IniFile, WorkedExampleByteForByte) {
    TestFolder folder;
    TIniFile paper(folder.bytesPath("capitals.qqq"));
    paper.WriteString("Main", "Topic", "Capital Cities");
    paper.WriteInteger("Main", "Questions", 1);
    paper.WriteString("Q1", "Question", "Which city is the capital of Scotland?");
    paper.WriteString("Q1", "Answer1", "Edinburgh");
    paper.WriteString("Main", "Questions", "2");
    paper.WriteString("Q2", "Question", "Which city is the capital of Wales?");
    EXPECT_EQ(folder.read("capitals.qqq").toStdString(),
              "[Main]\r\nTopic=Capital Cities\r\nQuestions=2\r\n[Q1]\r\n"
              "Question=Which city is the capital of Scotland?\r\nAnswer1=Edinburgh\r\n"
              "[Q2]\r\nQuestion=Which city is the capital of Wales?\r\n");
}

TEST(IniFile, MissingFileGivesDefaults) {
    TestFolder folder;
    const TIniFile paper(folder.bytesPath("none.qqq"));
    EXPECT_EQ(paper.ReadString("Main", "Topic", "History"), "History");
    EXPECT_EQ(paper.ReadInteger("Main", "Questions", 4), 4);
}

TEST(IniFile, MissingFolderRefusesTheWrite) {
    TestFolder folder;
    const std::string path = folder.bytesPath("no/such/paper.qqq");
    TIniFile paper(path);
    try {
        paper.WriteString("Main", "Topic", "x");
        FAIL() << "the write did not fail";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
}

}  // namespace
