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

// A Polish teacher's paper: typed in the editor, stored as UTF-16LE with its mark (said once
// in the status bar), asked in the quiz with every letter as typed, and the wrong answer's
// correct text shown as saved.
const Fields kPolish[] = {
    {QString::fromUtf8("Stolice Europy: Łódź?"), QString::fromUtf8("Które miasto jest największe?"),
     QString::fromUtf8("Łódź"), QString::fromUtf8("Kraków"), QString::fromUtf8("Gdańsk"),
     QString::fromUtf8("Warszawa"), QString::fromUtf8("Warszawa")},
    {QString::fromUtf8("Stolice Europy: Łódź?"), QString::fromUtf8("Ποια είναι η πρωτεύουσα;"),
     QString::fromUtf8("Αθήνα"), QString::fromUtf8("Москва"), QString::fromUtf8("İzmir ılık"),
     QString::fromUtf8("ירושלים 😀"), QString::fromUtf8("Αθήνα")},
};

TEST_F(EndToEnd, APolishPaperIsStoredInUnicodeAndAskedAsTyped) {
    QDir(folder.path()).mkdir(u"bin"_s);
    SetProgramDirectoryForTesting(folder.file(u"bin"_s) + u"/"_s);
    start();
    newPaper(u"polski.qqq"_s);
    const QString note =
        u"Saved as Unicode (UTF-16): the paper now holds letters outside Windows-1252"_s;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k + 1);
        const Fields& q = kPolish[k];
        if (k == 0) {
            typeText(edit("TopicNameEd"), q.topic);
        }
        typeText(edit("QuestionEd"), q.question);
        typeText(edit("Answer1Ed"), q.answer1);
        typeText(edit("Answer2Ed"), q.answer2);
        typeText(edit("Answer3Ed"), q.answer3);
        typeText(edit("Answer4Ed"), q.answer4);
        typeText(edit("CorrectAnswerEd"), q.correct);
        EXPECT_EQ(shown(), q);
        QTest::keyClick(edit("CorrectAnswerEd"), Qt::Key_Return);
        EXPECT_EQ(number(), QString::number(k + 2));
        // Only the save that changed the paper's form says so.
        EXPECT_EQ(status(), k == 0 ? note : QString());
    }
    const QByteArray bytes = folder.read(u"polski.qqq"_s);
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    const QString text = QString::fromUtf16(
        reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    EXPECT_TRUE(text.startsWith(u"[Main]\r\nTopic="_s + kPolish[0].topic + u"\r\n"_s));
    EXPECT_TRUE(text.contains(u"Answer4="_s + kPolish[1].answer4 + u"\r\n"_s));
    click("ExitBtn");
    form.reset();

    CreateQuizWindows({u"Vezu"_s, folder.file(u"polski.qqq"_s)});
    EXPECT_EQ(QuizState.TeachersForm->TopicName->text(), kPolish[0].topic);
    QTest::mouseClick(QuizState.TeachersForm->StartBtn, Qt::LeftButton);
    TStudentsForm* quiz = QuizState.StudentsForm;
    ASSERT_TRUE(quiz->isVisible());
    EXPECT_TRUE(quiz->windowTitle().contains(kPolish[0].topic));
    const int chosen[] = {1, 1};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k + 1);
        const Fields& q = kPolish[k];
        EXPECT_EQ(quiz->TextLbl->text(), q.question);
        EXPECT_EQ(quiz->answerButton(1)->text().remove(u'&'), q.answer1);
        EXPECT_EQ(quiz->answerButton(3)->text().remove(u'&'), q.answer3);
        EXPECT_EQ(quiz->answerButton(4)->text().remove(u'&'), q.answer4);
        quiz->answerButton(chosen[k])->click();
        QTest::mouseClick(quiz->NextBtn, Qt::LeftButton);
        if (k == 0) {
            EXPECT_EQ(quiz->PreviousAnswerLbl->text(), u"The correct answer was : "_s + q.correct);
        }
    }
    EXPECT_EQ(QuizState.Score, 1);
}

// A paper that Windows-1252 holds stays byte for byte what the editor wrote before.
TEST_F(EndToEnd, AWindows1252PaperStaysAnsi) {
    start();
    newPaper(u"p.qqq"_s);
    fill({QString::fromUtf8("Caf\u00e9"), QString::fromUtf8("\u20ac?"), QString::fromUtf8("\u0152"),
          u"b"_s, u"c"_s, u"d"_s, u"b"_s});
    click("SaveBtn");
    EXPECT_EQ(status(), QString());
    EXPECT_EQ(folder.read(u"p.qqq"_s),
              QByteArray("[Main]\r\nTopic=Caf\xE9\r\nQuestions=1\r\n[Q1]\r\n"
                         "Question=\x80?\r\nAnswer1=\x8C\r\nAnswer2=b\r\n"
                         "Answer3=c\r\nAnswer4=d\r\nCorrect=b\r\n"));
}

}  // namespace
