#include "ResultsTestSupport.h"

#include "results/RecordLine.h"

#include <gtest/gtest.h>

using namespace Results;

TEST(RecordLineTest, ChecksumIsTheStandardCrc32) {
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
}

TEST(RecordLineTest, EveryKindOfTextComesBackAsItWas) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"plain", "Capital of France?"},
        {"tab and line ends", "a\tb\nc\r\nd"},
        {"backslashes and escapes' letters", "C:\\new\\table \\t \\n"},
        {"UTF-8", "Qu\xC3\xA9 \xE2\x82\xAC 12?"},
        {"empty", ""},
        {"the checksum's look-alike", "\t0000abcd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AttemptRecord record = sampleRecord("id1");
        record.fullName = c.text;
        record.answers[0].question = c.text;
        record.answers[1].chosen = c.text;
        const std::string line = formatRecord(record);
        ASSERT_EQ(line.back(), '\n');
        EXPECT_EQ(line.find('\n'), line.size() - 1);
        const auto back = parseRecord(std::string_view(line).substr(0, line.size() - 1));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, record);
    }
}

TEST(RecordLineTest, ARecordWithoutAnswersAndOneWithManyComeBack) {
    for (const std::size_t answers : {std::size_t{0}, std::size_t{2000}}) {
        AttemptRecord record = sampleRecord("id2");
        record.answers.resize(answers, record.answers[0]);
        const std::string line = formatRecord(record);
        const auto back = parseRecord(std::string_view(line).substr(0, line.size() - 1));
        ASSERT_TRUE(back.has_value()) << answers;
        EXPECT_EQ(*back, record);
    }
}

TEST(RecordLineTest, ALineThatIsNotAWholeRecordIsRefused) {
    const std::string whole = formatRecord(sampleRecord("id3"));
    const std::string line = whole.substr(0, whole.size() - 1);
    std::string flipped = line;
    flipped[40] ^= 0x01;
    std::string badEscape = line;
    badEscape.replace(line.find("Ann"), 3, "A\\q");
    const struct {
        const char* name;
        std::string line;
    } cases[] = {
        {"empty", ""},
        {"torn in the middle", line.substr(0, line.size() / 2)},
        {"torn in the checksum", line.substr(0, line.size() - 3)},
        {"one byte changed", flipped},
        {"another tag", "VZR9" + line.substr(4)},
        {"garbage", "\x01\x02 not a record at all"},
        {"a bad escape", badEscape},
        {"tag alone", "VZR1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(parseRecord(c.line).has_value());
    }
}

TEST(RecordLineTest, AWrongAnswerCountWithARightChecksumIsRefused) {
    // A line made by hand with a checksum that fits but fields that do not.
    for (const std::string& body : {std::string("VZR1\ta\tb\tc\td\te\tf\tg\t1\t2\t3\t4.5\tGood\t1"),
                                    std::string("VZR1\ta\tb\tc\td\te\tf\tg\t1\t2\t3\t4.5\tGood\t"
                                                "99999999999999999999")}) {
        char sum[16];
        std::snprintf(sum, sizeof sum, "%08x", crc32(body));
        EXPECT_FALSE(parseRecord(body + "\t" + sum).has_value()) << body;
    }
}
