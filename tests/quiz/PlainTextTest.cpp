// Paths and the words of papers and message files show as written in every label and box
// of the quiz program: never read as markup.
#include "MediaFixture.h"

#include "quiz/Output.h"
#include "quiz/QuizState.h"
#include "quiz/Students.h"
#include "quiz/TeachersForm.h"

#include "app/MessageBox.h"
#include "widgets/TFileListBox.h"

#include "Accessibility.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const std::string kTopic = "<b>big</b><br>&amp;";
const std::vector<PaperQuestion> kMarkup = {
    {"<h1>Which</h1> is <i>right</i>?<br><img src=x>",
     {"<b>bold</b>", "<a href=\"http://x/\">link</a>", "Fish &amp; Chips", "<br>"},
     "<u>none</u>"},
};

class PlainText : public MediaFixture {};

void expectPlain(const QLabel* label, const QString& text) {
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), text);
}

TEST_F(PlainText, APathWithMarkupOnTheCommandLineShowsAsWrittenInTheErrorBox) {
    MessageBox::stopRecording();
    for (const QString& path : {u"<b>big</b><br>x.qqq"_s, u"sub/<i>it</i>&lt;.qqq"_s}) {
        SCOPED_TRACE(path.toStdString());
        bool looked = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            looked = true;
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_TRUE(box->text().contains(path)) << box->text().toStdString();
            auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            box->button(QMessageBox::Ok)->click();
        });
        start({path});
        EXPECT_TRUE(looked);
        EXPECT_TRUE(setup()->FileList->FileName().isEmpty());
        stop();
    }
}

TEST_F(PlainText, APaperAndMessagesWithMarkupShowAsWrittenThroughAQuiz) {
    write(u"Messages.dat"_s, QByteArray("<b>1</b>\r\n<i>2</i>\r\n<u>3</u>\r\n<s>4</s>\r\n"
                                        "<i>Read</i>&amp;<br>\r\n"));
    const QString paper = write(u"markup.qqq"_s, PaperText(kTopic, 1, kMarkup));
    start();
    QuizSettings.CustomTextOn = true;
    setup()->FileList->setFileName(paper);
    expectPlain(setup()->TopicName, QString::fromStdString(kTopic));

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 1) {
            QTest::mouseClick(setup()->StartBtn, Qt::LeftButton);
        } else {
            QTest::mouseClick(QuizState.OutputForm->ResetBtn, Qt::LeftButton);
        }
        ASSERT_TRUE(quiz()->isVisible());
        EXPECT_EQ(quiz()->windowTitle(), QString::fromStdString("Vezu - " + kTopic));
        expectPlain(quiz()->TextLbl, QString::fromStdString(kMarkup[0].question));
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(Accessibility::name(quiz()->answerButton(k)),
                      QString::fromStdString(kMarkup[0].answers[k - 1]));
        }
        QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
        expectPlain(quiz()->PreviousAnswerLbl,
                    QString::fromStdString("The correct answer was : " + kMarkup[0].correct));
        quiz()->PauseTimerTimer();
        ASSERT_TRUE(QuizState.OutputForm->isVisible());
        expectPlain(QuizState.OutputForm->MessageLbl, u"<i>Read</i>&amp;<br>"_s);
    }
}

}  // namespace
