// The result window on the real widgets, with the setup and quiz windows built as start-up
// builds them and a recording sound backend.
#include "MediaFixture.h"
#include "quiz/Output.h"
#include "quiz/QuizState.h"
#include "quiz/Students.h"
#include "quiz/TeachersForm.h"
#include "quiz/Contrast.h"
#include "quiz/FittedText.h"
#include "quiz/Review.h"

#include "widgets/TFileListBox.h"
#include "widgets/TSpinEdit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Played = std::vector<QString>;

const std::vector<PaperQuestion> kColours = {
    {"What colour is the sky?", {"Blue", "Green", "Red", "Pink"}, "Blue"},
    {"What colour is grass?", {"Purple", "Green", "Grey", "Black"}, "Green"},
};
const std::vector<PaperQuestion> kShapes = {
    {"How many sides has a square?", {"3", "4", "5", "6"}, "4"},
};

class ResultWindow : public MediaFixture {
protected:
    TOutputForm* result() const { return QuizState.OutputForm; }

    void showResult(int score, int count) {
        if (QuizState.TeachersForm == nullptr) {
            start();
        }
        QuizState.Score = score;
        QuizState.QuestionCount = count;
        recorder->clear();
        result()->hide();
        result()->show();
    }

    // Runs a paper through the quiz window to the result window, answering every question
    // with the first answer.
    void runToResult(const QString& paper, int limit) {
        runQuiz(paper, limit);
        ASSERT_FALSE(HasFatalFailure());
        while (quiz()->NextBtn->isEnabled()) {
            quiz()->Answer1RBtn->setChecked(true);
            QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
        }
        quiz()->PauseTimerTimer();
        ASSERT_TRUE(result()->isVisible());
        ASSERT_FALSE(quiz()->isVisible());
    }

    QColor countDownColour() const {
        return quiz()->CountDownLbl->palette().color(QPalette::WindowText);
    }
};

TEST_F(ResultWindow, LabelsHaveTheirCaptionsFontsSizesAndColours) {
    start();
    TOutputForm* w = result();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), u"Vezu"_s);
    EXPECT_EQ(w->objectName(), u"OutputForm"_s);
    const struct {
        const char* name;
        const char* caption;
    } labels[] = {{"YouScoredtextLbl", "You Scored:"},
                  {"ScoreLbl", "10"},
                  {"OutOftextLbl", "out of"},
                  {"NoOfQuestionsLbl", "10"},
                  {"YouGottextLbl", "You Got:"},
                  {"PercentageLbl", "100%"},
                  {"MessageLbl", "Read The Book Again!"}};
    for (const auto& label : labels) {
        SCOPED_TRACE(label.name);
        auto* found = w->findChild<QLabel*>(QString::fromUtf8(label.name));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text(), QString::fromUtf8(label.caption));
    }
    for (const char* name : {"YouScoredtextLbl", "ScoreLbl"}) {
        SCOPED_TRACE(name);
        const QFont font = w->findChild<QLabel*>(QString::fromUtf8(name))->font();
        EXPECT_EQ(font.family(), u"Tahoma"_s);
        EXPECT_EQ(font.pixelSize(), 24);
    }
    QLabel* message = w->MessageLbl;
    EXPECT_EQ(message->size(), QSize(297, 30));
    EXPECT_EQ(message->alignment(), Qt::AlignCenter);
    EXPECT_EQ(message->font().family(), u"Comic Sans MS"_s);
    EXPECT_EQ(message->font().pixelSize(), 21);
    EXPECT_TRUE(message->font().bold());
    // The colour the text is drawn in, whatever role it is drawn with.
    // Red in the shade that reads on the message's ground, which is the classic system
    // window colour, white, set with the window's own text colours; not the window's beige.
    EXPECT_EQ(message->palette().color(message->foregroundRole()),
              Contrast::readableOn(QColor(255, 0, 0), Qt::white));
    EXPECT_EQ(message->backgroundRole(), QPalette::Base);
    EXPECT_EQ(message->palette().color(message->backgroundRole()), QColor(Qt::white));
    EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_NE(message->palette().color(message->backgroundRole()), QColor(236, 233, 216));
    EXPECT_TRUE(message->autoFillBackground());
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(236, 233, 216));

    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {{"ResetBtn", "Reset"}, {"ExitBtn", "Exit"}, {"NewBtn", "New Vezu"}};
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.name);
        auto* found = w->findChild<QPushButton*>(QString::fromUtf8(button.name));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text(), QString::fromUtf8(button.caption));
    }
    EXPECT_EQ(w->ResetBtn->nextInFocusChain(), w->ExitBtn);
    EXPECT_EQ(w->ExitBtn->nextInFocusChain(), w->NewBtn);
    EXPECT_LT(w->ResetBtn->x(), w->NewBtn->x());
    EXPECT_LT(w->NewBtn->x(), w->ExitBtn->x());

    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

struct ResultCase {
    int score;
    int count;
    const char* shown;
    ScoreBand band;
    const char* message;
    const char* sound;  // empty: none
};

TEST_F(ResultWindow, ScorePercentageAndBandOfEveryResult) {
    const ResultCase cases[] = {
        {9, 10, "90%", ScoreBand::Brilliant, "Brilliant!", "CLAP"},
        {3, 4, "75%", ScoreBand::Good, "Good!", ""},
        {11, 20, "55%", ScoreBand::Fair, "Fair!", ""},
        {2, 5, "40%", ScoreBand::NotBad, "Not too bad!", ""},
        {0, 5, "0%", ScoreBand::TryAgain, "Read the book again", "READ"},
        {5, 5, "100%", ScoreBand::Brilliant, "Brilliant!", "CLAP"},
        {179, 200, "90%", ScoreBand::Good, "Good!", ""},
        {1, 8, "13%", ScoreBand::TryAgain, "Read the book again", "READ"},
        {5, 8, "63%", ScoreBand::Fair, "Fair!", ""},
        {2, 3, "67%", ScoreBand::Fair, "Fair!", ""},
        {29, 200, "15%", ScoreBand::TryAgain, "Read the book again", "READ"},
        {81, 90, "90%", ScoreBand::Brilliant, "Brilliant!", "CLAP"},
        {1, -3, "-33%", ScoreBand::TryAgain, "Read the book again", "READ"},
        {1, -1, "-100%", ScoreBand::TryAgain, "Read the book again", "READ"},
        {0, -5, "0%", ScoreBand::TryAgain, "Read the book again", "READ"},
        {1, INT_MIN, "0%", ScoreBand::TryAgain, "Read the book again", "READ"},
        {0, 0, "0%", ScoreBand::TryAgain, "Read the book again", "READ"},
        {1, 0, "0%", ScoreBand::TryAgain, "Read the book again", "READ"},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + " of " + std::to_string(c.count));
        showResult(c.score, c.count);
        EXPECT_TRUE(std::isfinite(QuizState.Percentage));
        EXPECT_EQ(ScoreBandOf(QuizState.Percentage), c.band);
        EXPECT_EQ(result()->ScoreLbl->text(), QString::number(c.score));
        // A count too long for its label is cut, and whole in the tool tip.
        const QString count = QString::number(c.count);
        EXPECT_EQ(FittedText::wholeText(result()->NoOfQuestionsLbl), count);
        if (result()->NoOfQuestionsLbl->text() != count) {
            EXPECT_TRUE(result()->NoOfQuestionsLbl->text().endsWith(QChar(0x2026)));
            EXPECT_GT(result()->NoOfQuestionsLbl->fontMetrics().horizontalAdvance(count),
                      result()->NoOfQuestionsLbl->width());
        }
        EXPECT_EQ(result()->PercentageLbl->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(result()->MessageLbl->text(), QString::fromUtf8(c.message));
        EXPECT_EQ(recorder->played(),
                  c.sound[0] ? Played{u"built-in "_s + QLatin1StringView(c.sound)} : Played{});
    }
}

TEST_F(ResultWindow, BandsAreTestedFromTheTopOnTheUnroundedValue) {
    const struct {
        double percentage;
        ScoreBand band;
    } cases[] = {
        {100, ScoreBand::Brilliant}, {90, ScoreBand::Brilliant}, {89.999, ScoreBand::Good},
        {75, ScoreBand::Good},       {74.9999, ScoreBand::Fair}, {55, ScoreBand::Fair},
        {54.99, ScoreBand::NotBad},  {40, ScoreBand::NotBad},    {39.99, ScoreBand::TryAgain},
        {0, ScoreBand::TryAgain},    {-50, ScoreBand::TryAgain}, {1e9, ScoreBand::Brilliant}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percentage);
        EXPECT_EQ(ScoreBandOf(c.percentage), c.band);
    }
}

TEST_F(ResultWindow, PercentageRoundsHalvesAwayFromZero) {
    const struct {
        double percentage;
        const char* shown;
    } cases[] = {{62.5, "63%"},
                 {12.5, "13%"},
                 {0.5, "1%"},
                 {-0.5, "-1%"},
                 {-62.5, "-63%"},
                 {99.5, "100%"},
                 {66.66666, "67%"},
                 {0.49999, "0%"},
                 {-0.0, "0%"},
                 {-0.4, "0%"},
                 {1e-300, "0%"},
                 {100, "100%"},
                 {1234567, "1234567%"},
                 {29.0 / 200 * 100, "15%"},
                 {179.0 / 200 * 100, "90%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percentage);
        EXPECT_EQ(PercentageText(c.percentage), QString::fromUtf8(c.shown));
    }
}

TEST_F(ResultWindow, EveryShowingStartsAfresh) {
    showResult(5, 5);
    EXPECT_EQ(result()->PercentageLbl->text(), u"100%"_s);
    showResult(1, 4);
    EXPECT_EQ(result()->ScoreLbl->text(), u"1"_s);
    EXPECT_EQ(result()->PercentageLbl->text(), u"25%"_s);
    EXPECT_EQ(result()->MessageLbl->text(), u"Read the book again"_s);
    EXPECT_EQ(recorder->played(), Played{u"built-in READ"_s});
}

TEST_F(ResultWindow, CustomMessageAndSoundAtShow) {
    write(u"Messages.dat"_s, "abcdefghijklmnopqrstuvwxyz1234\r\nb\r\nc\r\nd\r\ne\r\n");
    writeSounds({"Brilliant.wav", "Good.wav", "Fair.wav", "NotBad.wav", "TryAgain.wav"});
    start();
    QuizSettings.CustomTextOn = true;
    QuizSettings.CustomSoundsOn = true;
    showResult(19, 20);
    EXPECT_EQ(result()->MessageLbl->text(), u"abcdefghijklmnopqrstuvw"_s);
    EXPECT_EQ(recorder->played(), Played{soundFile("Brilliant.wav")});
}

TEST_F(ResultWindow, AQuizRunEndsInTheResultWithEverySound) {
    const QString paper = write(u"colours.qqq"_s, PaperText("Colours", 2, kColours));
    start();
    recorder->clear();
    runToResult(paper, 30);
    EXPECT_EQ(result()->ScoreLbl->text(), u"1"_s);
    EXPECT_EQ(result()->NoOfQuestionsLbl->text(), u"2"_s);
    EXPECT_EQ(result()->PercentageLbl->text(), u"50%"_s);
    EXPECT_EQ(result()->MessageLbl->text(), u"Not too bad!"_s);
    EXPECT_EQ(recorder->played(), (Played{u"built-in CORRECT"_s, u"built-in WRONG"_s}));
}

TEST_F(ResultWindow, ResetRunsTheSamePaperFromQuestionOne) {
    const QString paper = write(u"colours.qqq"_s, PaperText("Colours", 2, kColours));
    runToResult(paper, 30);
    // Let the countdown turn red, then change the time limit behind the result window.
    for (int i = 0; i < 25; ++i) {
        quiz()->CounterTimer();
    }
    ASSERT_EQ(countDownColour(), readableRed(quiz()->CountDownLbl));
    setup()->TimeSelect->setValue(20);

    QTest::mouseClick(result()->ResetBtn, Qt::LeftButton);
    EXPECT_FALSE(result()->isVisible());
    EXPECT_FALSE(setup()->isVisible());
    ASSERT_TRUE(quiz()->isVisible());
    EXPECT_EQ(QuizState.Score, 0);
    EXPECT_EQ(QuizState.QuestionNumber, 1);
    EXPECT_EQ(QuizState.SecondsLeft, 20);
    EXPECT_EQ(quiz()->ScoreLbl->text(), u"0"_s);
    EXPECT_EQ(quiz()->CountDownLbl->text(), u"20"_s);
    EXPECT_EQ(countDownColour(), QColor(0, 0, 255));
    EXPECT_EQ(quiz()->TextLbl->text(), u"What colour is the sky?"_s);
}

TEST_F(ResultWindow, NewVezuReturnsToTheSetupWindowForAnotherPaper) {
    const QString colours = write(u"colours.qqq"_s, PaperText("Colours", 2, kColours));
    const QString shapes = write(u"shapes.qqq"_s, PaperText("Shapes", 1, kShapes));
    runToResult(colours, 30);
    setup()->TimeSelect->setValue(25);

    QTest::mouseClick(result()->NewBtn, Qt::LeftButton);
    EXPECT_FALSE(result()->isVisible());
    EXPECT_FALSE(quiz()->isVisible());
    ASSERT_TRUE(setup()->isVisible());
    EXPECT_EQ(QuizState.Score, 0);
    EXPECT_EQ(QuizState.QuestionNumber, 0);
    EXPECT_EQ(quiz()->ScoreLbl->text(), u"0"_s);
    EXPECT_EQ(quiz()->CountDownLbl->text(), u"25"_s);
    EXPECT_EQ(countDownColour(), QColor(0, 0, 255));

    setup()->FileList->setFileName(shapes);
    QTest::mouseClick(setup()->StartBtn, Qt::LeftButton);
    ASSERT_TRUE(quiz()->isVisible());
    EXPECT_EQ(quiz()->TextLbl->text(), u"How many sides has a square?"_s);
    EXPECT_EQ(QuizState.Score, 0);
}

TEST_F(ResultWindow, ExitAndTheCloseBoxWriteTheSettings) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Exit");
        start();
        setup()->UseCustomSoundsClick();
        setup()->TimeSelect->setValue(closeBox ? 22 : 17);
        showResult(3, 4);
        ASSERT_TRUE(settingsFile().isEmpty());
        if (closeBox) {
            result()->close();
        } else {
            QTest::mouseClick(result()->ExitBtn, Qt::LeftButton);
        }
        EXPECT_EQ(settingsFile(), closeBox ? "N\r\nY\r\n22\r\n" : "N\r\nY\r\n17\r\n");
        stop();
        QFile::remove(binPath() + u"/settings.dat"_s);
        QuizSettings = QuizSettingsRecord{};
    }
}

}  // namespace

namespace {

// Review lists every question of the run in the order put, with the answer chosen (or
// none) and the right one, and shows the run that just ended after a Reset.
TEST_F(ResultWindow, ReviewListsEachQuestionWithTheChosenAndTheRightAnswer) {
    const QString paper = write(
        u"three.qqq"_s, PaperText("Three", 3,
                                  {{"One?", {"a1", "b1", "c1", "d1"}, "a1"},
                                   {"Two?", {"a2", "b2", "c2", "d2"}, "c2"},
                                   {"A question long enough to need more room than its column "
                                    "gives it at the review box's first size, so it wraps",
                                    {"a3", "b3", "c3", "d3"},
                                    "d3"}}));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 0) {
            runToResult(paper, 30);
        } else {
            result()->ReviewBox->close();
            QTest::mouseClick(result()->ResetBtn, Qt::LeftButton);
            // This time: the second answer, then nothing, then the fourth.
            quiz()->Answer2RBtn->click();
            quiz()->NextBtn->click();
            quiz()->NextBtn->click();
            quiz()->Answer4RBtn->click();
            quiz()->NextBtn->click();
            quiz()->PauseTimerTimer();
        }
        auto* review = result()->findChild<QPushButton*>(u"ReviewBtn"_s);
        ASSERT_NE(review, nullptr);
        EXPECT_EQ(review->text(), u"Review"_s);
        QTest::mouseClick(review, Qt::LeftButton);
        ASSERT_NE(result()->ReviewBox, nullptr);
        EXPECT_TRUE(result()->ReviewBox->isVisible());
        auto* list = result()->ReviewBox->findChild<QTreeWidget*>(u"ReviewList"_s);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->topLevelItemCount(), 3);
        const QStringList expected[2][3] = {
            {{u"1"_s, u"One?"_s, u"a1"_s, u"a1"_s, u"Right"_s},
             {u"2"_s, u"Two?"_s, u"a2"_s, u"c2"_s, u"Wrong"_s},
             {u"3"_s, list->topLevelItem(2)->text(1), u"a3"_s, u"d3"_s, u"Wrong"_s}},
            {{u"1"_s, u"One?"_s, u"b1"_s, u"a1"_s, u"Wrong"_s},
             {u"2"_s, u"Two?"_s, u"(no answer)"_s, u"c2"_s, u"Wrong"_s},
             {u"3"_s, list->topLevelItem(2)->text(1), u"d3"_s, u"d3"_s, u"Right"_s}}};
        for (int row = 0; row < 3; ++row) {
            QStringList shown;
            for (int column = 0; column < 5; ++column) {
                shown << list->topLevelItem(row)->text(column);
            }
            EXPECT_EQ(shown, expected[round][row]);
        }
        EXPECT_TRUE(list->topLevelItem(2)->text(1).endsWith(u"so it wraps"_s));
        EXPECT_EQ(list->topLevelItem(2)->toolTip(1), list->topLevelItem(2)->text(1));
    }
    // The box closes with OK and the result window's buttons work on.
    QTest::mouseClick(result()->ReviewBox->OKButton, Qt::LeftButton);
    EXPECT_FALSE(result()->ReviewBox->isVisible());
    EXPECT_EQ(result()->NewBtn->nextInFocusChain(), result()->ReviewBtn);
}

TEST_F(ResultWindow, F11ShowsTheResultFullScreenAndBack) {
    showResult(3, 4);
    TOutputForm* w = result();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const QRect message = w->MessageLbl->geometry();
    const QSize size = w->size();
    const QPoint place = w->pos();
    QTest::keyClick(w, Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->isFullScreen(); }));
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->size() == w->screen()->geometry().size(); }));
    EXPECT_GT(w->MessageLbl->width(), message.width());
    EXPECT_GT(w->MessageLbl->font().pixelSize(), 21);
    EXPECT_TRUE(w->rect().contains(w->ExitBtn->geometry()));
    QTest::keyClick(w, Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->isFullScreen(); }));
    EXPECT_EQ(w->size(), size);
    EXPECT_TRUE(QTest::qWaitFor([w, place] { return w->pos() == place; }, 1000))
        << w->pos().x() << "," << w->pos().y() << " " << place.x() << "," << place.y();
    // The review opens over the window, on the screen.
    w->ReviewBtn->click();
    ASSERT_NE(w->ReviewBox, nullptr);
    EXPECT_TRUE(w->screen()->availableGeometry().contains(w->ReviewBox->frameGeometry()));
    EXPECT_TRUE(w->ReviewBox->frameGeometry().contains(w->frameGeometry().center()));
    w->ReviewBox->close();
    EXPECT_EQ(w->MessageLbl->geometry(), message);
    EXPECT_EQ(w->MessageLbl->size(), QSize(297, 30));
    EXPECT_EQ(w->MessageLbl->font().pixelSize(), 21);
}

}  // namespace
