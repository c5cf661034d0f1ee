#include "QuizFixture.h"

#include "quiz/Output.h"
#include "quiz/QuizState.h"
#include "quiz/Students.h"
#include "quiz/TeachersForm.h"

#include "app/MessageBox.h"
#include "widgets/TFileListBox.h"
#include "widgets/TSpinEdit.h"
#include "widgets/TTimer.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>
using namespace Qt::StringLiterals;

namespace {

const std::vector<PaperQuestion> kCapitals = {
    {"Which city is the capital of Scotland?",
     {"Edinburgh", "London", "Dublin", "Belfast"},
     "Edinburgh"},
    {"Which city is the capital of Wales?", {"Cardiff", "Swansea", "Newport", "Bangor"}, "Cardiff"},
    {"Which city is the capital of France?", {"Lyon", "Paris", "Nice", "Lille"}, "Paris"},
};

class QuizWindow : public QuizFixture {
protected:
    // Starts the windows, selects the paper, sets the time limit and presses Start.
    void run(const QString& paper, int limit = 30) {
        runQuiz(paper, limit);
        ASSERT_FALSE(HasFatalFailure());
    }
    QString capitals() { return write(u"capitals.qqq"_s, PaperText("Capitals", 3, kCapitals)); }
    QColor countDownColour() const {
        return quiz()->CountDownLbl->palette().color(QPalette::WindowText);
    }
    void tick(int times) {
        for (int i = 0; i < times; ++i) {
            quiz()->CounterTimer();
        }
    }
};

TEST_F(QuizWindow, HasEveryControlAtItsSizeAndBothTimersStopped) {
    start();
    TStudentsForm* w = quiz();
    const char* labels[] = {"TextLbl",      "TimelefttextLbl", "CountDownLbl",
                            "ScoretextLbl", "ScoreLbl",        "PreviousAnswerLbl"};
    for (const char* name : labels) {
        SCOPED_TRACE(name);
        EXPECT_NE(w->findChild<QLabel*>(QString::fromUtf8(name)), nullptr);
    }
    for (const char* name : {"Answer1RBtn", "Answer2RBtn", "Answer3RBtn", "Answer4RBtn"}) {
        auto* button = w->findChild<QRadioButton*>(QString::fromUtf8(name));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isEnabled());
    }
    ASSERT_NE(w->findChild<QPushButton*>(u"NextBtn"_s), nullptr);
    ASSERT_NE(w->findChild<QGroupBox*>(u"PreviousAnswerGbox"_s), nullptr);
    ASSERT_NE(w->findChild<TTimer*>(u"Counter"_s), nullptr);
    ASSERT_NE(w->findChild<TTimer*>(u"PauseTimer"_s), nullptr);
    EXPECT_EQ(w->TimelefttextLbl->text(), u"Time Left:"_s);
    EXPECT_EQ(w->CountDownLbl->text(), u"30"_s);
    EXPECT_EQ(w->ScoretextLbl->text(), u"Score :"_s);
    EXPECT_EQ(w->ScoreLbl->text(), u" 0"_s);
    EXPECT_EQ(w->PreviousAnswerGbox->title(), u"Correct Answer"_s);
    EXPECT_EQ(w->PreviousAnswerGbox->geometry(), QRect(0, 453 - 125, 633, 125));
    EXPECT_EQ(w->PreviousAnswerLbl->size(), QSize(593, 89));
    // 441 wide, and tall enough for four lines of its type (73 in the classic design).
    EXPECT_EQ(w->TextLbl->width(), 441);
    EXPECT_GE(w->TextLbl->height(), std::max(73, 4 * w->TextLbl->fontMetrics().lineSpacing()));
    EXPECT_TRUE(w->TextLbl->wordWrap());
    EXPECT_EQ(w->TextLbl->font().pixelSize(), 19);
    EXPECT_EQ(w->Answer1RBtn->font().pixelSize(), 16);
    EXPECT_TRUE(w->CountDownLbl->font().bold());
    EXPECT_TRUE(w->ScoreLbl->font().bold());
    EXPECT_EQ(w->size(), QSize(633, 453));
    EXPECT_EQ(w->windowTitle(), u"Vezu"_s);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_FALSE(w->NextBtn->isDefault());
    EXPECT_FALSE(w->NextBtn->autoDefault());
    EXPECT_FALSE(w->Counter->Enabled());
    EXPECT_EQ(w->Counter->Interval(), 1000);
    EXPECT_FALSE(w->PauseTimer->Enabled());
    EXPECT_EQ(w->PauseTimer->Interval(), 2000);
}

TEST_F(QuizWindow, ShowingPutsTheFirstQuestion) {
    run(capitals(), 20);
    TStudentsForm* w = quiz();
    EXPECT_FALSE(setup()->isVisible());
    EXPECT_EQ(w->windowTitle(), u"Vezu - Capitals"_s);
    EXPECT_EQ(w->PreviousAnswerLbl->text(), u""_s);
    EXPECT_EQ(w->CountDownLbl->text(), u"20"_s);
    EXPECT_EQ(QuizState.SecondsLeft, 20);
    EXPECT_EQ(QuizState.QuestionNumber, 1);
    EXPECT_EQ(QuizState.SectionName, "Q1");
    EXPECT_EQ(QuizState.Score, 0);
    EXPECT_EQ(w->TextLbl->text(), u"Which city is the capital of Scotland?"_s);
    EXPECT_EQ(w->Answer3RBtn->text(), u"Dublin"_s);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(w->answerButton(k)->isEnabled());
    }
    EXPECT_TRUE(w->NextBtn->isEnabled());
    EXPECT_TRUE(w->Counter->Enabled());
    EXPECT_EQ(w->ScoreLbl->text(), u" 0"_s);
}

TEST_F(QuizWindow, CaptionShowsTheTopicExactlyAsWritten) {
    for (const char* topic : {"Capitals", "Marks [*] and more", "[*][*]"}) {
        SCOPED_TRACE(topic);
        run(write(u"topic.qqq"_s, PaperText(topic, 1, kCapitals)));
        ASSERT_NE(quiz()->windowHandle(), nullptr);
        EXPECT_EQ(quiz()->windowHandle()->title(), u"Vezu - "_s + QString::fromUtf8(topic));
        stop();
        QuizState = QuizStateRecord{};
    }
}

TEST_F(QuizWindow, CountdownRunsFromThirtyToZeroRedFromTenAndTimesOutOnTheThirtyFirstTick) {
    run(capitals());
    for (int t = 1; t <= 30; ++t) {
        SCOPED_TRACE(t);
        quiz()->CounterTimer();
        EXPECT_EQ(quiz()->CountDownLbl->text(), QString::number(30 - t));
        EXPECT_EQ(QuizState.SecondsLeft, 30 - t);
        EXPECT_EQ(countDownColour(),
                  30 - t <= 10 ? readableRed(quiz()->CountDownLbl) : QColor(0, 0, 255));
        EXPECT_EQ(QuizState.QuestionNumber, 1);
    }
    quiz()->CounterTimer();
    EXPECT_EQ(QuizState.QuestionNumber, 2);
    EXPECT_EQ(quiz()->PreviousAnswerLbl->text(), u"The correct answer was : Edinburgh"_s);
    EXPECT_EQ(quiz()->CountDownLbl->text(), u"30"_s);
    EXPECT_EQ(countDownColour(), QColor(0, 0, 255));
    EXPECT_TRUE(quiz()->Counter->Enabled());
    EXPECT_EQ(QuizState.Score, 0);
}

TEST_F(QuizWindow, NextKeepsTheCountdownCadence) {
    run(capitals());
    auto* timer = quiz()->Counter->findChild<QTimer*>(u"timer"_s);
    ASSERT_NE(timer, nullptr);
    const int id = timer->timerId();
    ASSERT_NE(id, -1);
    // Restarted, the countdown's next tick would be a whole second away again.
    ASSERT_TRUE(QTest::qWaitFor([timer] { return timer->remainingTime() <= 700; }, 2000));
    QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    EXPECT_EQ(QuizState.QuestionNumber, 2);
    EXPECT_EQ(timer->timerId(), id);
    EXPECT_GE(timer->remainingTime(), 0);
    EXPECT_LE(timer->remainingTime(), 750);
}

TEST_F(QuizWindow, AnswerSelectedAtTimeOutIsScored) {
    run(capitals(), 15);
    quiz()->Answer1RBtn->setChecked(true);
    tick(16);
    EXPECT_EQ(QuizState.QuestionNumber, 2);
    EXPECT_EQ(QuizState.Score, 1);
    EXPECT_EQ(quiz()->ScoreLbl->text(), u"1"_s);
    EXPECT_EQ(quiz()->PreviousAnswerLbl->text(), u"Well Done!!"_s);
    EXPECT_FALSE(quiz()->Answer1RBtn->isChecked());
    EXPECT_EQ(QuizState.ChosenAnswer, "");
}

TEST_F(QuizWindow, AnswerIsCheckedExactlyAgainstTheStoredText) {
    const struct {
        const char* what;
        PaperQuestion question;
        int choose;  // 0: none
        bool right;
        QString feedback;
    } cases[] = {
        {"right answer", kCapitals[0], 1, true, u"Well Done!!"_s},
        {"wrong answer", kCapitals[0], 2, false, u"The correct answer was : Edinburgh"_s},
        {"none selected", kCapitals[0], 0, false, u"The correct answer was : Edinburgh"_s},
        {"letter case differs",
         {"Q?", {"edinburgh", "b", "c", "d"}, "Edinburgh"},
         1,
         false,
         u"The correct answer was : Edinburgh"_s},
        {"blanks differ",
         {"Q?", {"New  York", "b", "c", "d"}, "New York"},
         1,
         false,
         u"The correct answer was : New York"_s},
        {"empty correct, none selected",
         {"Q?", {"a", "b", "c", "d"}, ""},
         0,
         true,
         u"Well Done!!"_s},
        {"ampersand in the answer",
         {"Q?", {"a", "Salt & Pepper", "c", "d"}, "Salt & Pepper"},
         2,
         true,
         u"Well Done!!"_s},
        {"two answers alike", {"Q?", {"x", "y", "y", "z"}, "y"}, 3, true, u"Well Done!!"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString paper = write(u"case.qqq"_s, PaperText("Case", 1, {c.question}));
        run(paper);
        if (c.choose > 0) {
            QTest::mouseClick(quiz()->answerButton(c.choose), Qt::LeftButton);
            ASSERT_TRUE(quiz()->answerButton(c.choose)->isChecked());
        }
        QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
        EXPECT_EQ(QuizState.Score, c.right ? 1 : 0);
        EXPECT_EQ(quiz()->PreviousAnswerLbl->text(), c.feedback);
        stop();
        QuizState = QuizStateRecord{};
    }
}

TEST_F(QuizWindow, AmpersandShowsAsWrittenOnTheButton) {
    run(write(u"amp.qqq"_s, PaperText("Amp", 1, {{"Q?", {"R&B", "b", "c", "d"}, "R&B"}})));
    EXPECT_EQ(quiz()->Answer1RBtn->text(), u"R&&B"_s);
    EXPECT_EQ(QuizState.CurrentQuestion.Answer1.str(), "R&B");
}

TEST_F(QuizWindow, TwoQuickNextsAnswerTwoQuestions) {
    run(capitals());
    quiz()->Answer1RBtn->setChecked(true);
    QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    EXPECT_EQ(QuizState.QuestionNumber, 3);
    EXPECT_EQ(QuizState.Score, 1);
    EXPECT_EQ(quiz()->PreviousAnswerLbl->text(), u"The correct answer was : Cardiff"_s);
    EXPECT_EQ(quiz()->TextLbl->text(), u"Which city is the capital of France?"_s);
}

TEST_F(QuizWindow, KeyboardAloneAnswersAndEnterDoesNotPressNext) {
    run(capitals());
    TStudentsForm* w = quiz();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->Answer1RBtn->setFocus();
    QTest::keyClick(w->Answer1RBtn, Qt::Key_Down);
    ASSERT_TRUE(w->Answer2RBtn->hasFocus());
    QTest::keyClick(w->Answer2RBtn, Qt::Key_Up);
    QTest::keyClick(w->Answer1RBtn, Qt::Key_Space);
    EXPECT_TRUE(w->Answer1RBtn->isChecked());
    w->NextBtn->setFocus();
    QTest::keyClick(w->NextBtn, Qt::Key_Return);
    QTest::keyClick(w->NextBtn, Qt::Key_Enter);
    EXPECT_EQ(QuizState.QuestionNumber, 1);
    QTest::keyClick(w->NextBtn, Qt::Key_Space);
    EXPECT_EQ(QuizState.QuestionNumber, 2);
    EXPECT_EQ(QuizState.Score, 1);
}

TEST_F(QuizWindow, LastAnswerStopsTheCountdownAndHandsOverAfterThePause) {
    run(capitals());
    tick(5);
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    }
    EXPECT_EQ(QuizState.QuestionNumber, 3);
    EXPECT_FALSE(quiz()->Counter->Enabled());
    EXPECT_FALSE(quiz()->NextBtn->isEnabled());
    EXPECT_TRUE(quiz()->PauseTimer->Enabled());
    EXPECT_EQ(quiz()->CountDownLbl->text(), u"30"_s);
    EXPECT_EQ(countDownColour(), QColor(0, 0, 255));
    EXPECT_TRUE(quiz()->isVisible());
    quiz()->PauseTimerTimer();
    EXPECT_TRUE(QuizState.OutputForm->isVisible());
    EXPECT_FALSE(quiz()->isVisible());
    EXPECT_FALSE(quiz()->PauseTimer->Enabled());
    EXPECT_FALSE(setup()->isVisible());
}

TEST_F(QuizWindow, AnswerChosenDuringThePauseIsTakenForTheFirstQuestionOfTheNextRun) {
    run(capitals());
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    }
    ASSERT_TRUE(quiz()->PauseTimer->Enabled());
    // Answer 1 of the last question is "Lyon"; of the first, "Edinburgh", the right one.
    QTest::mouseClick(quiz()->Answer1RBtn, Qt::LeftButton);
    quiz()->PauseTimerTimer();
    QuizState.OutputForm->hide();
    QuizState.QuestionNumber = 0;
    QuizState.Score = 0;
    quiz()->show();
    EXPECT_TRUE(quiz()->Answer1RBtn->isChecked());
    EXPECT_EQ(quiz()->TextLbl->text(), u"Which city is the capital of Scotland?"_s);
    QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    EXPECT_EQ(QuizState.Score, 1);
    EXPECT_EQ(quiz()->PreviousAnswerLbl->text(), u"Well Done!!"_s);
}

TEST_F(QuizWindow, CountOfZeroOrLessPutsOneQuestion) {
    for (int count : {0, -2}) {
        SCOPED_TRACE(count);
        run(write(u"few.qqq"_s, PaperText("Few", count, kCapitals)));
        EXPECT_EQ(QuizState.QuestionNumber, 1);
        QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
        EXPECT_EQ(QuizState.QuestionNumber, 1);
        EXPECT_FALSE(quiz()->NextBtn->isEnabled());
        EXPECT_TRUE(quiz()->PauseTimer->Enabled());
        stop();
        QuizState = QuizStateRecord{};
    }
}

TEST_F(QuizWindow, MissingSectionsRepeatTheLastQuestion) {
    run(write(u"short.qqq"_s, PaperText("Short", 4, {kCapitals[0], kCapitals[1]})));
    QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    EXPECT_EQ(QuizState.QuestionNumber, 3);
    EXPECT_EQ(QuizState.SectionName, "Q3");
    EXPECT_EQ(quiz()->TextLbl->text(), u"Which city is the capital of Wales?"_s);
    quiz()->Answer1RBtn->setChecked(true);
    QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    EXPECT_EQ(QuizState.Score, 1);
    QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    EXPECT_FALSE(quiz()->NextBtn->isEnabled());
}

TEST_F(QuizWindow, MissingKeysCarryTextsOverFromThePaperBefore) {
    run(capitals());
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    }
    quiz()->PauseTimerTimer();
    // Back to the setup window, then a paper whose first question lacks keys.
    QuizState.OutputForm->hide();
    setup()->show();
    run(write(u"gaps.qqq"_s,
              "[Main]\r\nTopic=Gaps\r\nQuestions=1\r\n[q1]\r\nquestion=New?\r\nANSWER1=One\r\n"));
    EXPECT_EQ(quiz()->TextLbl->text(), u"New?"_s);
    EXPECT_EQ(quiz()->Answer1RBtn->text(), u"One"_s);
    EXPECT_EQ(quiz()->Answer2RBtn->text(), u"Paris"_s);
    EXPECT_EQ(quiz()->Answer4RBtn->text(), u"Lille"_s);
    EXPECT_EQ(QuizState.CurrentQuestion.Correct.str(), "Paris");
    EXPECT_EQ(quiz()->windowTitle(), u"Vezu - Gaps"_s);
}

TEST_F(QuizWindow, LongTextsAreCutAndTheCaptionKeepsThirtyCharacters) {
    const std::string topic(30, 'T');
    const std::string sentence = "Water evaporates from the sea, condenses, and falls as rain";
    ASSERT_EQ(sentence.size(), 59u);
    const PaperQuestion q{
        std::string(200, 'q'), {std::string(80, 'a'), sentence, "c", "d"}, std::string(80, 'a')};
    run(write(u"long.qqq"_s, PaperText(topic + "extra", 1, {q})));
    EXPECT_EQ(quiz()->windowTitle().size(), 37);
    // Too wide to show whole: cut with an ellipsis, whole in the tool tip.
    EXPECT_EQ(quiz()->TextLbl->toolTip(), QString(149, u'q'));
    EXPECT_TRUE(quiz()->TextLbl->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(quiz()->Answer1RBtn->toolTip(), QString(59, u'a'));
    EXPECT_TRUE(quiz()->Answer1RBtn->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(quiz()->Answer2RBtn->text(), QString::fromStdString(sentence));
    EXPECT_TRUE(quiz()->Answer2RBtn->toolTip().isEmpty());
    // The beginning of a question that overflows its label stays in view.
    EXPECT_EQ(quiz()->TextLbl->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // An answer of ordinary words at the limit is not cut at the right.
    EXPECT_LE(quiz()->Answer2RBtn->sizeHint().width(), quiz()->Answer2RBtn->width());
    EXPECT_LE(quiz()->Answer2RBtn->geometry().right(), quiz()->width());
    quiz()->Answer1RBtn->setChecked(true);
    QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    EXPECT_EQ(QuizState.Score, 1);
}

TEST_F(QuizWindow, PaperRemovedAfterSelectionGivesTheTextsHeldBefore) {
    const QString paper = capitals();
    start();
    setup()->FileList->setFileName(paper);
    ASSERT_TRUE(QFile::remove(paper));
    setup()->BeginQuiz();
    ASSERT_TRUE(quiz()->isVisible());
    EXPECT_EQ(quiz()->TextLbl->text(), u""_s);
    EXPECT_EQ(quiz()->windowTitle(), u"Vezu - Capitals"_s);
    EXPECT_TRUE(MessageBox::recorded().empty());
}

// Start does not read the paper again: the topic and the count stay those of the selection,
// the questions are those of the file as it now is.
TEST_F(QuizWindow, PaperRewrittenAfterSelectionIsAskedAsItNowIs) {
    const QString paper = capitals();
    start();
    setup()->FileList->setFileName(paper);
    write(u"capitals.qqq"_s, PaperText("Rewritten", 1, {kCapitals[2], kCapitals[0]}));
    setup()->BeginQuiz();
    ASSERT_TRUE(quiz()->isVisible());
    EXPECT_EQ(quiz()->windowTitle(), u"Vezu - Capitals"_s);
    EXPECT_EQ(quiz()->TextLbl->text(), u"Which city is the capital of France?"_s);
    EXPECT_EQ(QuizState.QuestionCount, 3);
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    }
    EXPECT_EQ(QuizState.QuestionNumber, 3);
    EXPECT_FALSE(quiz()->NextBtn->isEnabled());
}

TEST_F(QuizWindow, ClosingTheQuizWindowDoesNotWriteTheSettings) {
    run(capitals());
    quiz()->close();
    EXPECT_FALSE(QFileInfo::exists(folder.file(u"bin/settings.dat"_s)));
}

}  // namespace

namespace {

struct AnswerKeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int answer;
};

// Keys 1 to 4 (either row) and A to D choose an answer wherever the focus is, and only Next
// answers: Enter after a key changes nothing.
TEST_F(QuizWindow, NumberAndLetterKeysChooseAnAnswer) {
    const AnswerKeyCase cases[] = {
        {Qt::Key_1, Qt::NoModifier, 1},     {Qt::Key_2, Qt::NoModifier, 2},
        {Qt::Key_3, Qt::NoModifier, 3},     {Qt::Key_4, Qt::NoModifier, 4},
        {Qt::Key_A, Qt::NoModifier, 1},     {Qt::Key_B, Qt::NoModifier, 2},
        {Qt::Key_C, Qt::NoModifier, 3},     {Qt::Key_D, Qt::NoModifier, 4},
        {Qt::Key_3, Qt::KeypadModifier, 3}, {Qt::Key_1, Qt::KeypadModifier, 1},
    };
    run(capitals());
    TStudentsForm* w = quiz();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    for (const AnswerKeyCase& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        for (QWidget* focus :
             {static_cast<QWidget*>(w->NextBtn), static_cast<QWidget*>(w->Answer4RBtn)}) {
            focus->setFocus();
            QTest::keyClick(focus, c.key, c.modifiers);
            for (int k = 1; k <= 4; ++k) {
                EXPECT_EQ(w->answerButton(k)->isChecked(), k == c.answer);
            }
            EXPECT_TRUE(w->answerButton(c.answer)->hasFocus());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(QuizState.QuestionNumber, 1);
        }
    }
    // Question 1's answer 1 is the right one; the key's choice is what Next takes.
    QTest::keyClick(w, Qt::Key_1);
    QTest::mouseClick(w->NextBtn, Qt::LeftButton);
    QTest::keyClick(w, Qt::Key_B);
    QTest::mouseClick(w->NextBtn, Qt::LeftButton);
    EXPECT_EQ(QuizState.Score, 1);
    EXPECT_EQ(QuizState.QuestionNumber, 3);
}

// Shuffled, each run puts every question once and shows every answer once, scores by the
// answer's text, and draws a new order for every run.
TEST_F(QuizWindow, ShuffledRunsPutEveryQuestionOnceInOrdersOfTheirOwn) {
    std::vector<PaperQuestion> questions;
    for (int i = 1; i <= 8; ++i) {
        const std::string n = std::to_string(i);
        questions.push_back({"Question " + n,
                             {"right " + n, "wrong a" + n, "wrong b" + n, "wrong c" + n},
                             "right " + n});
    }
    const QString paper = write(u"eight.qqq"_s, PaperText("Eight", 8, questions));
    start();
    setup()->ShuffleQuestions->trigger();
    ASSERT_TRUE(QuizSettings.ShuffleOn);
    std::set<std::vector<std::string>> orders;
    for (int attempt = 0; attempt < 6; ++attempt) {
        SCOPED_TRACE(attempt);
        if (attempt > 0) {
            QuizState.OutputForm->ResetBtn->click();
        } else {
            run(paper);
        }
        std::vector<std::string> asked;
        std::set<QString> firstAnswers;
        for (int q = 0; q < 8; ++q) {
            asked.push_back(QuizState.SectionName);
            firstAnswers.insert(quiz()->Answer1RBtn->text());
            std::set<QString> shown;
            for (int k = 1; k <= 4; ++k) {
                shown.insert(quiz()->answerButton(k)->text());
            }
            const QString number = quiz()->TextLbl->text().mid(9);
            EXPECT_EQ(shown, (std::set<QString>{u"right "_s + number, u"wrong a"_s + number,
                                                u"wrong b"_s + number, u"wrong c"_s + number}));
            for (int k = 1; k <= 4; ++k) {
                if (quiz()->answerButton(k)->text().startsWith(u"right"_s)) {
                    quiz()->answerButton(k)->click();
                }
            }
            quiz()->NextBtn->click();
        }
        EXPECT_EQ(QuizState.Score, 8);
        EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), 8u);
        // The right answer is not always on the first button.
        EXPECT_GT(firstAnswers.size(), 1u);
        orders.insert(asked);
        quiz()->PauseTimerTimer();
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(QuizWindow, UnshuffledRunsKeepThePapersOrder) {
    run(capitals());
    for (const char* section : {"Q1", "Q2", "Q3"}) {
        EXPECT_EQ(QuizState.SectionName, section);
        EXPECT_EQ(quiz()->Answer1RBtn->text(),
                  QString::fromStdString(kCapitals[std::size_t(section[1] - '1')].answers[0]));
        quiz()->NextBtn->click();
    }
}

// F11 fills the screen with the window's content grown by one factor, and brings it back
// as it was; twice over.
TEST_F(QuizWindow, F11ShowsTheQuizFullScreenAndBack) {
    run(capitals());
    TStudentsForm* w = quiz();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const QRect question = w->TextLbl->geometry();
    const int questionType = w->TextLbl->font().pixelSize();
    const QSize size = w->size();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QTest::keyClick(w, Qt::Key_F11);
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->isFullScreen(); }));
        const QSize screen = w->screen()->geometry().size();
        ASSERT_TRUE(QTest::qWaitFor([w, screen] { return w->size() == screen; }));
        const double factor = std::min(double(screen.width()) / size.width(),
                                       double(screen.height()) / size.height());
        EXPECT_NEAR(w->TextLbl->width(), question.width() * factor, 2);
        EXPECT_NEAR(w->TextLbl->font().pixelSize(), questionType * factor, 1);
        EXPECT_TRUE(w->rect().contains(w->PreviousAnswerGbox->geometry()));
        QTest::keyClick(w, Qt::Key_F11);
        ASSERT_TRUE(QTest::qWaitFor([w] { return !w->isFullScreen(); }));
        EXPECT_EQ(w->size(), size);
        EXPECT_EQ(w->TextLbl->geometry(), question);
        EXPECT_EQ(w->TextLbl->font().pixelSize(), questionType);
    }
    // The quiz goes on as before.
    QTest::keyClick(w, Qt::Key_1);
    w->NextBtn->click();
    EXPECT_EQ(QuizState.Score, 1);
}

// The longest question of words shows whole on four lines, with nothing below it covered;
// a question of wide letters that needs more shows its start with an ellipsis and is whole
// in the tool tip.
TEST_F(QuizWindow, TheLongestQuestionShowsWholeOnFourLines) {
    const std::string longest =
        "Which of the following scientists first proposed that the Earth travels around the "
        "Sun, in a book published in the year he died, fifteen forty-three?";
    ASSERT_EQ(longest.size(), 149u);
    std::string wide;
    while (wide.size() < 149) {
        wide += "MWMWMWM ";
    }
    wide.resize(149);
    run(write(u"long.qqq"_s,
              PaperText("Long", 2,
                        {{longest, {"Copernicus", "Galileo", "Kepler", "Brahe"}, "a"},
                         {wide, {"a", "b", "c", "d"}, "a"}})));
    TStudentsForm* w = quiz();
    EXPECT_EQ(w->TextLbl->text(), QString::fromStdString(longest));
    EXPECT_TRUE(w->TextLbl->toolTip().isEmpty());
    EXPECT_LE(w->TextLbl->heightForWidth(w->TextLbl->width()), w->TextLbl->height());
    EXPECT_GE(w->TextLbl->heightForWidth(w->TextLbl->width()),
              4 * w->TextLbl->fontMetrics().lineSpacing());
    EXPECT_LT(w->TextLbl->geometry().bottom(), w->Answer1RBtn->y());
    EXPECT_LT(w->Answer4RBtn->geometry().bottom(), w->CountDownLbl->y());
    EXPECT_LT(w->NextBtn->geometry().bottom(), w->PreviousAnswerGbox->y());
    EXPECT_EQ(w->PreviousAnswerGbox->geometry().bottom(), w->height() - 1);
    w->NextBtn->click();
    EXPECT_EQ(w->TextLbl->toolTip(), QString::fromStdString(wide));
    EXPECT_TRUE(w->TextLbl->text().endsWith(QChar(0x2026)));
    EXPECT_LE(w->TextLbl->heightForWidth(w->TextLbl->width()), w->TextLbl->height());
    EXPECT_TRUE(QString::fromStdString(wide).startsWith(w->TextLbl->text().chopped(1)));
    EXPECT_EQ(w->TextLbl->accessibleName(), QString::fromStdString(wide));
}

}  // namespace
