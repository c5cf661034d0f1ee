#include "QuestionPaper.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(QuestionPaper, TwoSavesGiveTheWorkedExample) {
    TestFolder folder;
    TIniFile paper(folder.bytesPath("capitals.qqq"));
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
    EXPECT_EQ(folder.read("capitals.qqq").toStdString(),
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
    folder.write("p.qqq", "[main]\r\ntopic=" + QByteArray(40, 'T') +
                              "\r\n[Q1]\r\nAnswer1=" + QByteArray(80, 'a') + "\r\n");
    const TIniFile paper(folder.bytesPath("p.qqq"));
    TopicText topic("History");
    ReadTopic(paper, topic);
    EXPECT_EQ(topic.str(), std::string(30, 'T'));
    QuestionRecord record;
    record.Question = "kept";
    ReadQuestion(paper, SectionNameOf(1), record);
    EXPECT_EQ(record.Question.str(), "kept");
    EXPECT_EQ(record.Answer1.str(), std::string(59, 'a'));
}

}  // namespace
