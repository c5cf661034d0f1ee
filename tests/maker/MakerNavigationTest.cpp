// Save, Next and Back: validation, the status texts, and the two modes.
#include "MakerFixture.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

const QString kFillIn = u"You need to fill in all the fields before saving"_s;
const QString kMismatch = u"None of Your Possible Answer Match the Correct Answer"_s;
const QString kNoFurther = u"You can not Go back any further"_s;

// Where a row starts: a new paper, or a paper of three stored questions, at a question.
enum class Start { NewAt1, NewAt2, StoredAt1, StoredAt2, StoredAt3 };
// What the fields hold when the command is given.
enum class Input { AsShown, AllEmpty, TopicEmpty, CaseDiffers, MatchesAnswer4Only, Mismatch };
enum class Command { Save, Next, Back };
enum class After { Unchanged, Emptied, Loaded };

struct StateCase {
    const char* name;
    Start start;
    Input input;
    Command command;
    int number;
    QString status;
    bool existingMode;
    After fields;
    bool written;
};

void PrintTo(const StateCase& c, std::ostream* out) {
    *out << c.name;
}

class StateTable : public MakerTest, public ::testing::WithParamInterface<StateCase> {
protected:
    void startAt(Start where) {
        const bool stored = where >= Start::StoredAt1;
        if (stored) {
            folder.write(u"p.qqq"_s, numberedPaper(3));
            start({folder.file(u"p.qqq"_s)});
        } else {
            start();
            newPaper(u"p.qqq"_s);
            fill(numberedQuestion(1));
        }
        const int steps = where == Start::NewAt2 || where == Start::StoredAt2 ? 1
                          : where == Start::StoredAt3                         ? 2
                                                                              : 0;
        for (int k = 0; k < steps; ++k) {
            click("NextBtn");
        }
        if (!stored) {
            fill(numberedQuestion(steps + 1));
        }
    }

    void enter(Input input) {
        Fields f = shown();
        switch (input) {
            case Input::AsShown:
                return;
            case Input::AllEmpty:
                f = {};
                break;
            case Input::TopicEmpty:
                f.topic.clear();
                break;
            case Input::CaseDiffers:
                f.answer2 = u"Paris"_s;
                f.correct = u"paris"_s;
                break;
            case Input::MatchesAnswer4Only:
                f.correct = f.answer4;
                break;
            case Input::Mismatch:
                f.correct = u"none of them"_s;
                break;
        }
        fill(f);
    }

    void give(Command command) {
        click(command == Command::Save   ? "SaveBtn"
              : command == Command::Next ? "NextBtn"
                                         : "BackBtn");
    }
};

TEST_P(StateTable, CommandHasItsEffect) {
    const StateCase& c = GetParam();
    startAt(c.start);
    enter(c.input);
    form->StatusBar1->showMessage(u"an earlier message"_s);
    const Fields before = shown();
    const int numberBefore = EditorState.QuestionNumber;
    const QByteArray fileBefore = folder.read(u"p.qqq"_s);

    give(c.command);

    EXPECT_EQ(EditorState.QuestionNumber, c.number);
    EXPECT_EQ(number(), QString::number(c.number));
    EXPECT_EQ(EditorState.SectionName, "Q" + std::to_string(c.number));
    EXPECT_EQ(status(), c.status);
    EXPECT_EQ(EditorState.EditingExisting, c.existingMode);
    switch (c.fields) {
        case After::Unchanged:
            EXPECT_EQ(shown(), before);
            break;
        case After::Emptied:
            EXPECT_EQ(shown(), (Fields{before.topic, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s}));
            break;
        case After::Loaded:
            EXPECT_EQ(shown(), numberedQuestion(c.number));
            break;
    }
    if (c.written) {
        EXPECT_EQ(stored(u"p.qqq"_s, "Main", "Questions"), std::to_string(numberBefore));
        const std::string section = "Q" + std::to_string(numberBefore);
        EXPECT_EQ(stored(u"p.qqq"_s, "Main", "Topic"), before.topic.toStdString());
        EXPECT_EQ(stored(u"p.qqq"_s, section.c_str(), "Question"), before.question.toStdString());
        EXPECT_EQ(stored(u"p.qqq"_s, section.c_str(), "Answer4"), before.answer4.toStdString());
        EXPECT_EQ(stored(u"p.qqq"_s, section.c_str(), "Correct"), before.correct.toStdString());
    } else {
        EXPECT_EQ(folder.read(u"p.qqq"_s), fileBefore);
    }
    if (c.command == Command::Save) {
        EXPECT_EQ(EditorState.SaveFailed, !c.written);
    }
    EXPECT_EQ(MessageBox::recorded().size(), 0u);
}

using enum Start;
using enum Input;
using enum Command;
using enum After;

INSTANTIATE_TEST_SUITE_P(
    Maker, StateTable,
    ::testing::Values(
        StateCase{"SaveFieldEmptyNew", NewAt1, TopicEmpty, Save, 1, kFillIn, false, Unchanged,
                  false},
        StateCase{"SaveFieldEmptyStored", StoredAt2, TopicEmpty, Save, 2, kFillIn, true, Unchanged,
                  false},
        StateCase{"SaveFilledNew", NewAt1, AsShown, Save, 1, u""_s, false, Unchanged, true},
        StateCase{"SaveFilledStored", StoredAt2, AsShown, Save, 2, u""_s, true, Unchanged, true},
        StateCase{"SaveWritesAMismatchAllTheSame", NewAt2, Mismatch, Save, 2, u""_s, false,
                  Unchanged, true},
        StateCase{"NextMismatchNew", NewAt1, Mismatch, Next, 1, kMismatch, false, Unchanged, false},
        StateCase{"NextMismatchStored", StoredAt1, Mismatch, Next, 1, kMismatch, true, Unchanged,
                  false},
        StateCase{"NextLetterCaseCounts", NewAt1, CaseDiffers, Next, 1, kMismatch, false, Unchanged,
                  false},
        StateCase{"NextAllFieldsEmpty", NewAt1, AllEmpty, Next, 1, kFillIn, false, Unchanged,
                  false},
        StateCase{"NextTopicEmptyNew", NewAt2, TopicEmpty, Next, 2, kFillIn, false, Unchanged,
                  false},
        StateCase{"NextTopicEmptyStored", StoredAt1, TopicEmpty, Next, 1, kFillIn, true, Unchanged,
                  false},
        StateCase{"NextNew", NewAt2, AsShown, Next, 3, u""_s, false, Emptied, true},
        StateCase{"NextMatchingAnswer4Only", NewAt1, MatchesAnswer4Only, Next, 2, u""_s, false,
                  Emptied, true},
        StateCase{"NextStoredLoadsTheFollowing", StoredAt1, AsShown, Next, 2, u""_s, true, Loaded,
                  true},
        StateCase{"NextPastTheStoredEmpties", StoredAt3, AsShown, Next, 4, u""_s, false, Emptied,
                  true},
        StateCase{"BackAtOneNew", NewAt1, AsShown, Back, 1, kNoFurther, false, Unchanged, false},
        StateCase{"BackAtOneStored", StoredAt1, AsShown, Back, 1, kNoFurther, true, Unchanged,
                  false},
        StateCase{"BackNewEntersStoredMode", NewAt2, AsShown, Back, 1, u""_s, true, Loaded, false},
        StateCase{"BackStored", StoredAt2, Mismatch, Back, 1, u""_s, true, Loaded, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MakerTest, BackFromANewQuestionTakesTheOnesBeforeAsStored) {
    start();
    newPaper(u"p.qqq"_s);
    for (int k = 1; k <= 2; ++k) {
        fill(numberedQuestion(k));
        click("NextBtn");
    }
    click("BackBtn");
    EXPECT_EQ(EditorState.ExistingQuestions, 2);
    click("BackBtn");
    EXPECT_EQ(EditorState.ExistingQuestions, 2);
    EXPECT_EQ(shown(), numberedQuestion(1));
}

TEST_F(MakerTest, TwoQuestionsTypedAndSavedWithNextGiveThePaperByteForByte) {
    start();
    newPaper(u"capitals.qqq"_s);
    const auto type = [this](const char* name, const char* text) {
        QTest::keyClicks(edit(name), QString::fromUtf8(text));
    };
    type("TopicNameEd", "Capital Cities");
    type("QuestionEd", "Which city is the capital of Scotland?");
    type("Answer1Ed", "Edinburgh");
    type("Answer2Ed", "London");
    type("Answer3Ed", "Dublin");
    type("Answer4Ed", "Belfast");
    type("CorrectAnswerEd", "Edinburgh");
    QTest::keyClick(edit("CorrectAnswerEd"), Qt::Key_Return);
    type("QuestionEd", "Which city is the capital of Wales?");
    type("Answer1Ed", "Cardiff");
    type("Answer2Ed", "Swansea");
    type("Answer3Ed", "Newport");
    type("Answer4Ed", "Bangor");
    type("CorrectAnswerEd", "Cardiff");
    click("NextBtn");
    EXPECT_EQ(
        folder.read(u"capitals.qqq"_s),
        paperText({"[Main]", "Topic=Capital Cities", "Questions=2", "[Q1]",
                   "Question=Which city is the capital of Scotland?", "Answer1=Edinburgh",
                   "Answer2=London", "Answer3=Dublin", "Answer4=Belfast", "Correct=Edinburgh",
                   "[Q2]", "Question=Which city is the capital of Wales?", "Answer1=Cardiff",
                   "Answer2=Swansea", "Answer3=Newport", "Answer4=Bangor", "Correct=Cardiff"}));
    EXPECT_EQ(number(), u"3"_s);
}

TEST_F(MakerTest, TextsAreWrittenAsTheyStandInWindows1252) {
    start();
    newPaper(u"p.qqq"_s);
    fill({QString::fromUtf8(" Café "), QString::fromUtf8("“Why?”  "), u" a"_s, u"b "_s, u"€5"_s,
          u"c"_s, u"b "_s});
    click("NextBtn");
    const QByteArray file = folder.read(u"p.qqq"_s);
    EXPECT_TRUE(file.contains("Topic= Caf\xE9 \r\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("Question=\x93Why?\x94  \r\n"));
    EXPECT_TRUE(
        file.contains("Answer3=\x80"
                      "5\r\n"));
    EXPECT_TRUE(file.contains("Correct=b \r\n"));
}

TEST_F(MakerTest, ThreeNextsThenExitStoreThreeQuestions) {
    start();
    newPaper(u"p.qqq"_s);
    for (int k = 1; k <= 3; ++k) {
        fill(numberedQuestion(k));
        click("NextBtn");
    }
    EXPECT_EQ(number(), u"4"_s);
    click("ExitBtn");
    EXPECT_EQ(stored(u"p.qqq"_s, "Main", "Questions"), "3");
    EXPECT_EQ(stored(u"p.qqq"_s, "Q3", "Question"), "Question 3");
    EXPECT_EQ(stored(u"p.qqq"_s, "Q4", "Question"), "<none>");
    EXPECT_FALSE(folder.read(u"p.qqq"_s).contains("[Q4]"));
}

TEST_F(MakerTest, TenQuestionPaperSavedAtQuestionOneEndsThere) {
    folder.write(u"p.qqq"_s, numberedPaper(10));
    start({folder.file(u"p.qqq"_s)});
    click("NextBtn");
    click("ExitBtn");
    EXPECT_EQ(stored(u"p.qqq"_s, "Main", "Questions"), "1");
    EXPECT_EQ(stored(u"p.qqq"_s, "Q10", "Question"), "Question 10");
}

TEST_F(MakerTest, ThreeQuestionPaperWalkedWithNext) {
    folder.write(u"p.qqq"_s, numberedPaper(3));
    start({folder.file(u"p.qqq"_s)});
    click("NextBtn");
    EXPECT_EQ(shown(), numberedQuestion(2));
    click("NextBtn");
    EXPECT_EQ(shown(), numberedQuestion(3));
    click("NextBtn");
    EXPECT_EQ(shown(), (Fields{u"Topic"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s}));
    EXPECT_EQ(number(), u"4"_s);
    EXPECT_FALSE(EditorState.EditingExisting);
}

TEST_F(MakerTest, SaveAtFiveThenBackAndNextEndTheQuestionsAtFour) {
    start();
    newPaper(u"p.qqq"_s);
    for (int k = 1; k <= 4; ++k) {
        fill(numberedQuestion(k));
        click("NextBtn");
    }
    fill(numberedQuestion(5));
    click("SaveBtn");
    EXPECT_EQ(stored(u"p.qqq"_s, "Main", "Questions"), "5");
    click("BackBtn");
    EXPECT_EQ(shown(), numberedQuestion(4));
    EXPECT_EQ(number(), u"4"_s);
    click("NextBtn");
    EXPECT_EQ(stored(u"p.qqq"_s, "Main", "Questions"), "4");
    EXPECT_EQ(number(), u"5"_s);
    EXPECT_EQ(shown(), (Fields{u"Topic"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s}));
    EXPECT_EQ(stored(u"p.qqq"_s, "Q5", "Question"), "Question 5");
}

TEST_F(MakerTest, BackDropsATopicTypedSinceTheLastSave) {
    start();
    newPaper(u"p.qqq"_s);
    fill(numberedQuestion(1));
    click("NextBtn");
    edit("TopicNameEd")->setText(u"Typed later"_s);
    click("BackBtn");
    EXPECT_EQ(edit("TopicNameEd")->text(), u"Topic"_s);
}

TEST_F(MakerTest, StatusTextStaysUntilAMoveEmptiesIt) {
    start();
    newPaper(u"p.qqq"_s);
    fill(numberedQuestion(1));
    click("BackBtn");
    EXPECT_EQ(status(), kNoFurther);
    edit("CorrectAnswerEd")->setText(u"x"_s);
    click("NextBtn");
    EXPECT_EQ(status(), kMismatch);
    edit("CorrectAnswerEd")->setText(u"A1.1"_s);
    click("NextBtn");
    EXPECT_EQ(status(), u""_s);
    click("NextBtn");
    EXPECT_EQ(status(), kFillIn);
    click("BackBtn");
    EXPECT_EQ(status(), u""_s);
}

TEST_F(MakerTest, SaveInTheEmptyWindowWritesNothing) {
    start();
    form->SaveFileMM->trigger();
    EXPECT_EQ(status(), kFillIn);
    EXPECT_TRUE(EditorState.SaveFailed);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
