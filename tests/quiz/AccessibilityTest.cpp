// What a screen reader says for each control of the quiz program's windows, read through
// Qt's accessibility interfaces (the ones the AT-SPI bridge serves).
#include "MediaFixture.h"

#include "quiz/About.h"
#include "quiz/Output.h"
#include "quiz/QuizState.h"
#include "quiz/Students.h"
#include "quiz/TeachersForm.h"

#include "widgets/TDirectoryListBox.h"
#include "widgets/TDriveComboBox.h"
#include "widgets/TFileListBox.h"
#include "widgets/TSpinEdit.h"

#include "Accessibility.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const std::vector<PaperQuestion> kCapitals = {
    {"Which city is the capital of Scotland?",
     {"Edinburgh", "London", "Dublin", "Belfast"},
     "Edinburgh"},
    {"Which of these holds nothing?", {"", "Fish & Chips", "", "Tea"}, "Tea"},
};

class QuizAccessibility : public MediaFixture {
protected:
    QString paper() const { return write(u"capitals.qqq"_s, PaperText("Capitals", 2, kCapitals)); }
};

TEST_F(QuizAccessibility, EveryControlOfTheSetupWindowHasAName) {
    start({paper()});
    EXPECT_EQ(Accessibility::unnamedControls(setup()), std::vector<std::string>());
    EXPECT_EQ(Accessibility::name(setup()->TimeSelect), setup()->TimeLbl->text());
    EXPECT_EQ(Accessibility::name(setup()->StartBtn), u"Start"_s);
    EXPECT_EQ(Accessibility::name(setup()->DirectoryList), u"Folders"_s);
    EXPECT_EQ(Accessibility::name(setup()->FileList), u"Question papers"_s);
    QAccessibleInterface* drives = QAccessible::queryAccessibleInterface(setup()->DriveList);
    ASSERT_NE(drives, nullptr);
    EXPECT_EQ(drives->text(QAccessible::Description), u"Drives"_s);
}

TEST_F(QuizAccessibility, EveryControlOfTheQuizWindowHasANameAlsoForAnEmptyAnswer) {
    runQuiz(paper(), 20);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(Accessibility::unnamedControls(quiz()), std::vector<std::string>());
        EXPECT_EQ(Accessibility::name(quiz()->NextBtn), u"Next"_s);
        QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    }
    // Question 2: an empty answer is still a button a student can reach.
    EXPECT_EQ(Accessibility::name(quiz()->Answer1RBtn), u"Answer 1"_s);
    EXPECT_EQ(Accessibility::name(quiz()->Answer2RBtn), u"Fish & Chips"_s);
    EXPECT_EQ(Accessibility::name(quiz()->Answer3RBtn), u"Answer 3"_s);
    EXPECT_EQ(Accessibility::name(quiz()->Answer4RBtn), u"Tea"_s);
}

TEST_F(QuizAccessibility, AnAnswerButtonSaysTheAnswerOfTheQuestionOnScreen) {
    runQuiz(paper(), 20);
    EXPECT_EQ(Accessibility::name(quiz()->Answer1RBtn), u"Edinburgh"_s);
    QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    EXPECT_EQ(Accessibility::name(quiz()->Answer1RBtn), u"Answer 1"_s);
    QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    quiz()->PauseTimerTimer();
    // Reset puts question 1 again, whose first answer is no longer empty.
    QTest::mouseClick(QuizState.OutputForm->ResetBtn, Qt::LeftButton);
    EXPECT_EQ(Accessibility::name(quiz()->Answer1RBtn), u"Edinburgh"_s);
}

TEST_F(QuizAccessibility, EveryControlOfTheResultWindowHasAName) {
    runQuiz(paper(), 20);
    QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    quiz()->PauseTimerTimer();
    TOutputForm* result = QuizState.OutputForm;
    ASSERT_TRUE(result->isVisible());
    EXPECT_EQ(Accessibility::unnamedControls(result), std::vector<std::string>());
    EXPECT_EQ(Accessibility::name(result->NewBtn), u"New Vezu"_s);
}

TEST_F(QuizAccessibility, EveryControlOfTheAboutBoxHasAName) {
    start();
    TAboutBox* about = QuizState.AboutBox;
    about->show();
    EXPECT_EQ(Accessibility::unnamedControls(about), std::vector<std::string>());
    EXPECT_FALSE(Accessibility::name(about->LogoImage).isEmpty());
    EXPECT_EQ(Accessibility::name(about->OKButton), u"OK"_s);
    about->hide();
}

}  // namespace
