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

using namespace Qt::StringLiterals;

namespace {

const Fields kQuestions[] = {
    {u"Capital Cities"_s, u"Which city is the capital of Scotland?"_s, u"Edinburgh"_s, u"London"_s,
     u"Dublin"_s, u"Belfast"_s, u"Edinburgh"_s},
    {u"Capital Cities"_s, u"Which city is the capital of Wales?"_s, u"Cardiff"_s, u"Swansea"_s,
     u"Newport"_s, u"Bangor"_s, u"Cardiff"_s},
    {u"Capital Cities"_s, u"Which city is the capital of France?"_s, u"Lyon"_s, u"Paris"_s,
     u"Nice"_s, u"Paris"_s, u"Paris"_s},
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
    QDir(folder.path()).mkdir(u"bin"_s);
    SetProgramDirectoryForTesting(folder.file(u"bin"_s) + u"/"_s);
    writePaperInTheEditor(u"capitals.qqq"_s);

    CreateQuizWindows({u"Vezu"_s, folder.file(u"capitals.qqq"_s)});
    EXPECT_EQ(QuizState.TeachersForm->TopicName->text(), u"Capital Cities"_s);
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
        EXPECT_EQ(quiz->answerButton(1)->text().remove(u'&'), q.answer1);
        EXPECT_EQ(quiz->answerButton(4)->text().remove(u'&'), q.answer4);
        quiz->answerButton(chosen[k])->click();
        ASSERT_TRUE(quiz->answerButton(chosen[k])->isChecked());
        QTest::mouseClick(quiz->NextBtn, Qt::LeftButton);
    }
    EXPECT_EQ(QuizState.Score, 2);
    EXPECT_EQ(quiz->ScoreLbl->text(), u"2"_s);
    EXPECT_FALSE(quiz->NextBtn->isEnabled());
    EXPECT_TRUE(quiz->PauseTimer->Enabled());
    quiz->PauseTimerTimer();
    EXPECT_FALSE(quiz->isVisible());
    EXPECT_EQ(MessageBox::recorded().size(), 0u);
}

}  // namespace
