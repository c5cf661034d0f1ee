#include "common/Aiken.h"

#include "common/AikenText.h"
#include "common/TranslationMark.h"
#include "ini/IniEncoding.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace Aiken {
namespace {

using AikenText::Text;

// A text of the file, already in the paper's code page.
struct Option {
    std::size_t line;
    Text text;
};

// The question being read: its line, text and options so far, and what was wrong with them.
struct Pending {
    std::size_t line = 0;
    Text question;
    std::vector<Option> options;
    std::vector<Problem> problems;
};

std::string letterName(char letter) {
    return std::string(1, letter);
}

// A text of the file in a message: UTF-8, in quotes, its first 40 characters.
std::string shownText(std::string_view bytes) {
    constexpr std::size_t kShown = 40;
    const std::string text = AikenText::toPaperText(AikenText::trimmed(bytes));
    std::string shown = "\"";
    AikenText::appendUtf8(shown, std::string_view(text).substr(0, kShown));
    return shown + (text.size() > kShown ? "...\"" : "\"");
}

Problem problemAt(std::size_t line, const char* form, std::vector<std::string> values = {}) {
    Wording wording{form, std::move(values)};
    return {line, wording.english(), std::move(wording)};
}

// The reasons of checkText for one kind of text: a question's or an option's.
struct TextForms {
    std::size_t limit;
    const char* empty;
    const char* tooLong;
    const char* quoted;
};

constexpr TextForms kQuestionForms{
    Paper::kQuestionLimit, QT_TRANSLATE_NOOP("Aiken", "a question without text"),
    QT_TRANSLATE_NOOP("Aiken", "the question is longer than %1 characters"),
    QT_TRANSLATE_NOOP("Aiken", "the question is in quotes, which a paper would drop")};
constexpr TextForms kOptionForms{
    Paper::kAnswerLimit, QT_TRANSLATE_NOOP("Aiken", "an option without text"),
    QT_TRANSLATE_NOOP("Aiken", "the option is longer than %1 characters"),
    QT_TRANSLATE_NOOP("Aiken", "the option is in quotes, which a paper would drop")};

// What the paper would not keep as it stands.
void checkText(const Text& text, std::size_t line, const TextForms& forms,
               std::vector<Problem>& problems) {
    if (text.bytes.find('\0') != std::string::npos) {
        problems.push_back(problemAt(
            line, QT_TRANSLATE_NOOP("Aiken", "a NUL character, which ends a text in a paper")));
    }
    if (text.bytes.empty()) {
        problems.push_back(problemAt(line, forms.empty));
    }
    if (IniEncoding::length(text.bytes) > forms.limit) {
        problems.push_back(problemAt(line, forms.tooLong, {std::to_string(forms.limit)}));
    }
    if (AikenText::quoted(text.bytes)) {
        problems.push_back(problemAt(line, forms.quoted));
    }
}

constexpr const char* kNoAnswer = QT_TRANSLATE_NOOP("Aiken", "a question without an ANSWER line");

class Reader {
public:
    explicit Reader(ImportResult& result) : m_result(result) {}

    void line(std::size_t number, const AikenText::Line& line);
    void end();

private:
    void question(std::size_t number, const Text& text);
    void option(std::size_t number, char letter, const Text& text);
    void answer(std::size_t number, std::string_view letter);
    void finish(std::optional<std::size_t> rightIndex);
    void drop(const char* reason);
    void report(std::vector<Problem>& problems);

    ImportResult& m_result;
    std::optional<Pending> m_pending;
    bool m_orphan = false;  // inside options that follow no question
};

void Reader::line(std::size_t number, const AikenText::Line& line) {
    switch (line.kind) {
        case AikenText::Kind::Blank:
            return;
        case AikenText::Kind::Short:
            m_result.notes.push_back(problemAt(
                number,
                QT_TRANSLATE_NOOP("Aiken", "a line of one character, skipped as Moodle does")));
            return;
        case AikenText::Kind::Question:
            question(number, line.text);
            return;
        case AikenText::Kind::Option:
            option(number, line.letter, line.text);
            return;
        case AikenText::Kind::Answer:
            answer(number, line.answer);
            return;
    }
}

void Reader::question(std::size_t number, const Text& text) {
    if (m_pending) {
        drop(kNoAnswer);
    }
    m_orphan = false;
    m_pending = Pending{number, text, {}, {}};
    checkText(text, number, kQuestionForms, m_pending->problems);
}

void Reader::option(std::size_t number, char letter, const Text& text) {
    if (!m_pending) {
        if (!m_orphan) {
            std::vector<Problem> problems{
                problemAt(number, QT_TRANSLATE_NOOP("Aiken", "an option outside a question"))};
            report(problems);
        }
        m_orphan = true;
        return;
    }
    const char expected = static_cast<char>('A' + m_pending->options.size());
    if (letter != expected) {
        m_pending->problems.push_back(
            problemAt(number, QT_TRANSLATE_NOOP("Aiken", "option %1 where %2 was expected"),
                      {letterName(letter), letterName(expected)}));
    }
    checkText(text, number, kOptionForms, m_pending->problems);
    m_pending->options.push_back({number, text});
}

void Reader::answer(std::size_t number, std::string_view letter) {
    if (!m_pending) {
        if (!m_orphan) {
            std::vector<Problem> problems{
                problemAt(number, QT_TRANSLATE_NOOP("Aiken", "an ANSWER line outside a question"))};
            report(problems);
        }
        m_orphan = false;
        return;
    }
    if (letter.empty() || letter[0] < 'A' || letter[0] > 'Z') {
        m_pending->problems.push_back(
            problemAt(number, QT_TRANSLATE_NOOP("Aiken", "ANSWER needs one capital letter")));
        finish(std::nullopt);
        return;
    }
    // Moodle takes the first character after the colon and ignores the rest.
    if (letter.size() > 1) {
        m_result.notes.push_back(problemAt(
            number, QT_TRANSLATE_NOOP("Aiken", "ANSWER takes %1, and ignores what follows it: %2"),
            {letterName(letter[0]), shownText(letter.substr(1))}));
        letter = letter.substr(0, 1);
    }
    const auto index = static_cast<std::size_t>(letter[0] - 'A');
    if (index >= m_pending->options.size()) {
        m_pending->problems.push_back(
            problemAt(number, QT_TRANSLATE_NOOP("Aiken", "ANSWER %1 names no option"),
                      {std::string(letter)}));
        finish(std::nullopt);
        return;
    }
    finish(index);
}

// Takes the question when nothing is wrong with it.
void Reader::finish(std::optional<std::size_t> rightIndex) {
    Pending& q = *m_pending;
    if (q.options.size() != 4) {
        const std::size_t n = q.options.size();
        q.problems.push_back(
            n == 1 ? problemAt(q.line, QT_TRANSLATE_NOOP("Aiken",
                                                         "a question with 1 option; a "
                                                         "paper question has exactly four"))
                   : problemAt(q.line,
                               QT_TRANSLATE_NOOP("Aiken",
                                                 "a question with %1 options; a paper "
                                                 "question has exactly four"),
                               {std::to_string(n)}));
    }
    if (rightIndex) {
        const std::string& right = q.options[*rightIndex].text.bytes;
        for (std::size_t k = 0; k < q.options.size(); ++k) {
            if (k != *rightIndex && q.options[k].text.bytes == right) {
                q.problems.push_back(problemAt(
                    q.options[k].line, QT_TRANSLATE_NOOP("Aiken",
                                                         "the same text as the right option, so "
                                                         "the paper could not tell them apart")));
            }
        }
    }
    if (q.problems.empty()) {
        QuestionRecord record;
        record.Question = q.question.bytes;
        for (int k = 1; k <= 4; ++k) {
            record.answer(k) = q.options[static_cast<std::size_t>(k - 1)].text.bytes;
        }
        record.Correct = q.options[*rightIndex].text.bytes;
        m_result.paper.Questions.push_back(std::move(record));
    }
    report(q.problems);
    m_pending.reset();
}

void Reader::drop(const char* reason) {
    m_pending->problems.push_back(problemAt(m_pending->line, reason));
    report(m_pending->problems);
    m_pending.reset();
}

void Reader::report(std::vector<Problem>& problems) {
    for (Problem& problem : problems) {
        m_result.problems.push_back(std::move(problem));
    }
}

void Reader::end() {
    if (m_pending) {
        drop(kNoAnswer);
    }
    for (std::vector<Problem>* list : {&m_result.problems, &m_result.notes}) {
        std::stable_sort(list->begin(), list->end(),
                         [](const Problem& a, const Problem& b) { return a.line < b.line; });
    }
    m_result.paper.QuestionCount = static_cast<int32_t>(m_result.paper.Questions.size());
}

// Why a paper question cannot stand in an Aiken file as it is, or nothing.
const char* exportProblem(const QuestionRecord& q) {
    bool matches = false;
    for (int k = 1; k <= 4; ++k) {
        matches = matches || q.answer(k).str() == q.Correct.str();
    }
    if (!matches) {
        return QT_TRANSLATE_NOOP("Aiken", "its correct answer matches none of its answers");
    }
    for (const std::string* text : {&q.Question.str(), &q.Answer1.str(), &q.Answer2.str(),
                                    &q.Answer3.str(), &q.Answer4.str()}) {
        if (!AikenText::fitsOneLine(*text)) {
            return QT_TRANSLATE_NOOP(
                "Aiken", "a text that is empty, holds a line break or begins or ends with a blank");
        }
    }
    std::string question;
    AikenText::appendUtf8(question, q.Question.str());
    switch (AikenText::kindOf(question)) {
        case AikenText::Kind::Short:
            return QT_TRANSLATE_NOOP("Aiken",
                                     "its question is one character, a line that Moodle skips");
        case AikenText::Kind::Option:
            return QT_TRANSLATE_NOOP(
                "Aiken",
                "its question would read as an option (a capital letter, then \")\" or \".\")");
        case AikenText::Kind::Answer:
            return QT_TRANSLATE_NOOP("Aiken", "its question would read as an ANSWER line");
        default:
            return nullptr;
    }
}

void appendQuestion(std::string& text, const QuestionRecord& q) {
    AikenText::appendUtf8(text, q.Question.str());
    text.append("\r\n");
    char rightLetter = 0;
    for (int k = 1; k <= 4; ++k) {
        const char letter = static_cast<char>('A' + k - 1);
        text.push_back(letter);
        text.append(") ");
        AikenText::appendUtf8(text, q.answer(k).str());
        text.append("\r\n");
        if (rightLetter == 0 && q.answer(k).str() == q.Correct.str()) {
            rightLetter = letter;
        }
    }
    text.append("ANSWER: ").push_back(rightLetter);
    text.append("\r\n");
}

}  // namespace

ImportResult FromAiken(std::string_view file, const std::string& topic) {
    ImportResult result;
    result.paper.Topic = topic;
    Reader reader(result);
    AikenText::forEachLine(file, [&reader](std::size_t number, const AikenText::Line& line) {
        reader.line(number, line);
    });
    reader.end();
    result.damagedUtf8Line = AikenText::damagedUtf8Line(file);
    return result;
}

std::string TopicFromFileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) {
        name = name.substr(0, dot);
    }
    std::string topic = AikenText::toPaperText(name);
    return TopicText(std::string(AikenText::trimmed(topic))).str();
}

ExportResult ToAiken(const QuestionPaper& paper) {
    ExportResult result;
    int32_t number = 0;
    for (const QuestionRecord& question : paper.Questions) {
        ++number;
        if (const char* problem = exportProblem(question)) {
            result.leftOut.push_back(leftOutFor(number, {problem, {}}));
            continue;
        }
        if (result.written > 0) {
            result.text.append("\r\n");
        }
        appendQuestion(result.text, question);
        ++result.written;
    }
    return result;
}

LeftOut leftOutFor(int32_t question, Wording wording) {
    std::string reason = wording.english();
    return {question, std::move(reason), std::move(wording)};
}

std::string Wording::english() const {
    std::string text;
    for (const char* c = form; *c != '\0'; ++c) {
        const std::size_t index = c[0] == '%' && c[1] >= '1' && c[1] <= '9'
                                      ? static_cast<std::size_t>(c[1] - '1')
                                      : values.size();
        if (index < values.size()) {
            text += values[index];
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}

}  // namespace Aiken
