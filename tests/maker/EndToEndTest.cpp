// A paper written through the editor's window runs in the quiz program's windows as saved.
#include "MakerFixture.h"

#include "app/ProgramDirectory.h"
#include "quiz/QuizApp.h"
#include "quiz/QuizState.h"
#include "quiz/Students.h"
#include "widgets/TTimer.h"
#include "quiz/TeachersForm.h"

#include <QDir>
#include <QLabel>
#include <QRadioButton>

namespace {

const Fields kQuestions[] = {
    {"Capital Cities", "Which city is the capital of Scotland?", "Edinburgh", "London", "Dublin",
     "Belfast", "Edinburgh"},
    {"Capital Cities", "Which city is the capital of Wales?", "Cardiff", "Swansea", "Newport",
     "Bangor", "Cardiff"},
    {"Capital Cities", "Which city is the capital of France?", "Lyon", "Paris", "Nice", "Paris",
     "Paris"},
};

class EndToEnd : public MakerTest {
protected:
    void TearDown() override {
        DestroyQuizWindows();
        MakerTest::TearDown();
    }

    // The teacher types the paper: topic once, each question, Enter; then Exit.
    void writePaperInTheEditor(const QString& name) {
        start();
        newPaper(name);
        QTest::keyClicks(edit("TopicNameEd"), kQuestions[0].topic);
        for (const Fields& q : kQuestions) {
            QTest::keyClicks(edit("QuestionEd"), q.question);
            QTest::keyClicks(edit("Answer1Ed"), q.answer1);
            QTest::keyClicks(edit("Answer2Ed"), q.answer2);
            QTest::keyClicks(edit("Answer3Ed"), q.answer3);
            QTest::keyClicks(edit("Answer4Ed"), q.answer4);
            QTest::keyClicks(edit("CorrectAnswerEd"), q.correct);
            QTest::keyClick(edit("CorrectAnswerEd"), Qt::Key_Return);
        }
        click("ExitBtn");
        form.reset();
    }
};

TEST_F(EndToEnd, PaperWrittenInTheEditorScoresInTheQuiz) {
    QDir(folder.path()).mkdir("bin");
    SetProgramDirectoryForTesting(folder.file("bin") + "/");
    writePaperInTheEditor("capitals.qqq");

    CreateQuizWindows({"Vezu", folder.file("capitals.qqq")});
    EXPECT_EQ(QuizState.TeachersForm->TopicName->text(), "Capital Cities");
    EXPECT_EQ(QuizState.QuestionCount, 3);
    QTest::mouseClick(QuizState.TeachersForm->StartBtn, Qt::LeftButton);
    TStudentsForm* quiz = QuizState.StudentsForm;
    ASSERT_TRUE(quiz->isVisible());

    // Right, wrong, right: the third question's answer 4 holds the correct text too.
    const int chosen[] = {1, 2, 4};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        const Fields& q = kQuestions[k];
        EXPECT_EQ(quiz->TextLbl->text(), q.question);
        EXPECT_EQ(quiz->answerButton(1)->text().remove('&'), q.answer1);
        EXPECT_EQ(quiz->answerButton(4)->text().remove('&'), q.answer4);
        quiz->answerButton(chosen[k])->click();
        ASSERT_TRUE(quiz->answerButton(chosen[k])->isChecked());
        QTest::mouseClick(quiz->NextBtn, Qt::LeftButton);
    }
    EXPECT_EQ(QuizState.Score, 2);
    EXPECT_EQ(quiz->ScoreLbl->text(), "2");
    EXPECT_FALSE(quiz->NextBtn->isEnabled());
    EXPECT_TRUE(quiz->PauseTimer->Enabled());
    quiz->PauseTimerTimer();
    EXPECT_FALSE(quiz->isVisible());
    EXPECT_EQ(MessageBox::recorded().size(), 0u);
}

}  // namespace
