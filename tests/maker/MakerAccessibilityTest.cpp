// What a screen reader says for each control of the editor window, read through Qt's
// accessibility interfaces (the ones the AT-SPI bridge serves).
#include "MakerFixture.h"

#include "Accessibility.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const std::pair<const char*, const char*> kEditsAndLabels[] = {
    {"TopicNameEd", "TopicLbl"},   {"NoQuestionsEd", "NumberLbl"},
    {"QuestionEd", "QuestionLbl"}, {"Answer1Ed", "Answer1Lbl"},
    {"Answer2Ed", "Answer2Lbl"},   {"Answer3Ed", "Answer3Lbl"},
    {"Answer4Ed", "Answer4Lbl"},   {"CorrectAnswerEd", "CorrectAnswerLbl"},
};

TEST_F(MakerTest, EveryControlHasANameEmptyOrEditing) {
    start();
    EXPECT_EQ(Accessibility::unnamedControls(form.get()), std::vector<std::string>());
    newPaper(u"p.qqq"_s);
    EXPECT_EQ(Accessibility::unnamedControls(form.get()), std::vector<std::string>());
    for (const char* name : {"ExitBtn", "BackBtn", "SaveBtn", "NextBtn"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Accessibility::name(button(name)).isEmpty());
        EXPECT_FALSE(Accessibility::name(button(name)).contains(QRegularExpression(u"[<>]"_s)));
    }
}

TEST_F(MakerTest, EachEditIsNamedAndLabelledByItsLabel) {
    start();
    newPaper(u"p.qqq"_s);
    for (const auto& [editName, labelName] : kEditsAndLabels) {
        SCOPED_TRACE(editName);
        auto* label = form->findChild<QLabel*>(QString::fromUtf8(labelName));
        ASSERT_NE(label, nullptr);
        ASSERT_FALSE(label->text().isEmpty());
        EXPECT_EQ(Accessibility::name(edit(editName)), label->text());
        EXPECT_EQ(Accessibility::labelledBy(edit(editName)), QStringList{label->text()});
    }
}

TEST_F(MakerTest, TheQuestionNumberReadsAsReadOnlyAndTheEditsAsEditable) {
    start();
    newPaper(u"p.qqq"_s);
    EXPECT_TRUE(Accessibility::state(edit("NoQuestionsEd")).readOnly);
    for (const auto& [editName, labelName] : kEditsAndLabels) {
        if (QString::fromUtf8(editName) != u"NoQuestionsEd"_s) {
            SCOPED_TRACE(editName);
            EXPECT_FALSE(Accessibility::state(edit(editName)).readOnly);
            EXPECT_TRUE(Accessibility::state(edit(editName)).editable);
        }
    }
}

TEST_F(MakerTest, TheStatusBarSaysItsMessage) {
    start();
    newPaper(u"p.qqq"_s);
    auto* bar = form->findChild<QStatusBar*>(u"StatusBar1"_s);
    ASSERT_NE(bar, nullptr);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        click("SaveBtn");
        EXPECT_EQ(Accessibility::name(bar), u"You need to fill in all the fields before saving"_s);
        click("BackBtn");
        EXPECT_EQ(Accessibility::name(bar), u"You can not Go back any further"_s);
        fill(numberedQuestion(1));
        click("NextBtn");
        EXPECT_EQ(status(), u""_s);
        EXPECT_EQ(Accessibility::name(bar), u"Status"_s);
        newPaper(u"p.qqq"_s);
    }
}

// A paper whose folder is missing cannot be written; its path holds markup.
TEST_F(MakerTest, AnUnwritablePathWithMarkupShowsAsWrittenInTheErrorBoxAndCaption) {
    const QString path = folder.file(u"<b>gone</b><br>/x.qqq"_s);
    start({path});
    EXPECT_EQ(form->windowTitle(), u"Tallowick - "_s + path);
    fill(numberedQuestion(1));
    MessageBox::stopRecording();
    bool looked = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        looked = true;
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->text(), u"Unable to write to "_s + path + u"."_s);
        box->button(QMessageBox::Ok)->click();
    });
    click("SaveBtn");
    EXPECT_TRUE(looked);
    EXPECT_TRUE(EditorState.SaveFailed);
}

}  // namespace
