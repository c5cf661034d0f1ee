#pragma once

#include "common/QuestionPaper.h"
#include "ini/TIniFile.h"

#include <chrono>
#include <string>
#include <thread>

// The texts that the tests of shared papers save: every text of one save carries the same
// mark, so a read that mixed two saves shows it.
namespace SharedPaperTexts {

inline QuestionSave save(const std::string& mark) {
    // Lengths that change with the mark, so that a mix of two saves also moves bytes.
    const std::string pad(mark.size() % 7 * 3, '.');
    return {"T " + mark,
            "Which " + mark + pad + "?",
            {mark + " one", mark + " two" + pad, mark + " three", mark + " four"},
            mark + " one"};
}

// The mark of a question read back; empty when its texts are not all of one save.
inline std::string markOf(const QuestionRecord& record) {
    const std::string question = record.Question.str();
    if (!question.starts_with("Which ") || !question.ends_with("?")) {
        return {};
    }
    std::string mark = question.substr(6, question.size() - 7);
    while (!mark.empty() && mark.back() == '.') {
        mark.pop_back();
    }
    const QuestionSave expected = save(mark);
    const bool same =
        record.Question.str() == expected.Question && record.Answer1.str() == expected.Answer[0] &&
        record.Answer2.str() == expected.Answer[1] && record.Answer3.str() == expected.Answer[2] &&
        record.Answer4.str() == expected.Answer[3] && record.Correct.str() == expected.Correct;
    return same ? mark : std::string();
}

inline bool whole(const QuestionRecord& record) {
    return !markOf(record).empty();
}

// A paper of `count` questions, question k saved with the mark "startK".
inline std::string startPaper(int count) {
    QuestionPaper paper;
    paper.Topic = "T start";
    paper.QuestionCount = count;
    for (int k = 1; k <= count; ++k) {
        const QuestionSave s = save("start" + std::to_string(k));
        QuestionRecord r;
        r.Question = s.Question;
        for (int a = 1; a <= 4; ++a) {
            r.answer(a) = s.Answer[a - 1];
        }
        r.Correct = s.Correct;
        paper.Questions.push_back(r);
    }
    return PaperFileText(paper);
}

// The mark of question `number` of the paper at `path`, read as the quiz reads it, once no
// writer is left. Through a FUSE SMB client a read now and then fails outright just after the
// file was replaced; on a paper nobody writes any more a whole read comes soon, and a
// mixed question stays mixed however often it is read.
inline std::string markOf(const std::string& path, int number) {
    std::string mark;
    for (int attempt = 0; attempt < 10 && mark.empty(); ++attempt) {
        if (attempt > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        QuestionRecord record;
        ReadQuestion(TIniFile(path), SectionNameOf(number), record);
        mark = markOf(record);
    }
    return mark;
}

}  // namespace SharedPaperTexts
