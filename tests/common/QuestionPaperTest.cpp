#include "common/QuestionPaper.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

using namespace Qt::StringLiterals;

namespace {

TEST(QuestionPaper, TwoSavesWriteTopicCountAndBothQuestionsByteForByte) {
    TestFolder folder;
    TIniFile paper(folder.bytesPath(u"capitals.qqq"_s));
    WriteQuestion(paper, 1,
                  {"Capital Cities",
                   "Which city is the capital of Scotland?",
                   {"Edinburgh", "London", "Dublin", "Belfast"},
                   "Edinburgh"});
    WriteQuestion(paper, 2,
                  {"Capital Cities",
                   "Which city is the capital of Wales?",
                   {"Cardiff", "Swansea", "Newport", "Bangor"},
                   "Cardiff"});
    EXPECT_EQ(folder.read(u"capitals.qqq"_s).toStdString(),
              "[Main]\r\nTopic=Capital Cities\r\nQuestions=2\r\n"
              "[Q1]\r\nQuestion=Which city is the capital of Scotland?\r\n"
              "Answer1=Edinburgh\r\nAnswer2=London\r\nAnswer3=Dublin\r\nAnswer4=Belfast\r\n"
              "Correct=Edinburgh\r\n"
              "[Q2]\r\nQuestion=Which city is the capital of Wales?\r\n"
              "Answer1=Cardiff\r\nAnswer2=Swansea\r\nAnswer3=Newport\r\nAnswer4=Bangor\r\n"
              "Correct=Cardiff\r\n");
}

TEST(QuestionPaper, FieldsKeepTheirTextForMissingKeysAndCutLongOnes) {
    TestFolder folder;
    folder.write(u"p.qqq"_s, "[main]\r\ntopic=" + QByteArray(40, 'T') +
                                 "\r\n[Q1]\r\nAnswer1=" + QByteArray(80, 'a') + "\r\n");
    const TIniFile paper(folder.bytesPath(u"p.qqq"_s));
    TopicText topic("History");
    ReadTopic(paper, topic);
    EXPECT_EQ(topic.str(), std::string(30, 'T'));
    QuestionRecord record;
    record.Question = "kept";
    ReadQuestion(paper, SectionNameOf(1), record);
    EXPECT_EQ(record.Question.str(), "kept");
    EXPECT_EQ(record.Answer1.str(), std::string(59, 'a'));
}

using Field = const std::string& (*)(const TopicText&, const QuestionRecord&);

struct LimitCase {
    const char* section;
    const char* key;
    std::size_t limit;
    Field field;
};

// Every field at, below and above its limit, and the lengths the rules name (40, 200, 80).
TEST(QuestionPaper, EachFieldIsCutAtItsLimit) {
    const LimitCase cases[] = {
        {"Main", "Topic", 30,
         [](const TopicText& t, const QuestionRecord&) -> const std::string& { return t.str(); }},
        {"Q1", "Question", 149,
         [](const TopicText&, const QuestionRecord& r) -> const std::string& {
             return r.Question.str();
         }},
        {"Q1", "Answer1", 59,
         [](const TopicText&, const QuestionRecord& r) -> const std::string& {
             return r.Answer1.str();
         }},
        {"Q1", "Answer2", 59,
         [](const TopicText&, const QuestionRecord& r) -> const std::string& {
             return r.Answer2.str();
         }},
        {"Q1", "Answer3", 59,
         [](const TopicText&, const QuestionRecord& r) -> const std::string& {
             return r.Answer3.str();
         }},
        {"Q1", "Answer4", 59,
         [](const TopicText&, const QuestionRecord& r) -> const std::string& {
             return r.Answer4.str();
         }},
        {"Q1", "Correct", 59,
         [](const TopicText&, const QuestionRecord& r) -> const std::string& {
             return r.Correct.str();
         }},
    };
    TestFolder folder;
    TIniFile paper(folder.bytesPath(u"p.qqq"_s));
    for (const LimitCase& c : cases) {
        for (std::size_t length : {c.limit - 1, c.limit, c.limit + 1, std::size_t{40},
                                   std::size_t{80}, std::size_t{200}}) {
            SCOPED_TRACE(std::string(c.key) + " of " + std::to_string(length));
            paper.WriteString(c.section, c.key, std::string(length, 'x'));
            TopicText topic;
            QuestionRecord record;
            ReadTopic(paper, topic);
            ReadQuestion(paper, SectionNameOf(1), record);
            EXPECT_EQ(c.field(topic, record), std::string(std::min(length, c.limit), 'x'));
        }
    }
}

TEST(QuestionPaper, TopicMissingKeepsTheOldOneAndEmptyEmptiesIt) {
    TestFolder folder;
    folder.write(u"none.qqq"_s, "[Main]\r\nQuestions=1\r\n");
    folder.write(u"empty.qqq"_s, "[Main]\r\nTopic=\r\n");
    TopicText topic("History");
    ReadTopic(TIniFile(folder.bytesPath(u"none.qqq"_s)), topic);
    EXPECT_EQ(topic.str(), "History");
    ReadTopic(TIniFile(folder.bytesPath(u"missing.qqq"_s)), topic);
    EXPECT_EQ(topic.str(), "History");
    ReadTopic(TIniFile(folder.bytesPath(u"empty.qqq"_s)), topic);
    EXPECT_EQ(topic.str(), "");
}

TEST(QuestionPaper, TheCountFollowsTheIntegerRule) {
    const std::pair<const char*, int32_t> cases[] = {{"Questions=0x0A", 10}, {"Questions=$FF", 255},
                                                     {"Questions=-2", -2},   {"Questions=five", 7},
                                                     {"Questions=", 7},      {"Other=3", 7},
                                                     {"questions = 12 ", 12}};
    TestFolder folder;
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        folder.write(u"p.qqq"_s, QByteArray("[Main]\r\n") + line + "\r\n");
        EXPECT_EQ(ReadQuestionCount(TIniFile(folder.bytesPath(u"p.qqq"_s)), 7), expected);
    }
}

TEST(QuestionPaper, AMissingSectionGivesTheQuestionBeforeAgain) {
    TestFolder folder;
    TIniFile paper(folder.bytesPath(u"p.qqq"_s));
    for (int k = 1; k <= 2; ++k) {
        const std::string n = std::to_string(k);
        WriteQuestion(paper, k, {"T", "Q" + n, {"a" + n, "b" + n, "c" + n, "d" + n}, "a" + n});
    }
    paper.WriteInteger("Main", "Questions", 3);
    QuestionRecord record;
    for (int k = 1; k <= ReadQuestionCount(paper, 0); ++k) {
        ReadQuestion(paper, SectionNameOf(k), record);
    }
    EXPECT_EQ(record.Question.str(), "Q2");
    EXPECT_EQ(record.Answer4.str(), "d2");
    EXPECT_EQ(record.Correct.str(), "a2");
}

TEST(QuestionPaper, SavingAnEarlierQuestionSetsTheCountToIt) {
    TestFolder folder;
    TIniFile paper(folder.bytesPath(u"p.qqq"_s));
    for (int k = 1; k <= 5; ++k) {
        WriteQuestion(paper, k, {"T", "q", {"a", "b", "c", "d"}, "a"});
    }
    WriteQuestion(paper, 2, {"T2", "new", {"a", "b", "c", "d"}, "b"});
    EXPECT_EQ(ReadQuestionCount(paper, 0), 2);
    EXPECT_EQ(paper.ReadString("Main", "Topic", ""), "T2");
    EXPECT_EQ(paper.ReadString("Q5", "Question", ""), "q");
    EXPECT_EQ(paper.ReadString("Q2", "Correct", ""), "b");
}

TEST(QuestionPaper, SectionNamesHaveNoLeadingZeros) {
    EXPECT_EQ(SectionNameOf(1), "Q1");
    EXPECT_EQ(SectionNameOf(10), "Q10");
    EXPECT_EQ(SectionNameOf(2147483647), "Q2147483647");
}

TEST(QuestionPaper, FixedTextKeepsAtMostItsCapacity) {
    AnswerText answer(std::string(80, 'a'));
    EXPECT_EQ(answer.str().size(), 59u);
    answer = "short";
    EXPECT_EQ(answer.str(), "short");
    EXPECT_EQ(TopicText(std::string(31, 't')).str(), std::string(30, 't'));
}

}  // namespace
