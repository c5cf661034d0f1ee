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

namespace {

const std::vector<PaperQuestion> kCapitals = {
    {"Which city is the capital of Scotland?",
     {"Edinburgh", "London", "Dublin", "Belfast"},
     "Edinburgh"},
    {"Which of these holds nothing?", {"", "Fish & Chips", "", "Tea"}, "Tea"},
};

class QuizAccessibility : public MediaFixture {
protected:
    QString paper() const { return write("capitals.qqq", PaperText("Capitals", 2, kCapitals)); }
};

TEST_F(QuizAccessibility, EveryControlOfTheSetupWindowHasAName) {
    start({paper()});
    EXPECT_EQ(Accessibility::unnamedControls(setup()), std::vector<std::string>());
    EXPECT_EQ(Accessibility::name(setup()->TimeSelect), setup()->TimeLbl->text());
    EXPECT_EQ(Accessibility::name(setup()->StartBtn), "Start");
    EXPECT_EQ(Accessibility::name(setup()->DirectoryList), "Folders");
    EXPECT_EQ(Accessibility::name(setup()->FileList), "Question papers");
    QAccessibleInterface* drives = QAccessible::queryAccessibleInterface(setup()->DriveList);
    ASSERT_NE(drives, nullptr);
    EXPECT_EQ(drives->text(QAccessible::Description), "Drives");
}

TEST_F(QuizAccessibility, EveryControlOfTheQuizWindowHasANameAlsoForAnEmptyAnswer) {
    runQuiz(paper(), 20);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(Accessibility::unnamedControls(quiz()), std::vector<std::string>());
        EXPECT_EQ(Accessibility::name(quiz()->NextBtn), "Next");
        QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    }
    // Question 2: an empty answer is still a button a student can reach.
    EXPECT_EQ(Accessibility::name(quiz()->Answer1RBtn), "Answer 1");
    EXPECT_EQ(Accessibility::name(quiz()->Answer2RBtn), "Fish & Chips");
    EXPECT_EQ(Accessibility::name(quiz()->Answer3RBtn), "Answer 3");
    EXPECT_EQ(Accessibility::name(quiz()->Answer4RBtn), "Tea");
}

TEST_F(QuizAccessibility, AnAnswerButtonSaysTheAnswerOfTheQuestionOnScreen) {
    runQuiz(paper(), 20);
    EXPECT_EQ(Accessibility::name(quiz()->Answer1RBtn), "Edinburgh");
    QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    EXPECT_EQ(Accessibility::name(quiz()->Answer1RBtn), "Answer 1");
    QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    quiz()->PauseTimerTimer();
    // Reset puts question 1 again, whose first answer is no longer empty.
    QTest::mouseClick(QuizState.OutputForm->ResetBtn, Qt::LeftButton);
    EXPECT_EQ(Accessibility::name(quiz()->Answer1RBtn), "Edinburgh");
}

TEST_F(QuizAccessibility, EveryControlOfTheResultWindowHasAName) {
    runQuiz(paper(), 20);
    QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
    quiz()->PauseTimerTimer();
    TOutputForm* result = QuizState.OutputForm;
    ASSERT_TRUE(result->isVisible());
    EXPECT_EQ(Accessibility::unnamedControls(result), std::vector<std::string>());
    EXPECT_EQ(Accessibility::name(result->NewBtn), "New Vezu");
}

TEST_F(QuizAccessibility, EveryControlOfTheAboutBoxHasAName) {
    start();
    TAboutBox* about = QuizState.AboutBox;
    about->show();
    EXPECT_EQ(Accessibility::unnamedControls(about), std::vector<std::string>());
    EXPECT_FALSE(Accessibility::name(about->LogoImage).isEmpty());
    EXPECT_EQ(Accessibility::name(about->OKButton), "OK");
    about->hide();
}

}  // namespace
