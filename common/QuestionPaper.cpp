#include "QuestionPaper.h"

AnswerText& QuestionRecord::answer(int k) {
    switch (k) {
        case 1:
            return Answer1;
        case 2:
            return Answer2;
        case 3:
            return Answer3;
        default:
            return Answer4;
    }
}

const AnswerText& QuestionRecord::answer(int k) const {
    return const_cast<QuestionRecord*>(this)->answer(k);
}

std::string SectionNameOf(int32_t questionNumber) {
    return "Q" + std::to_string(questionNumber);
}

void ReadTopic(const TIniFile& paper, TopicText& topic) {
    ReadField(paper, Paper::kMain, Paper::kTopic, topic);
}

int32_t ReadQuestionCount(const TIniFile& paper, int32_t current) {
    return paper.ReadInteger(Paper::kMain, Paper::kQuestions, current);
}

void ReadQuestion(const TIniFile& paper, const std::string& section, QuestionRecord& record) {
    ReadField(paper, section, Paper::kQuestion, record.Question);
    for (int k = 1; k <= 4; ++k) {
        ReadField(paper, section, Paper::kAnswer[k - 1], record.answer(k));
    }
    ReadField(paper, section, Paper::kCorrect, record.Correct);
}

void WriteQuestion(TIniFile& paper, int32_t questionNumber, const QuestionSave& save) {
    const std::string section = SectionNameOf(questionNumber);
    paper.WriteString(Paper::kMain, Paper::kTopic, save.Topic);
    paper.WriteInteger(Paper::kMain, Paper::kQuestions, questionNumber);
    paper.WriteString(section, Paper::kQuestion, save.Question);
    for (int k = 0; k < 4; ++k) {
        paper.WriteString(section, Paper::kAnswer[k], save.Answer[k]);
    }
    paper.WriteString(section, Paper::kCorrect, save.Correct);
}
