#include "common/Aiken.h"
#include "common/AikenText.h"

#include "common/QuestionPaper.h"
#include "TestFolder.h"
#include "ini/IniEncoding.h"
#include "ini/VezuError.h"

#include <gtest/gtest.h>

#include <QFile>

#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace Aiken {

std::ostream& operator<<(std::ostream& out, const LeftOut& q) {
    return out << "question " << q.question << ": " << q.reason;
}

}  // namespace Aiken

namespace {

// A question from texts given in Windows-1252, which every test here writes in.
QuestionRecord record(const std::string& question, const std::vector<std::string>& answers,
                      const std::string& correct) {
    QuestionRecord r;
    r.Question = IniEncoding::ansiToUtf8(question);
    for (int k = 1; k <= 4; ++k) {
        r.answer(k) = IniEncoding::ansiToUtf8(answers[static_cast<std::size_t>(k - 1)]);
    }
    r.Correct = IniEncoding::ansiToUtf8(correct);
    return r;
}

QuestionPaper paperOf(const std::vector<QuestionRecord>& questions) {
    QuestionPaper paper;
    paper.Topic = "Topic";
    paper.Questions = questions;
    paper.QuestionCount = static_cast<int32_t>(questions.size());
    return paper;
}

TEST(AikenExport, WritesUtf8WithCrLfAndTheFirstMatchingLetter) {
    const QuestionPaper paper = paperOf({
        record("Which city is the capital of Scotland?",
               {"Edinburgh", "London", "Dublin", "Belfast"}, "Edinburgh"),
        record("Caf\xE9 \x80 < & >?", {"\x93x\x94", "b", "\x81", "d"}, "\x81"),
        record("Twice?", {"a", "same", "same", "d"}, "same"),
        record("Last?", {"a", "b", "c", "d"}, "d"),
    });
    const Aiken::ExportResult result = Aiken::ToAiken(paper);
    EXPECT_EQ(result.text,
              "Which city is the capital of Scotland?\r\nA) Edinburgh\r\nB) London\r\n"
              "C) Dublin\r\nD) Belfast\r\nANSWER: A\r\n\r\n"
              "Caf\xC3\xA9 \xE2\x82\xAC < & >?\r\nA) \xE2\x80\x9Cx\xE2\x80\x9D\r\nB) b\r\n"
              "C) \xC2\x81\r\nD) d\r\nANSWER: C\r\n\r\n"
              "Twice?\r\nA) a\r\nB) same\r\nC) same\r\nD) d\r\nANSWER: B\r\n\r\n"
              "Last?\r\nA) a\r\nB) b\r\nC) c\r\nD) d\r\nANSWER: D\r\n");
    EXPECT_EQ(result.written, 4);
    EXPECT_TRUE(result.leftOut.empty());
}

// A hand-made paper may hold questions that no Aiken file can: they are left out and named.
TEST(AikenExport, LeavesOutWhatAikenCannotHold) {
    const QuestionPaper paper = paperOf({
        record("Mismatch?", {"a", "b", "c", "d"}, "B"),
        record("Good?", {"a", "b", "c", "d"}, "a"),
        record("A) looks like an option", {"a", "b", "c", "d"}, "a"),
        record("E. coli is a what?", {"a", "b", "c", "d"}, "a"),
        record("ANSWER: yes?", {"a", "b", "c", "d"}, "a"),
        record("Empty answer?", {"a", "", "c", "d"}, "a"),
        record("", {"a", "b", "c", "d"}, "a"),
        record("Blank at the end ", {"a", "b", "c", "d"}, "a"),
        record("Blank answer?", {"a", " b", "c", "d"}, "a"),
        record("Line\nbreak?", {"a", "b", "c", "d"}, "a"),
        record("Also good?", {"a", "b", "c", "d"}, "d"),
        // Moodle skips a line of fewer than two bytes: "x" would lose its question, while
        // "\xE9" is two bytes of UTF-8 and "x " ends with a blank.
        record("x", {"a", "b", "c", "d"}, "a"),
        record("\xE9", {"a", "b", "c", "d"}, "b"),
        record("?", {"yes", "no", "maybe", "never"}, "no"),
    });
    const Aiken::ExportResult result = Aiken::ToAiken(paper);
    const std::string blanks =
        "a text that is empty, holds a line break or begins or ends with a blank";
    const std::string option =
        "its question would read as an option (a capital letter, then \")\" or \".\")";
    const std::vector<Aiken::LeftOut> expected = {
        {1, "its correct answer matches none of its answers"},
        {3, option},
        {4, option},
        {5, "its question would read as an ANSWER line"},
        {6, blanks},
        {7, blanks},
        {8, blanks},
        {9, blanks},
        {10, blanks},
        {12, "its question is one character, a line that Moodle skips"},
        {14, "its question is one character, a line that Moodle skips"},
    };
    EXPECT_EQ(result.leftOut, expected);
    EXPECT_EQ(result.written, 3);
    EXPECT_EQ(result.text,
              "Good?\r\nA) a\r\nB) b\r\nC) c\r\nD) d\r\nANSWER: A\r\n\r\n"
              "Also good?\r\nA) a\r\nB) b\r\nC) c\r\nD) d\r\nANSWER: D\r\n\r\n"
              "\xC3\xA9\r\nA) a\r\nB) b\r\nC) c\r\nD) d\r\nANSWER: B\r\n");
    // What is written reads back as it was.
    const Aiken::ImportResult back = Aiken::FromAiken(result.text, "T");
    EXPECT_TRUE(back.problems.empty());
    EXPECT_TRUE(back.notes.empty());
    ASSERT_EQ(back.paper.Questions.size(), 3u);
    EXPECT_EQ(back.paper.Questions[2], paper.Questions[12]);
}

TEST(AikenExport, EmptyPaperGivesNoText) {
    const Aiken::ExportResult result = Aiken::ToAiken(QuestionPaper{});
    EXPECT_EQ(result.text, "");
    EXPECT_EQ(result.written, 0);
}

// Texts of Windows-1252 characters that a paper keeps as they are: no blank at the ends, not
// in quotes, no line break or NUL.
class PaperTexts {
public:
    explicit PaperTexts(unsigned seed) : m_random(seed) {}

    std::string text(std::size_t maxLength) {
        std::uniform_int_distribution<std::size_t> length(1, maxLength);
        std::string s;
        const std::size_t n = length(m_random);
        for (std::size_t i = 0; i < n; ++i) {
            s.push_back(character());
        }
        if (s.front() == ' ' || s.front() == '\t' || s.front() == '"' || s.front() == '\'') {
            s.front() = 'x';
        }
        if (s.back() == ' ' || s.back() == '\t') {
            s.back() = 'y';
        }
        return IniEncoding::ansiToUtf8(s);
    }

    // Sometimes the same text as another, so that equal wrong answers occur.
    std::string answer(const std::vector<std::string>& before) {
        if (!before.empty() && pick(4) == 0) {
            return before[pick(before.size())];
        }
        return text(Paper::kAnswerLimit);
    }

    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random);
    }

private:
    char character() {
        // Half plain text with the characters Aiken and INI treat specially, half any byte.
        static const std::string special = "abcXYZ019 \t<>&;=[]().:\"'ANSWER";
        if (pick(2) == 0) {
            return special[pick(special.size())];
        }
        char c = 0;
        do {
            c = static_cast<char>(pick(256));
        } while (c == '\0' || c == '\r' || c == '\n');
        return c;
    }

    std::mt19937 m_random;
};

QuestionRecord validQuestion(PaperTexts& texts) {
    QuestionRecord q;
    do {
        q.Question = texts.text(Paper::kQuestionLimit);
    } while (AikenText::kindOf(q.Question.str()) != AikenText::Kind::Question);
    std::vector<std::string> answers;
    for (int k = 1; k <= 4; ++k) {
        answers.push_back(texts.answer(answers));
        q.answer(k) = answers.back();
    }
    const std::size_t right = texts.pick(4);
    q.Correct = answers[right];
    // The right text must name one answer only.
    for (std::size_t k = 0; k < 4; ++k) {
        if (k != right && answers[k] == answers[right]) {
            std::string other = answers[k];
            if (IniEncoding::length(other) < Paper::kAnswerLimit) {
                other += "!";
            } else {
                const char last = other.back() == '!' ? '?' : '!';
                other = std::string(IniEncoding::prefix(other, Paper::kAnswerLimit - 1)) + last;
            }
            q.answer(static_cast<int>(k + 1)) = other;
        }
    }
    return q;
}

// Every paper that the editor can save, and Aiken can hold, comes back unchanged.
TEST(AikenRoundTrip, PaperToAikenToPaperKeepsEveryQuestion) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        PaperTexts texts(seed);
        std::vector<QuestionRecord> questions;
        for (std::size_t n = texts.pick(8) + 1; n > 0; --n) {
            questions.push_back(validQuestion(texts));
        }
        const QuestionPaper paper = paperOf(questions);
        const Aiken::ExportResult exported = Aiken::ToAiken(paper);
        ASSERT_TRUE(exported.leftOut.empty()) << exported.leftOut.front();
        ASSERT_TRUE(AikenText::isUtf8(exported.text));
        const Aiken::ImportResult imported = Aiken::FromAiken(exported.text, "Topic");
        ASSERT_TRUE(imported.problems.empty())
            << imported.problems.front().line << ": " << imported.problems.front().reason;
        EXPECT_TRUE(imported.notes.empty());
        EXPECT_EQ(imported.paper.Questions, paper.Questions);
        EXPECT_EQ(imported.paper.QuestionCount, paper.QuestionCount);
    }
}

// Every character of the code page, the five it leaves undefined included, survives.
TEST(AikenRoundTrip, EveryWindows1252CharacterSurvives) {
    std::vector<QuestionRecord> questions;
    std::string all;
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != '\r' && byte != '\n') {
            all.push_back(static_cast<char>(byte));
        }
    }
    for (std::size_t at = 0; at < all.size(); at += 50) {
        const std::string part = "x" + all.substr(at, 50) + "y";
        questions.push_back(record("Q " + part, {part, "b", "c", "d"}, part));
    }
    const QuestionPaper paper = paperOf(questions);
    const Aiken::ExportResult exported = Aiken::ToAiken(paper);
    ASSERT_EQ(exported.written, static_cast<int32_t>(questions.size()));
    const Aiken::ImportResult imported = Aiken::FromAiken(exported.text, "Topic");
    EXPECT_TRUE(imported.problems.empty());
    EXPECT_EQ(imported.paper.Questions, paper.Questions);
}

// What the editor's saves would write, question by question: the reference for a paper
// written whole.
std::string savedOneByOne(const TestFolder& folder, const QuestionPaper& paper) {
    TIniFile file(folder.bytesPath(u"saved.qqq"_s));
    int32_t number = 0;
    for (const QuestionRecord& q : paper.Questions) {
        QuestionSave save{paper.Topic, q.Question, {}, q.Correct};
        for (int k = 1; k <= 4; ++k) {
            save.Answer[k - 1] = q.answer(k);
        }
        WriteQuestion(file, ++number, save);
    }
    return folder.read(u"saved.qqq"_s).toStdString();
}

TEST(PaperFileText, EqualsTheEditorsSavesByteForByte) {
    TestFolder folder;
    // Values that the engine must write as they stand: blanks, quotes, INI syntax.
    const std::vector<std::string> hostile = {
        " lead",  "trail\t",     "\"quoted\"",         "'q'",
        "a=b",    "[Q2]",        "; comment",          "[Main]",
        "x\r\ny", "Questions=9", "\u00e9\u20ac\u00ff", "Correct=1",
        "",
    };
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        PaperTexts texts(seed);
        std::vector<QuestionRecord> questions;
        for (std::size_t n = texts.pick(12) + 1; n > 0; --n) {
            QuestionRecord q = validQuestion(texts);
            if (texts.pick(3) == 0) {
                q.answer(static_cast<int>(texts.pick(4) + 1)) = hostile[texts.pick(hostile.size())];
                q.Question = hostile[texts.pick(hostile.size())];
            }
            questions.push_back(q);
        }
        QuestionPaper paper = paperOf(questions);
        paper.Topic = seed % 2 ? "Capital Cities" : hostile[texts.pick(hostile.size())];
        QFile::remove(folder.file(u"saved.qqq"_s));
        EXPECT_EQ(IniEncoding::encode({IniEncoding::Form::Ansi, PaperFileText(paper)}),
                  savedOneByOne(folder, paper));
    }
}

TEST(PaperFileText, IsMainThenEachQuestionsKeysInOrderWithCrLf) {
    QuestionPaper paper = paperOf({
        record("Which city is the capital of Scotland?",
               {"Edinburgh", "London", "Dublin", "Belfast"}, "Edinburgh"),
        record("Which city is the capital of Wales?", {"Cardiff", "Swansea", "Newport", "Bangor"},
               "Cardiff"),
    });
    paper.Topic = "Capital Cities";
    EXPECT_EQ(PaperFileText(paper),
              "[Main]\r\nTopic=Capital Cities\r\nQuestions=2\r\n"
              "[Q1]\r\nQuestion=Which city is the capital of Scotland?\r\n"
              "Answer1=Edinburgh\r\nAnswer2=London\r\nAnswer3=Dublin\r\nAnswer4=Belfast\r\n"
              "Correct=Edinburgh\r\n"
              "[Q2]\r\nQuestion=Which city is the capital of Wales?\r\n"
              "Answer1=Cardiff\r\nAnswer2=Swansea\r\nAnswer3=Newport\r\nAnswer4=Bangor\r\n"
              "Correct=Cardiff\r\n");
}

// A paper whose texts Windows-1252 holds is written in it, byte for byte; any other as
// UTF-16LE with its mark; both read back whole, through Aiken again too.
TEST(WritePaper, ChoosesTheFormTheTextsNeed) {
    TestFolder folder;
    QuestionPaper polish = paperOf({record("Q?", {"a", "b", "c", "d"}, "a")});
    polish.Questions[0].Question = std::string("Kt\u00f3re miasto? \u0141\u00f3d\u017a \U0001F600");
    polish.Questions[0].Answer2 = std::string("\u0391\u03b8\u03ae\u03bd\u03b1");
    const QuestionPaper ansi = paperOf({record("Caf\xE9?", {"\x80", "b", "c", "d"}, "\x80")});
    for (const bool unicode : {false, true}) {
        const QuestionPaper& paper = unicode ? polish : ansi;
        WritePaper(folder.bytesPath(u"p.qqq"_s), paper);
        const QByteArray bytes = folder.read(u"p.qqq"_s);
        EXPECT_EQ(bytes.startsWith("\xFF\xFE"), unicode);
        if (!unicode) {
            EXPECT_EQ(bytes.toStdString(),
                      IniEncoding::encode({IniEncoding::Form::Ansi, PaperFileText(paper)}));
        }
        const QuestionPaper read = ReadPaper(TIniFile(folder.bytesPath(u"p.qqq"_s)));
        EXPECT_EQ(read.Questions, paper.Questions);
        const Aiken::ImportResult again = Aiken::FromAiken(Aiken::ToAiken(read).text, "T");
        EXPECT_EQ(again.paper.Questions, paper.Questions);
    }
}

TEST(WritePaper, ReplacesTheWholeFileAndReadsBack) {
    TestFolder folder;
    folder.write(u"p.qqq"_s, "[Main]\r\nTopic=Old\r\nQuestions=7\r\n[Q7]\r\nQuestion=old\r\n");
    const QuestionPaper paper = paperOf({record("Q?", {"a", "b", "c", "d"}, "c")});
    for (int round = 0; round < 2; ++round) {
        WritePaper(folder.bytesPath(u"p.qqq"_s), paper);
        EXPECT_EQ(folder.read(u"p.qqq"_s).toStdString(), PaperFileText(paper));
    }
    const QuestionPaper read = ReadPaper(TIniFile(folder.bytesPath(u"p.qqq"_s)));
    EXPECT_EQ(read.Topic, paper.Topic);
    EXPECT_EQ(read.QuestionCount, 1);
    EXPECT_EQ(read.Questions, paper.Questions);
}

TEST(WritePaper, FailureSaysWhereAndLeavesNothing) {
    TestFolder folder;
    const std::string path = folder.bytesPath(u"missing/p.qqq"_s);
    try {
        WritePaper(path, paperOf({record("Q?", {"a", "b", "c", "d"}, "c")}));
        FAIL() << "no error";
    } catch (const EIniFileException& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
    }
    EXPECT_FALSE(QFile::exists(folder.file(u"missing"_s)));
}

TEST(ReadPaper, FollowsTheReadingRulesAndStopsWhereThePaperEnds) {
    TestFolder folder;
    folder.write(u"p.qqq"_s,
                 "[Main]\r\nTopic=T\r\nQuestions=2000000000\r\n"
                 "[Q1]\r\nQuestion=One\r\nAnswer1=a\r\nAnswer2=b\r\nAnswer3=c\r\nAnswer4=d\r\n"
                 "Correct=a\r\n"
                 "[q2]\r\nquestion=Two\r\nANSWER3=\r\n"
                 "[Q3]\r\n"
                 "[Q4]\r\nQuestion=Four\r\n");
    const QuestionPaper read = ReadPaper(TIniFile(folder.bytesPath(u"p.qqq"_s)));
    EXPECT_EQ(read.Topic.str(), "T");
    EXPECT_EQ(read.QuestionCount, 2000000000);
    const std::vector<QuestionRecord> expected = {
        record("One", {"a", "b", "c", "d"}, "a"),
        record("Two", {"a", "b", "", "d"}, "a"),
    };
    EXPECT_EQ(read.Questions, expected);
}

// The reading rules key by key, as the quiz reads a paper: what ReadPaper must equal.
QuestionPaper readKeyByKey(const TIniFile& paper) {
    QuestionPaper whole;
    ReadTopic(paper, whole.Topic);
    whole.QuestionCount = ReadQuestionCount(paper, 0);
    QuestionRecord record;
    for (int32_t number = 1; number <= whole.QuestionCount; ++number) {
        const std::string section = SectionNameOf(number);
        bool any = false;
        const auto read = [&](const char* key, auto& field) {
            const std::string value = paper.ReadString(section, key, "\n");
            if (value != "\n") {
                field = value;
                any = true;
            }
        };
        read(Paper::kQuestion, record.Question);
        for (int k = 1; k <= 4; ++k) {
            read(Paper::kAnswer[k - 1], record.answer(k));
        }
        read(Paper::kCorrect, record.Correct);
        if (!any) {
            break;
        }
        whole.Questions.push_back(record);
    }
    return whole;
}

// Hand-made papers in every form the engine reads: ReadPaper gives what key-by-key reads
// give.
TEST(ReadPaper, EqualsTheReadsKeyByKey) {
    const std::string pieces[] = {
        "[Q1]",
        "[q1]",
        " [ Q2 ] after",
        "[Q2",
        "\t[Q3]",
        "[Q3]x",
        "[Q10]",
        "[Main]",
        "[main]",
        "Question=x",
        " question = 'y' ",
        "Answer1=",
        "Correct=\"z\"",
        "; Answer2=c",
        "Answer3",
        "ANSWER4 = d",
        "answer2=\xE9",
        "Correct=a",
        "Answer1=a",
        "Questions=3",
        "Questions=0x0C",
        "Topic=T",
        "",
        "   ",
        "Answer4=a" + std::string(1, '\0') + "b",
        "Question=" + std::string(3000, 'q'),
        "[Q\xE9]",
        "[]",
        "=v",
        "[Q2]]",
        "[ Q1 ]x]",
    };
    const char* ends[] = {"\r\n", "\n", "\r"};
    std::mt19937 random(11);
    TestFolder folder;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        std::string text = round % 5 == 0 ? "\xEF\xBB\xBF" : "";
        text += "[Main]\r\nQuestions=" + std::to_string(random() % 12) + "\r\n";
        for (int n = 0; n < 60; ++n) {
            text += pieces[random() % std::size(pieces)] + ends[random() % std::size(ends)];
        }
        folder.write(u"p.qqq"_s, QByteArray::fromStdString(text));
        const TIniFile paper(folder.bytesPath(u"p.qqq"_s));
        const QuestionPaper expected = readKeyByKey(paper);
        const QuestionPaper read = ReadPaper(paper);
        EXPECT_EQ(read.Topic, expected.Topic);
        EXPECT_EQ(read.QuestionCount, expected.QuestionCount);
        EXPECT_EQ(read.Questions, expected.Questions);
    }
}

TEST(ReadPaper, CountBelowOneReadsNoQuestion) {
    TestFolder folder;
    for (const char* count : {"0", "-3", "none"}) {
        SCOPED_TRACE(count);
        folder.write(u"p.qqq"_s,
                     QByteArray("[Main]\r\nQuestions=") + count + "\r\n[Q1]\r\nQuestion=One\r\n");
        EXPECT_TRUE(ReadPaper(TIniFile(folder.bytesPath(u"p.qqq"_s))).Questions.empty());
    }
}

}  // namespace
