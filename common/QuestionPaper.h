#pragma once

#include "common/TranslationMark.h"

#include "ini/IniEncoding.h"
#include "ini/TIniFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The rules of question papers that both programs share. Texts are UTF-8.
namespace Paper {

inline constexpr char kMain[] = "Main";
inline constexpr char kTopic[] = "Topic";
inline constexpr char kQuestions[] = "Questions";
inline constexpr char kQuestion[] = "Question";
inline constexpr char kAnswer[4][8] = {"Answer1", "Answer2", "Answer3", "Answer4"};
inline constexpr char kCorrect[] = "Correct";

inline constexpr std::size_t kTopicLimit = 30;
inline constexpr std::size_t kQuestionLimit = 149;
inline constexpr std::size_t kAnswerLimit = 59;

// Shown, with the path on a line of its own, when a paper is selected or opened that is too
// large to be one (larger than SafeFile::kMaxFileBytes): it is then not read at all. The
// windows translate it in the context "Paper".
inline constexpr char kTooLarge[] =
    QT_TRANSLATE_NOOP("Paper", "This file is larger than 16 MB and cannot be a question paper:");

}  // namespace Paper

// A text field of fixed capacity in characters: whatever is stored is cut to the capacity.
template <std::size_t Capacity>
class FixedText {
public:
    static constexpr std::size_t capacity = Capacity;

    FixedText() = default;
    FixedText(const std::string& text) { assign(text); }  // NOLINT: a text converts freely
    FixedText& operator=(const std::string& text) {
        assign(text);
        return *this;
    }
    void assign(const std::string& text) { m_text = IniEncoding::prefix(text, Capacity); }
    const std::string& str() const { return m_text; }
    operator const std::string&() const { return m_text; }  // NOLINT
    bool operator==(const FixedText&) const = default;

private:
    std::string m_text;
};

using TopicText = FixedText<Paper::kTopicLimit>;
using QuestionText = FixedText<Paper::kQuestionLimit>;
using AnswerText = FixedText<Paper::kAnswerLimit>;

// One question of a paper.
struct QuestionRecord {
    QuestionText Question;
    AnswerText Answer1;
    AnswerText Answer2;
    AnswerText Answer3;
    AnswerText Answer4;
    AnswerText Correct;

    AnswerText& answer(int k);  // k from 1 to 4
    const AnswerText& answer(int k) const;
    bool operator==(const QuestionRecord&) const = default;
};

// The contents of one paper, as a whole, for converting a paper to and from other formats.
// QuestionCount is the paper's [Main] count; Questions holds questions 1, 2, ... in order.
struct QuestionPaper {
    TopicText Topic;
    int32_t QuestionCount = 0;
    std::vector<QuestionRecord> Questions;
};

// "Q" followed by the question number in decimal.
std::string SectionNameOf(int32_t questionNumber);

// Reads a text into a field: the field's content is the default, the result is cut.
template <std::size_t Capacity>
void ReadField(const TIniFile& paper, const std::string& section, const std::string& key,
               FixedText<Capacity>& field) {
    field = paper.ReadString(section, key, field.str());
}

void ReadTopic(const TIniFile& paper, TopicText& topic);
// The count of questions, or current when the paper has no valid count.
int32_t ReadQuestionCount(const TIniFile& paper, int32_t current);
// The six reads of a question, each into its field of the record, from one state of the
// paper: one open and one pass, never a mix of two saves.
void ReadQuestion(const TIniFile& paper, const std::string& section, QuestionRecord& record);

// The texts of one editor save, as they stand in the edits.
struct QuestionSave {
    std::string Topic;
    std::string Question;
    std::string Answer[4];
    std::string Correct;
};

// The eight writes of one editor save, made as one step: the paper afterwards holds the
// bytes those eight writes in their order leave, and no reader sees a state between them.
// A failure throws and writes nothing.
void WriteQuestion(TIniFile& paper, int32_t questionNumber, const QuestionSave& save);

// The file that saving questions 1 to n in order into a new paper writes, n being the
// number of records in paper.Questions (and the count written, paper.QuestionCount): the
// same bytes as those n editor saves, made at once.
std::string PaperFileText(const QuestionPaper& paper);

// Writes PaperFileText as the file's whole content in one crash-safe step, in Windows-1252
// when every text fits it and as UTF-16LE with its mark otherwise; a failure throws
// EIniFileException "Unable to write to <path>" and leaves the file as it was.
void WritePaper(const std::string& path, const QuestionPaper& paper);

// Reads the topic, the count and questions 1 to the count by the reading rules, each
// question's texts the defaults of the next, as the quiz asks them. Stops before the first
// question of which the paper holds no key at all: every question after it would only
// repeat the texts read before.
QuestionPaper ReadPaper(const TIniFile& paper);
