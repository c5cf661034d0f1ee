#include "common/QuestionPaper.h"

#include "ini/IniText.h"
#include "files/SafeFile.h"
#include "files/StableRead.h"
#include "ini/VezuError.h"

#include <string_view>
#include <unordered_map>

namespace {

// A line break inside a value is written as a blank, as every write of the engine does.
void appendKey(std::string& text, const char* key, const std::string& value) {
    text.append(key).append("=");
    for (char c : value) {
        text.push_back(c == '\r' || c == '\n' ? ' ' : c);
    }
    text.append("\r\n");
}

// A paper's text read once, with the first header line of every section found once, so that
// reading all its questions does not read and search the whole file again for every key.
// Answers as TIniFile::ReadString does on the same bytes.
class PaperSnapshot {
public:
    explicit PaperSnapshot(const std::string& path) {
        std::string bytes;
        if (StableRead::read(path, bytes) == SafeFile::ReadResult::Ok) {
            IniEncoding::decode(bytes, m_text);  // as far as valid, as the engine reads
        }
        m_body = m_text.body;
        indexSections();
    }

    // Reads a field by the reading rules; true when the paper holds the key.
    template <std::size_t Capacity>
    bool read(const std::string& section, const char* key, FixedText<Capacity>& field) const {
        const auto header = m_sections.find(folded(section));
        if (header == m_sections.end()) {
            return false;
        }
        // From its first header on, the section is the first one: the same search.
        const IniText::Location loc = IniText::locate(m_body.substr(header->second), section, key,
                                                      true, IniText::Letters::Utf8);
        if (!loc.keyFound) {
            return false;
        }
        const std::string_view value = loc.value.substr(0, loc.value.find('\0'));
        field = std::string(IniEncoding::prefix(value, TIniFile::kMaxValueLength));
        return true;
    }

private:
    // Folds the letters Windows-1252 holds, as the engine compares names.
    static std::string folded(std::string_view name) { return IniEncoding::upper(name); }

    static std::string_view trimmed(std::string_view s) {
        const std::size_t begin = s.find_first_not_of(" \t");
        if (begin == std::string_view::npos) {
            return {};
        }
        return s.substr(begin, s.find_last_not_of(" \t") - begin + 1);
    }

    // A header line is "[name]" with blanks around it; text after the "]" does not count.
    void indexSections() {
        for (std::size_t begin = 0; begin < m_body.size();) {
            std::size_t end = m_body.find_first_of("\r\n", begin);
            end = end == std::string_view::npos ? m_body.size() : end;
            const std::string_view line = trimmed(m_body.substr(begin, end - begin));
            const std::size_t close = line.find(']');
            if (line.starts_with('[') && close != std::string_view::npos) {
                m_sections.emplace(folded(trimmed(line.substr(1, close - 1))), begin);
            }
            begin = end + 1;
        }
    }

    IniEncoding::Text m_text;
    std::string_view m_body;
    std::unordered_map<std::string, std::size_t> m_sections;
};

}  // namespace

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
    static const std::vector<std::string> keys{Paper::kQuestion,  Paper::kAnswer[0],
                                               Paper::kAnswer[1], Paper::kAnswer[2],
                                               Paper::kAnswer[3], Paper::kCorrect};
    std::vector<std::string> values{record.Question, record.Answer1, record.Answer2,
                                    record.Answer3,  record.Answer4, record.Correct};
    paper.ReadStrings(section, keys, values);
    record.Question = values[0];
    for (int k = 1; k <= 4; ++k) {
        record.answer(k) = values[static_cast<std::size_t>(k)];
    }
    record.Correct = values[5];
}

void WriteQuestion(TIniFile& paper, int32_t questionNumber, const QuestionSave& save) {
    const std::string section = SectionNameOf(questionNumber);
    std::vector<TIniFile::Key> keys{
        {Paper::kMain, Paper::kTopic, save.Topic},
        {Paper::kMain, Paper::kQuestions, std::to_string(questionNumber)},
        {section, Paper::kQuestion, save.Question}};
    for (int k = 0; k < 4; ++k) {
        keys.push_back({section, Paper::kAnswer[k], save.Answer[k]});
    }
    keys.push_back({section, Paper::kCorrect, save.Correct});
    paper.WriteStrings(keys);
}

std::string PaperFileText(const QuestionPaper& paper) {
    std::string text;
    text.reserve(64 + paper.Questions.size() * 512);
    text.append("[Main]\r\n");
    appendKey(text, Paper::kTopic, paper.Topic);
    appendKey(text, Paper::kQuestions, std::to_string(paper.QuestionCount));
    int32_t number = 0;
    for (const QuestionRecord& question : paper.Questions) {
        text.append("[").append(SectionNameOf(++number)).append("]\r\n");
        appendKey(text, Paper::kQuestion, question.Question);
        for (int k = 1; k <= 4; ++k) {
            appendKey(text, Paper::kAnswer[k - 1], question.answer(k));
        }
        appendKey(text, Paper::kCorrect, question.Correct);
    }
    return text;
}

void WritePaper(const std::string& path, const QuestionPaper& paper) {
    IniEncoding::Text text{IniEncoding::Form::Ansi, PaperFileText(paper)};
    if (!IniEncoding::fits(text.body, text.form)) {
        text.form = IniEncoding::Form::Utf16Le;
    }
    if (!SafeFile::mayWrite(path) || !SafeFile::replace(path, IniEncoding::encode(text))) {
        throw EIniFileException("Unable to write to " + path);
    }
}

QuestionPaper ReadPaper(const TIniFile& paper) {
    QuestionPaper whole;
    ReadTopic(paper, whole.Topic);
    whole.QuestionCount = ReadQuestionCount(paper, 0);
    const PaperSnapshot snapshot(paper.FileName());
    QuestionRecord record;
    for (int32_t number = 1; number > 0 && number <= whole.QuestionCount; ++number) {
        const std::string section = SectionNameOf(number);
        bool any = snapshot.read(section, Paper::kQuestion, record.Question);
        for (int k = 1; k <= 4; ++k) {
            any = snapshot.read(section, Paper::kAnswer[k - 1], record.answer(k)) || any;
        }
        any = snapshot.read(section, Paper::kCorrect, record.Correct) || any;
        if (!any) {
            break;
        }
        whole.Questions.push_back(record);
    }
    return whole;
}
