#include "common/Aiken.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace Aiken {

std::ostream& operator<<(std::ostream& out, const Problem& p) {
    return out << "line " << p.line << ": " << p.reason;
}

}  // namespace Aiken

namespace {

// One paper question: the question, four answers, the right one's text (UTF-8).
struct Q {
    std::string question, a1, a2, a3, a4, correct;
    bool operator==(const Q&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Q& q) {
    return out << '{' << q.question << '|' << q.a1 << '|' << q.a2 << '|' << q.a3 << '|' << q.a4
               << '|' << q.correct << '}';
}

std::vector<Q> questionsOf(const QuestionPaper& paper) {
    std::vector<Q> out;
    for (const QuestionRecord& r : paper.Questions) {
        out.push_back(
            {r.Question, r.Answer1.str(), r.Answer2.str(), r.Answer3.str(), r.Answer4, r.Correct});
    }
    return out;
}

std::string lines(std::initializer_list<std::string> text, const char* end = "\n") {
    std::string out;
    for (const std::string& line : text) {
        out += line + end;
    }
    return out;
}

const std::string kCapital = lines({"Which city is the capital of Scotland?", "A) Edinburgh",
                                    "B) London", "C) Dublin", "D) Belfast", "ANSWER: A"});
const Q kCapitalQ{"Which city is the capital of Scotland?",
                  "Edinburgh",
                  "London",
                  "Dublin",
                  "Belfast",
                  "Edinburgh"};

struct AcceptCase {
    const char* name;
    std::string file;
    std::vector<Q> questions;
};

std::ostream& operator<<(std::ostream& out, const AcceptCase& c) {
    return out << c.name;
}

class AikenAccepts : public ::testing::TestWithParam<AcceptCase> {};

// Every way of writing that learning platforms read: each gives these questions and no
// problem.
TEST_P(AikenAccepts, TakesEveryQuestion) {
    const Aiken::ImportResult result = Aiken::FromAiken(GetParam().file, "Topic");
    EXPECT_EQ(result.problems, std::vector<Aiken::Problem>{});
    EXPECT_EQ(result.notes, std::vector<Aiken::Problem>{});
    EXPECT_EQ(questionsOf(result.paper), GetParam().questions);
    EXPECT_EQ(result.paper.QuestionCount, static_cast<int32_t>(GetParam().questions.size()));
    EXPECT_EQ(result.paper.Topic.str(), "Topic");
    EXPECT_EQ(result.damagedUtf8Line, 0u);
}

const Q kAbcd{"Q?", "a", "b", "c", "d", "b"};

INSTANTIATE_TEST_SUITE_P(
    Moodle, AikenAccepts,
    ::testing::Values(
        AcceptCase{"ParenAndBlank", kCapital, {kCapitalQ}},
        AcceptCase{"DotInsteadOfParen",
                   lines({"Q?", "A. a", "B. b", "C. c", "D. d", "ANSWER: B"}),
                   {kAbcd}},
        AcceptCase{
            "NoBlankAfterLabel", lines({"Q?", "A)a", "B)b", "C.c", "D.d", "ANSWER: B"}), {kAbcd}},
        AcceptCase{"TabAfterLabel",
                   lines({"Q?", "A)\ta", "B.\tb", "C)\t c", "D) \td", "ANSWER: B"}),
                   {kAbcd}},
        AcceptCase{"CrLfLines",
                   lines({"Q?", "A) a", "B) b", "C) c", "D) d", "ANSWER: B"}, "\r\n"),
                   {kAbcd}},
        AcceptCase{"CrOnlyLines",
                   lines({"Q?", "A) a", "B) b", "C) c", "D) d", "ANSWER: B"}, "\r"),
                   {kAbcd}},
        AcceptCase{"MixedLineEnds", "Q?\rA) a\r\nB) b\nC) c\n\rD) d\r\rANSWER: B", {kAbcd}},
        AcceptCase{"NoLineEndAtTheEnd", "Q?\nA) a\nB) b\nC) c\nD) d\nANSWER: B", {kAbcd}},
        AcceptCase{"BlankLinesInside",
                   lines({"", "", "Q?", "", "A) a", "B) b", "   ", "C) c", "\t", "D) d", "",
                          "ANSWER: B", "", ""}),
                   {kAbcd}},
        AcceptCase{"BlanksAroundLines",
                   lines({"  Q?\t", "\tA) a  ", " B) b", "C) c \t", "  D) d", "  ANSWER: B  "}),
                   {kAbcd}},
        AcceptCase{"AnswerWithoutBlank",
                   lines({"Q?", "A) a", "B) b", "C) c", "D) d", "ANSWER:B"}),
                   {kAbcd}},
        AcceptCase{"AnswerWithTabs",
                   lines({"Q?", "A) a", "B) b", "C) c", "D) d", "ANSWER:\tB\t"}),
                   {kAbcd}},
        AcceptCase{"HtmlCharactersArePlainText",
                   lines({"Is 1 < 2 && 3 > 2 <b>?</b>", "A) <yes>", "B) &amp;", "C) a & b", "D) >",
                          "ANSWER: B"}),
                   {{"Is 1 < 2 && 3 > 2 <b>?</b>", "<yes>", "&amp;", "a & b", ">", "&amp;"}}},
        AcceptCase{"LabelLikeTextInsideAnOption",
                   lines({"Which is right: A) or B)?", "A) B) neither", "B) ANSWER: A", "C) c",
                          "D) d", "ANSWER: D"}),
                   {{"Which is right: A) or B)?", "B) neither", "ANSWER: A", "c", "d", "d"}}},
        AcceptCase{"FirstAndLastRightOption",
                   kCapital + "\n" +
                       lines({"Which city is the capital of Wales?", "A) Swansea", "B) Newport",
                              "C) Bangor", "D) Cardiff", "ANSWER: D"}),
                   {kCapitalQ,
                    {"Which city is the capital of Wales?", "Swansea", "Newport", "Bangor",
                     "Cardiff", "Cardiff"}}},
        AcceptCase{"QuestionsWithoutBlankLineBetween",
                   kCapital + lines({"Q?", "A) a", "B) b", "C) c", "D) d", "ANSWER: B"}),
                   {kCapitalQ, kAbcd}},
        AcceptCase{"WrongOptionsMayBeEqual",
                   lines({"Q?", "A) x", "B) b", "C) x", "D) x", "ANSWER: B"}),
                   {{"Q?", "x", "b", "x", "x", "b"}}},
        AcceptCase{"CaseCountsInEqualTexts",
                   lines({"Q?", "A) Paris", "B) paris", "C) PARIS", "D) Paris ", "ANSWER: B"}),
                   {{"Q?", "Paris", "paris", "PARIS", "Paris", "paris"}}},
        AcceptCase{
            "TextsAtTheirLimits",
            lines({std::string(149, 'q'), "A) " + std::string(59, 'a'), "B) b", "C) c", "D) d",
                   "ANSWER: A"}),
            {{std::string(149, 'q'), std::string(59, 'a'), "b", "c", "d", std::string(59, 'a')}}},
        AcceptCase{"Utf8CharactersAtTheLimitCountAsOne",
                   lines({"Q?",
                          "A) " +
                              [] {
                                  std::string s;
                                  for (int i = 0; i < 59; ++i) {
                                      s += "\xE2\x82\xAC";  // €
                                  }
                                  return s;
                              }(),
                          "B) b", "C) c", "D) d", "ANSWER: B"}),
                   {{"Q?",
                     [] {
                         std::string s;
                         for (int i = 0; i < 59; ++i) {
                             s += "\u20ac";
                         }
                         return s;
                     }(),
                     "b", "c", "d", "b"}}},
        AcceptCase{"Utf8",
                   lines({"Caf\xC3\xA9 \xE2\x80\x9Cna\xC3\xAFve\xE2\x80\x9D?", "A) \xE2\x82\xAC",
                          "B) \xC5\x93", "C) \xC3\xBF", "D) \xC2\xA0", "ANSWER: A"}),
                   {{"Caf\u00e9 \u201cna\u00efve\u201d?", "\u20ac", "\u0153", "\u00ff", "\u00a0",
                     "\u20ac"}}},
        AcceptCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBF" + kCapital, {kCapitalQ}},
        AcceptCase{"Windows1252",
                   lines({"Caf\xE9 \x93na\xEFve\x94?", "A) \x80", "B) \x9C", "C) \xFF", "D) \x81",
                          "ANSWER: A"}),
                   {{"Caf\u00e9 \u201cna\u00efve\u201d?", "\u20ac", "\u0153", "\u00ff", "\u0081",
                     "\u20ac"}}},
        AcceptCase{"Windows1252AfterAByteOrderMark",
                   "\xEF\xBB\xBF" + lines({"Q\xE9?", "A) a", "B) b", "C) c", "D) d", "ANSWER: B"}),
                   {{"Q\u00e9?", "a", "b", "c", "d", "b"}}},
        AcceptCase{"OverlongUtf8IsWindows1252",
                   lines({"Q\xC0\xAF?", "A) a", "B) b", "C) c", "D) d", "ANSWER: B"}),
                   {{"Q\u00c0\u00af?", "a", "b", "c", "d", "b"}}},
        AcceptCase{"EncodedSurrogateIsWindows1252",
                   lines({"Q\xED\xA0\x80?", "A) a", "B) b", "C) c", "D) d", "ANSWER: B"}),
                   {{"Q\u00ed\u00a0\u20ac?", "a", "b", "c", "d", "b"}}},
        AcceptCase{"CutUtf8SequenceIsWindows1252",
                   lines({"Q?", "A) a", "B) b", "C) c", "D) d\xC3", "ANSWER: B"}),
                   {{"Q?", "a", "b", "c", "d\u00c3", "b"}}},
        AcceptCase{"CharactersOfEveryScript",
                   lines({"Q \xE4\xB8\xAD?", "A) a", "B) \xF0\x9F\x98\x80", "C) \xC5\x81\xC3\xB3" "d\xC5\xBA",
                          "D) \xCE\xB1\xCE\xB2", "ANSWER: C"}),
                   {{"Q \u4e2d?", "a", "\U0001F600", "\u0141\u00f3d\u017a", "\u03b1\u03b2",
                     "\u0141\u00f3d\u017a"}}},
        AcceptCase{"EmptyFile", "", {}}, AcceptCase{"OnlyBlankLines", "\n\r\n  \t\r\r", {}}),
    [](const auto& row) { return std::string(row.param.name); });

struct RefuseCase {
    const char* name;
    std::string file;
    std::vector<Aiken::Problem> problems;
    std::vector<Q> questions;  // those still taken
};

std::ostream& operator<<(std::ostream& out, const RefuseCase& c) {
    return out << c.name;
}

class AikenRefuses : public ::testing::TestWithParam<RefuseCase> {};

// What cannot become a paper question is reported at its line and left out; the others
// are taken.
TEST_P(AikenRefuses, ReportsEachProblemAtItsLine) {
    const Aiken::ImportResult result = Aiken::FromAiken(GetParam().file, "Topic");
    EXPECT_EQ(result.problems, GetParam().problems);
    EXPECT_EQ(questionsOf(result.paper), GetParam().questions);
    EXPECT_EQ(result.paper.QuestionCount, static_cast<int32_t>(GetParam().questions.size()));
}

const std::string kGood = lines({"Good?", "A) a", "B) b", "C) c", "D) d", "ANSWER: C"});
const Q kGoodQ{"Good?", "a", "b", "c", "d", "c"};
const char kFourOptions[] = " options; a paper question has exactly four";
const char kNoAnswer[] = "a question without an ANSWER line";
const char kSameAsRight[] =
    "the same text as the right option, so the paper could not tell "
    "them apart";

INSTANTIATE_TEST_SUITE_P(
    Problems, AikenRefuses,
    ::testing::Values(
        RefuseCase{"ThreeOptions",
                   kGood + lines({"", "Q?", "A) a", "B) b", "C) c", "ANSWER: A"}) + kGood,
                   {{8, std::string("a question with 3") + kFourOptions}},
                   {kGoodQ, kGoodQ}},
        RefuseCase{"TwoOptions",
                   lines({"True?", "A) yes", "B) no", "ANSWER: A"}),
                   {{1, std::string("a question with 2") + kFourOptions}},
                   {}},
        RefuseCase{"FiveOptions",
                   lines({"Q?", "A) a", "B) b", "C) c", "D) d", "E) e", "ANSWER: E"}) + kGood,
                   {{1, std::string("a question with 5") + kFourOptions}},
                   {kGoodQ}},
        RefuseCase{"AnswerNamesNoOption",
                   kGood + lines({"Q?", "A) a", "B) b", "C) c", "D) d", "ANSWER: E"}),
                   {{12, "ANSWER E names no option"}},
                   {kGoodQ}},
        RefuseCase{"AnswerInLowerCase",
                   lines({"Q?", "A) a", "B) b", "C) c", "D) d", "ANSWER: b"}),
                   {{6, "ANSWER needs one capital letter"}},
                   {}},
        RefuseCase{"AnswerEmpty",
                   lines({"Q?", "A) a", "B) b", "C) c", "D) d", "ANSWER:  "}),
                   {{6, "ANSWER needs one capital letter"}},
                   {}},
        RefuseCase{"AnswerOfALowerCaseLetterFirst",
                   lines({"Q?", "A) a", "B) b", "C) c", "D) d", "ANSWER: bB"}),
                   {{6, "ANSWER needs one capital letter"}},
                   {}},
        RefuseCase{"NoAnswerBeforeTheNextQuestion",
                   lines({"Q?", "A) a", "B) b", "C) c", "D) d", "", "Answer: B"}) + kGood,
                   {{1, kNoAnswer}, {7, kNoAnswer}},
                   {kGoodQ}},
        RefuseCase{"NoAnswerAtTheEnd",
                   kGood + lines({"", "Q?", "A) a", "B) b", "C) c", "D) d"}),
                   {{8, kNoAnswer}},
                   {kGoodQ}},
        RefuseCase{
            "QuestionOnTwoLines",
            lines({"Which city is", "the capital?", "A) a", "B) b", "C) c", "D) d", "ANSWER: A"}),
            {{1, kNoAnswer}},
            {{"the capital?", "a", "b", "c", "d", "a"}}},
        RefuseCase{"OptionOutsideAQuestionAtTheStart",
                   lines({"A) a", "B) b", "ANSWER: A", ""}) + kGood,
                   {{1, "an option outside a question"}},
                   {kGoodQ}},
        RefuseCase{"OptionsAfterAnAnswer",
                   kGood + lines({"E) e", "F) f", "ANSWER: F"}) + kGood,
                   {{7, "an option outside a question"}},
                   {kGoodQ, kGoodQ}},
        RefuseCase{"AnswerOutsideAQuestion",
                   kGood + lines({"", "ANSWER: A"}) + kGood,
                   {{8, "an ANSWER line outside a question"}},
                   {kGoodQ, kGoodQ}},
        RefuseCase{"QuestionTooLong",
                   lines({std::string(150, 'q'), "A) a", "B) b", "C) c", "D) d", "ANSWER: A"}),
                   {{1, "the question is longer than 149 characters"}},
                   {}},
        RefuseCase{"OptionTooLong",
                   lines({"Q?", "A) a", "B) b", "C) " + std::string(60, 'c'), "D) d", "ANSWER: A"}),
                   {{4, "the option is longer than 59 characters"}},
                   {}},
        RefuseCase{"WrongOptionTooLongInUtf8",
                   lines({"Q?", "A) a",
                          "B) " + std::string(30, 'x') +
                              [] {
                                  std::string s;
                                  for (int i = 0; i < 30; ++i) {
                                      s += "\xC3\xA9";
                                  }
                                  return s;
                              }(),
                          "C) c", "D) d", "ANSWER: A"}),
                   {{3, "the option is longer than 59 characters"}},
                   {}},
        RefuseCase{"TwoOptionsWithTheRightText",
                   lines({"Q?", "A) x", "B) b", "C) x", "D) d", "ANSWER: A"}) + kGood,
                   {{4, kSameAsRight}},
                   {kGoodQ}},
        RefuseCase{"ThreeOptionsWithTheRightText",
                   lines({"Q?", "A) x", "B) x", "C) c", "D) x", "ANSWER: D"}),
                   {{2, kSameAsRight}, {3, kSameAsRight}},
                   {}},
        RefuseCase{"OptionWithoutText",
                   lines({"Q?", "A) a", "B)", "C) c", "D) d", "ANSWER: A"}),
                   {{3, "an option without text"}},
                   {}},
        RefuseCase{"OptionsOutOfOrder",
                   lines({"Q?", "A) a", "B) b", "D) d", "C) c", "ANSWER: C"}),
                   {{4, "option D where C was expected"}, {5, "option C where D was expected"}},
                   {}},
        RefuseCase{"TextInQuotes",
                   lines({"\"Quoted?\"", "A) 'a'", "B) \"b", "C) c'", "D) d", "ANSWER: B"}),
                   {{1, "the question is in quotes, which a paper would drop"},
                    {2, "the option is in quotes, which a paper would drop"}},
                   {}},
        RefuseCase{"NulCharacter",
                   lines({"Q?", "A) a", std::string("B) b\0b", 6), "C) c", "D) d", "ANSWER: A"}),
                   {{3, "a NUL character, which ends a text in a paper"}},
                   {}},
        RefuseCase{"SeveralProblemsOfOneQuestion",
                   lines({std::string(150, 'q'), "A) a", "B) b", "C) c", "ANSWER: D"}),
                   {{1, "the question is longer than 149 characters"},
                    {1, std::string("a question with 3") + kFourOptions},
                    {5, "ANSWER D names no option"}},
                   {}},
        RefuseCase{"LineNumbersCountEveryLineEnd",
                   "\r\n\r\rQ?\r\nA) a\nB) b\rC) c\r\n\r\nANSWER: A\r\n",
                   {{4, std::string("a question with 3") + kFourOptions}},
                   {}}),
    [](const auto& row) { return std::string(row.param.name); });

struct NoteCase {
    const char* name;
    std::string file;
    std::vector<Aiken::Problem> notes;
    std::vector<Q> questions;
};

std::ostream& operator<<(std::ostream& out, const NoteCase& c) {
    return out << c.name;
}

class AikenReadsAsMoodle : public ::testing::TestWithParam<NoteCase> {};

// Lines that Moodle reads otherwise than they stand are read so too, and noted; nothing of
// them is a problem.
TEST_P(AikenReadsAsMoodle, NotesWhatItReadsOtherwise) {
    const Aiken::ImportResult result = Aiken::FromAiken(GetParam().file, "Topic");
    EXPECT_EQ(result.problems, std::vector<Aiken::Problem>{});
    EXPECT_EQ(result.notes, GetParam().notes);
    EXPECT_EQ(questionsOf(result.paper), GetParam().questions);
}

const char kSkipped[] = "a line of one character, skipped as Moodle does";

std::string answerNote(char letter, const std::string& rest) {
    return std::string("ANSWER takes ") + letter + ", and ignores what follows it: \"" + rest +
           "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Moodle, AikenReadsAsMoodle,
    ::testing::Values(
        NoteCase{"OneCharacterBetweenQuestionAndOptions",
                 lines({"Which is the capital of France?", "x", "A) Lyon", "B) Paris", "C) Nice",
                        "D) Metz", "ANSWER: B"}),
                 {{2, kSkipped}},
                 {{"Which is the capital of France?", "Lyon", "Paris", "Nice", "Metz", "Paris"}}},
        NoteCase{
            "OneCharacterLinesAnywhere",
            lines({"-", "Q?", "A) a", "?", "B) b", "C) c", " D\t", "D) d", ".", "ANSWER: B", "x"}),
            {{1, kSkipped}, {4, kSkipped}, {7, kSkipped}, {9, kSkipped}, {11, kSkipped}},
            {kAbcd}},
        NoteCase{"OneByteOfWindows1252",
                 lines({"Q?", "\xE9", "A) a", "B) b", "C) c", "D) d", "ANSWER: B"}),
                 {{2, kSkipped}},
                 {kAbcd}},
        NoteCase{"TwoBytesOfUtf8AreAQuestion",
                 lines({"\xC3\xA9", "A) a", "B) b", "C) c", "D) d", "ANSWER: B"}),
                 {},
                 {{"\u00e9", "a", "b", "c", "d", "b"}}},
        NoteCase{"TwoCharactersAreAQuestion",
                 lines({"Q?", "A) a", "B) b", "C) c", "D) d", "ANSWER: B"}),
                 {},
                 {kAbcd}},
        NoteCase{"AnswerOfTwoLetters",
                 lines({"Q?", "A) a", "B) b", "C) c", "D) d", "ANSWER: B C"}),
                 {{6, answerNote('B', "C")}},
                 {kAbcd}},
        NoteCase{"AnswerFollowedByAWord",
                 lines({"Q?", "A) a", "B) b", "C) c", "D) d", "ANSWER:Bravo"}),
                 {{6, answerNote('B', "ravo")}},
                 {kAbcd}},
        NoteCase{"AnswerWithItsText",
                 lines({"Q?", "A) a", "B) b", "C) c", "D) d", "ANSWER: B) b\t"}),
                 {{6, answerNote('B', ") b")}},
                 {kAbcd}},
        NoteCase{"AnswerWithALongTail",
                 lines({"Q?", "A) a", "B) b", "C) c", "D) d", "ANSWER: B " + std::string(60, 'z')}),
                 {{6, answerNote('B', std::string(40, 'z') + "...")}},
                 {kAbcd}},
        NoteCase{"AnswerTailInWindows1252",
                 lines({"Q\xE9?", "A) a", "B) b", "C) c", "D) d", "ANSWER: B caf\xE9"}),
                 {{6, answerNote('B', "caf\xC3\xA9")}},
                 {{"Q\u00e9?", "a", "b", "c", "d", "b"}}},
        NoteCase{"BothInOneFile",
                 lines({"Q?", "!", "A) a", "B) b", "C) c", "D) d", "ANSWER: BB"}) + kGood,
                 {{2, kSkipped}, {7, answerNote('B', "B")}},
                 {kAbcd, kGoodQ}}),
    [](const auto& row) { return std::string(row.param.name); });

// A file that is UTF-8 but for a fault is read as Windows-1252, and the fault's line named.
TEST(AikenEncoding, DamagedUtf8IsNamedByItsLine) {
    const struct {
        const char* name;
        std::string file;
        std::size_t line;
    } cases[] = {
        {"Utf8", "Caf\xC3\xA9?\nA) \xE2\x82\xAC\n", 0},
        {"Windows1252", "Caf\xE9?\r\nA) \x80\r\n", 0},
        {"Ascii", "Q?\nA) a\n", 0},
        {"StrayByteOnLine3", "Caf\xC3\xA9?\r\nA) a\r\nB) \xE9\r\nC) \xE9\r\n", 3},
        {"StrayByteBeforeUtf8", "\xE9\nCaf\xC3\xA9\n", 1},
        {"CrOnlyLines", "\r\r\xC3\xA9\r\x80\r", 4},
        {"AfterAByteOrderMark", "\xEF\xBB\xBF\n\xC3\xA9\xC3\n", 2},
        {"BlankLinesCount", "\xC3\xA9\n\n\r\n\n\xFF", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Aiken::ImportResult result = Aiken::FromAiken(c.file, "T");
        EXPECT_EQ(result.damagedUtf8Line, c.line);
    }
    // Read as Windows-1252, the UTF-8 letters come out as two characters each.
    const Aiken::ImportResult result =
        Aiken::FromAiken("Caf\xC3\xA9?\nA) a\nB) b\nC) c\nD) \xE9\nANSWER: A\n", "T");
    ASSERT_EQ(result.paper.Questions.size(), 1u);
    EXPECT_EQ(result.paper.Questions[0].Question.str(), "Caf\u00c3\u00a9?");
    EXPECT_EQ(result.damagedUtf8Line, 5u);
}

struct TopicCase {
    std::string path;
    std::string topic;
};

TEST(AikenTopic, ComesFromTheFileName) {
    const TopicCase cases[] = {
        {"/home/t/Capital Cities.txt", "Capital Cities"},
        {"capitals.txt", "capitals"},
        {"/a.b/quiz.v2.txt", "quiz.v2"},
        {"/a.b/noextension", "noextension"},
        {"/t/.txt", ".txt"},
        {"/t/  padded\t.txt", "padded"},
        {"/t/Caf\xC3\xA9 \xE2\x82\xAC.txt", "Caf\u00e9 \u20ac"},
        {"/t/Caf\xE9.txt", "Caf\u00e9"},
        {"/t/\xE4\xB8\xAD\xE6\x96\x87.txt", "\u4e2d\u6587"},
        {"/t/" + std::string(29, 'x') + "\xC5\x81\xC5\x81.txt", std::string(29, 'x') + "\u0141"},
        {"/t/123456789012345678901234567890123456789.txt", "123456789012345678901234567890"},
    };
    for (const TopicCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Aiken::TopicFromFileName(c.path), c.topic);
    }
}

}  // namespace
