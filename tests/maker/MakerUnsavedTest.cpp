// Edits not yet saved when the window ends, and where the first keystroke goes.
#include "MakerFixture.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

using Answer = MessageBox::Answer;

// The three ways to end: the Exit button, File, Exit, and the window's close box.
enum class Ending { Button, Menu, CloseBox };

struct EndCase {
    const char* name;
    Ending ending;
    Answer answer;
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

class MakerEnding : public MakerTest, public ::testing::WithParamInterface<EndCase> {
protected:
    void end(Ending ending) {
        switch (ending) {
            case Ending::Button:
                click("ExitBtn");
                break;
            case Ending::Menu:
                form->ExitMM->trigger();
                break;
            case Ending::CloseBox:
                form->close();
                break;
        }
    }

    void expectAsked(int number) {
        ASSERT_EQ(MessageBox::recorded().size(), 1u);
        EXPECT_EQ(MessageBox::recorded()[0].text,
                  u"Save the changes to question %1?"_s.arg(number));
        EXPECT_EQ(MessageBox::recorded()[0].caption, u"Tallowick"_s);
        MessageBox::clearRecorded();
    }
};

// Yes saves as Save does, No drops the edits, Cancel keeps the window and its texts.
TEST_P(MakerEnding, AsksBeforeUnsavedEditsAreLost) {
    const EndCase& c = GetParam();
    start();
    newPaper(u"p.qqq"_s);
    fill(numberedQuestion(1));
    click("NextBtn");
    fill(numberedQuestion(2));
    MessageBox::setNextAnswer(c.answer);
    end(c.ending);
    expectAsked(2);
    const bool ends = c.answer != Answer::Cancel;
    EXPECT_EQ(form->isVisible(), !ends);
    EXPECT_EQ(form->PaperFile == nullptr, ends);
    const bool saved = c.answer == Answer::Yes;
    EXPECT_EQ(stored(u"p.qqq"_s, "Main", "Questions"), saved ? "2" : "1");
    EXPECT_EQ(stored(u"p.qqq"_s, "Q2", "Question"), saved ? "Question 2" : "<none>");
    if (!ends) {
        EXPECT_EQ(shown(), numberedQuestion(2));
        // Asked again each time, until answered otherwise.
        MessageBox::setNextAnswer(Answer::No);
        end(c.ending);
        expectAsked(2);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(stored(u"p.qqq"_s, "Q2", "Question"), "<none>");
    }
}

INSTANTIATE_TEST_SUITE_P(Maker, MakerEnding,
                         ::testing::Values(EndCase{"ButtonYes", Ending::Button, Answer::Yes},
                                           EndCase{"ButtonNo", Ending::Button, Answer::No},
                                           EndCase{"ButtonCancel", Ending::Button, Answer::Cancel},
                                           EndCase{"MenuYes", Ending::Menu, Answer::Yes},
                                           EndCase{"MenuNo", Ending::Menu, Answer::No},
                                           EndCase{"MenuCancel", Ending::Menu, Answer::Cancel},
                                           EndCase{"CloseBoxYes", Ending::CloseBox, Answer::Yes},
                                           EndCase{"CloseBoxNo", Ending::CloseBox, Answer::No},
                                           EndCase{"CloseBoxCancel", Ending::CloseBox,
                                                   Answer::Cancel}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MakerEnding, YesWithAnEmptyFieldKeepsTheWindow) {
    for (Ending ending : {Ending::Button, Ending::Menu, Ending::CloseBox}) {
        EditorState = EditorStateRecord{};
        start();
        newPaper(u"p.qqq"_s);
        Fields partial = numberedQuestion(1);
        partial.answer3.clear();
        fill(partial);
        MessageBox::setNextAnswer(Answer::Yes);
        end(ending);
        expectAsked(1);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(status(), u"You need to fill in all the fields before saving"_s);
        EXPECT_EQ(shown(), partial);
        EXPECT_EQ(stored(u"p.qqq"_s, "Main", "Questions"), "<none>");
    }
}

// A save that cannot write is reported, and the texts stay on screen.
TEST_F(MakerEnding, YesWhoseWriteFailsKeepsTheWindow) {
    const QString path = folder.file(u"gone/p.qqq"_s);
    for (Ending ending : {Ending::Button, Ending::Menu, Ending::CloseBox}) {
        start({path});
        fill(numberedQuestion(1));
        MessageBox::setNextAnswer(Answer::Yes);
        end(ending);
        ASSERT_EQ(MessageBox::recorded().size(), 2u);
        EXPECT_EQ(MessageBox::recorded()[0].text, u"Save the changes to question 1?"_s);
        EXPECT_EQ(MessageBox::recorded()[1].text, u"Unable to write to "_s + path + u"."_s);
        EXPECT_EQ(MessageBox::recorded()[1].icon, MessageBox::Icon::Error);
        MessageBox::clearRecorded();
        EXPECT_TRUE(form->isVisible());
        EXPECT_NE(form->PaperFile, nullptr);
        EXPECT_EQ(shown(), numberedQuestion(1));
    }
}

// Nothing typed since the texts were loaded, emptied or saved: the window ends at once.
TEST_F(MakerEnding, EndsWithoutAskingWhenNothingIsUnsaved) {
    folder.write(u"three.qqq"_s, numberedPaper(3));
    const std::function<void()> steps[] = {
        [] {},
        [this] { newPaper(u"new.qqq"_s); },
        [this] { openPaper(u"three.qqq"_s); },
        [this] {
            openPaper(u"three.qqq"_s);
            click("NextBtn");
            click("NextBtn");
            click("BackBtn");
        },
        [this] {
            newPaper(u"saved.qqq"_s);
            fill(numberedQuestion(1));
            click("SaveBtn");
        },
        [this] {
            newPaper(u"next.qqq"_s);
            fill(numberedQuestion(1));
            click("NextBtn");
        },
        [this] {
            openPaper(u"three.qqq"_s);
            edit("QuestionEd")->setText(u"changed"_s);
            edit("QuestionEd")->setText(u"Question 1"_s);
        },
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        for (Ending ending : {Ending::Button, Ending::Menu, Ending::CloseBox}) {
            SCOPED_TRACE(std::to_string(i) + "/" + std::to_string(static_cast<int>(ending)));
            EditorState = EditorStateRecord{};
            start();
            steps[i]();
            end(ending);
            EXPECT_FALSE(form->isVisible());
            EXPECT_TRUE(MessageBox::recorded().empty());
        }
    }
}

// The topic counts as much as the question texts.
TEST_F(MakerEnding, AnEditedTopicIsAskedFor) {
    folder.write(u"three.qqq"_s, numberedPaper(3));
    start({folder.file(u"three.qqq"_s)});
    edit("TopicNameEd")->setText(u"Other topic"_s);
    MessageBox::setNextAnswer(Answer::Yes);
    form->close();
    expectAsked(1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(stored(u"three.qqq"_s, "Main", "Topic"), "Other topic");
}

class MakerFocus : public MakerTest {
protected:
    void activate() {
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Typing goes where the focus is: into the question.
    void expectTypingIntoQuestion() {
        EXPECT_EQ(QApplication::focusWidget(), edit("QuestionEd"));
        edit("QuestionEd")->clear();
        QTest::keyClicks(QApplication::focusWidget(), u"typed"_s);
        EXPECT_EQ(edit("QuestionEd")->text(), u"typed"_s);
    }
};

TEST_F(MakerFocus, GoesToTheQuestionAfterNewOpenNextAndBack) {
    folder.write(u"three.qqq"_s, numberedPaper(3));
    start();
    activate();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        newPaper(u"new.qqq"_s);
        expectTypingIntoQuestion();
        edit("TopicNameEd")->setFocus();
        openPaper(u"three.qqq"_s);
        expectTypingIntoQuestion();
        fill(numberedQuestion(1));
        edit("CorrectAnswerEd")->setFocus();
        QTest::keyClick(edit("CorrectAnswerEd"), Qt::Key_Return);
        EXPECT_EQ(number(), u"2"_s);
        expectTypingIntoQuestion();
        edit("Answer4Ed")->setFocus();
        click("BackBtn");
        EXPECT_EQ(number(), u"1"_s);
        expectTypingIntoQuestion();
    }
}

TEST_F(MakerFocus, GoesToTheQuestionWhenTheCommandLineOpensAPaper) {
    folder.write(u"three.qqq"_s, numberedPaper(3));
    start({folder.file(u"three.qqq"_s)});
    activate();
    expectTypingIntoQuestion();
}

// A Next or Back that does not move leaves the focus where the teacher put it.
TEST_F(MakerFocus, StaysWhereItWasWhenNothingMoves) {
    start();
    activate();
    newPaper(u"p.qqq"_s);
    edit("Answer2Ed")->setFocus();
    click("BackBtn");
    EXPECT_EQ(status(), u"You can not Go back any further"_s);
    EXPECT_EQ(QApplication::focusWidget(), edit("Answer2Ed"));
    click("NextBtn");
    EXPECT_EQ(status(), u"You need to fill in all the fields before saving"_s);
    EXPECT_EQ(QApplication::focusWidget(), edit("Answer2Ed"));
}

}  // namespace
