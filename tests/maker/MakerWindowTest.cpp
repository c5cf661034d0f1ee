// The editor window as it starts: caption, controls, menu, edits, keys.
#include "MakerFixture.h"

#include "common/AnsiText.h"
#include "app/TApplication.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

const char* const kEditControls[] = {
    "PanelTop",    "TopicLbl",   "TopicNameEd", "NumberLbl", "NoQuestionsEd",    "PanelBottom",
    "QuestionLbl", "QuestionEd", "Answer1Lbl",  "Answer1Ed", "Answer2Lbl",       "Answer2Ed",
    "Answer3Lbl",  "Answer3Ed",  "Answer4Lbl",  "Answer4Ed", "CorrectAnswerLbl", "CorrectAnswerEd",
    "ExitBtn",     "BackBtn",    "SaveBtn",     "NextBtn",   "StatusBar1"};

TEST_F(MakerTest, StartsEmptyWithTheProgramCaptionAndTitle) {
    start();
    EXPECT_EQ(TApplication::title(), u"Vezu - Tallowick"_s);
    EXPECT_EQ(form->windowTitle(), u"Tallowick"_s);
    EXPECT_TRUE(QGuiApplication::applicationDisplayName() == QCoreApplication::applicationName());
    for (const char* name : kEditControls) {
        SCOPED_TRACE(name);
        auto* control = form->findChild<QWidget*>(QString::fromUtf8(name));
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->isHidden());
    }
    EXPECT_TRUE(form->menuBar()->isVisible());
    EXPECT_EQ(form->PaperFile, nullptr);
}

TEST_F(MakerTest, WindowHasAFixedClientAreaAndNoMaximizeBox) {
    start();
    EXPECT_EQ(form->centralWidget()->size(), QSize(650, 391));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(form->windowIcon().isNull());
    auto* top = form->findChild<QFrame*>(u"PanelTop"_s);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->geometry(), QRect(0, 0, 650, 41));
    auto* bottom = form->findChild<QFrame*>(u"PanelBottom"_s);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->geometry(), QRect(0, 41, 650, 350));
    auto* bar = form->findChild<QStatusBar*>(u"StatusBar1"_s);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget(), bottom);
    EXPECT_EQ(bar->geometry().bottom(), bottom->height() - 1);
}

TEST_F(MakerTest, ControlsHaveTheirCaptionsLimitsAndTabStops) {
    start();
    struct Edit {
        const char* name;
        int maxLength;
        bool tabStop;
    };
    for (const Edit& e : {Edit{"TopicNameEd", 30, false},
                          {"QuestionEd", 149, true},
                          {"Answer1Ed", 59, true},
                          {"Answer2Ed", 59, true},
                          {"Answer3Ed", 59, true},
                          {"Answer4Ed", 59, true},
                          {"CorrectAnswerEd", 59, true}}) {
        SCOPED_TRACE(e.name);
        QLineEdit* ed = edit(e.name);
        ASSERT_NE(ed, nullptr);
        EXPECT_EQ(ed->maxLength(), e.maxLength);
        EXPECT_EQ(bool(ed->focusPolicy() & Qt::TabFocus), e.tabStop);
        EXPECT_TRUE(ed->text().isEmpty());
    }
    EXPECT_TRUE(edit("NoQuestionsEd")->isReadOnly());
    EXPECT_FALSE(edit("NoQuestionsEd")->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(number(), u"1"_s);
    for (const auto& [name, caption] : {std::pair{"TopicLbl", "Topic Name:"},
                                        {"NumberLbl", "Question Number:"},
                                        {"QuestionLbl", "Question:"},
                                        {"Answer1Lbl", "Answer 1:"},
                                        {"Answer2Lbl", "Answer 2:"},
                                        {"Answer3Lbl", "Answer 3:"},
                                        {"Answer4Lbl", "Answer 4:"},
                                        {"CorrectAnswerLbl", "Correct Answer:"}}) {
        auto* label = form->findChild<QLabel*>(QString::fromUtf8(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), QString::fromUtf8(caption));
    }
    for (const auto& [name, caption] : {std::pair{"ExitBtn", "Exit"},
                                        {"BackBtn", "< Back"},
                                        {"SaveBtn", "Save"},
                                        {"NextBtn", "Next >"}}) {
        QPushButton* b = button(name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromUtf8(caption));
        EXPECT_FALSE(b->focusPolicy() & Qt::TabFocus) << name;
    }
    EXPECT_TRUE(button("NextBtn")->isDefault());
    // Exit alone on the left; Back, Save, Next from left to right on the right.
    EXPECT_LT(button("ExitBtn")->x(), button("BackBtn")->x());
    EXPECT_LT(button("BackBtn")->x(), button("SaveBtn")->x());
    EXPECT_LT(button("SaveBtn")->x(), button("NextBtn")->x());
}

TEST_F(MakerTest, FileMenuHasItsItemsShortcutsAndIcons) {
    start();
    auto* menu = form->findChild<QMenu*>(u"FileMenu"_s);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), u"&File"_s);
    EXPECT_EQ(form->findChild<QMenuBar*>(u"MainMenu"_s), form->menuBar());
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool icon;
    };
    const Item items[] = {{"NewFileMM", "&New", "Ctrl+N", true},
                          {"OpenFileMM", "&Open", "Ctrl+O", true},
                          {"OpenRecentItem", "Open Recent", "", false},
                          {"SaveFileMM", "&Save", "Ctrl+S", true},
                          {"RegisterFileTypesMM", "Register File Types", "Ctrl+R", false},
                          {nullptr, "", "", false},
                          {"ImportAikenMM", "Import Aiken...", "", false},
                          {"ExportAikenMM", "Export Aiken...", "", false},
                          {"ResultsMM", "Results...", "", false},
                          {nullptr, "", "", false},
                          {"PrintMM", "Print...", "Ctrl+P", false},
                          {nullptr, "", "", false},
                          {"ExitMM", "E&xit", "Ctrl+X", false}};
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), std::size(items));
    for (std::size_t i = 0; i < std::size(items); ++i) {
        SCOPED_TRACE(i);
        QAction* action = actions[i];
        if (!items[i].name) {
            EXPECT_TRUE(action->isSeparator());
            continue;
        }
        EXPECT_EQ(action->objectName(), QString::fromUtf8(items[i].name));
        EXPECT_EQ(action->text(), QString::fromUtf8(items[i].caption));
        EXPECT_EQ(action->shortcut(), QKeySequence(QLatin1StringView(items[i].shortcut)));
        // Open Recent is a menu of its own, which is empty on the first run.
        EXPECT_EQ(action->isEnabled(), action->menu() == nullptr);
        EXPECT_EQ(!action->icon().isNull(), items[i].icon);
        if (items[i].icon) {
            EXPECT_EQ(action->icon().availableSizes(), QList<QSize>{QSize(16, 16)});
        }
    }
}

TEST_F(MakerTest, TabMovesOnlyAmongTheSixQuestionEdits) {
    start();
    newPaper(u"p.qqq"_s);
    QApplication::setActiveWindow(form.get());
    edit("QuestionEd")->setFocus();
    const char* const order[] = {"Answer1Ed", "Answer2Ed",       "Answer3Ed",
                                 "Answer4Ed", "CorrectAnswerEd", "QuestionEd"};
    for (const char* name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), edit(name)) << name;
    }
}

TEST_F(MakerTest, EditsKeepToTheirLimits) {
    start();
    newPaper(u"p.qqq"_s);
    for (const auto& [name, limit] : {std::pair{"TopicNameEd", 30},
                                      {"QuestionEd", 149},
                                      {"Answer3Ed", 59},
                                      {"CorrectAnswerEd", 59}}) {
        QLineEdit* ed = edit(name);
        QTest::keyClicks(ed, QString(limit + 5, u'x'));
        EXPECT_EQ(ed->text().size(), limit) << name;
    }
}

// Each row: what is typed or pasted into an edit that holds "ab" with the cursor at the end.
struct InputCase {
    const char* name;
    QString input;
    bool paste;
    QString expected;
};

void PrintTo(const InputCase& c, std::ostream* out) {
    *out << c.name;
}

class EditInput : public MakerTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(EditInput, KeepsOnlyWhatAPaperCanStore) {
    const InputCase& c = GetParam();
    start();
    newPaper(u"p.qqq"_s);
    QLineEdit* ed = edit("Answer1Ed");
    ed->setText(u"ab"_s);
    if (c.paste) {
        QGuiApplication::clipboard()->setText(c.input);
        ed->paste();
    } else {
        typeText(ed, c.input);
    }
    EXPECT_EQ(ed->text(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Maker, EditInput,
    ::testing::Values(
        InputCase{"Latin1", QString::fromUtf8("é ß"), false, QString::fromUtf8("abé ß")},
        InputCase{"EuroAndQuotes", QString::fromUtf8("€ “x” …"), false,
                  QString::fromUtf8("ab€ “x” …")},
        InputCase{"GreekAndPolish", QString::fromUtf8("Ωł"), false, QString::fromUtf8("abΩł")},
        InputCase{"Emoji", QString::fromUtf8("😀"), false, QString::fromUtf8("ab😀")},
        InputCase{"NulRefused", u"c"_s + QChar(u'\0'), false, u"abc"_s},
        InputCase{"PastedLinesJoined", u"one\r\ntwo\nthree\rfour"_s, true,
                  u"abone two three four"_s},
        InputCase{"PastedLineSeparator", u"x"_s + QChar::LineSeparator + u"y"_s, true, u"abx y"_s},
        InputCase{"PasteWithUnstorableRefused", u"ok\n"_s + QChar(u'\0'), true, u"ab"_s},
        // The edit cuts the pasted text to its room before its line breaks become blanks.
        InputCase{"LongPasteCut", QString(40, u'x') + u"\r\n"_s + QString(40, u'y'), true,
                  u"ab"_s + QString(40, u'x') + u' ' + QString(15, u'y')},
        InputCase{"LongTypingCut", QString(70, u'z'), false, u"ab"_s + QString(57, u'z')}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MakerTest, EveryCharacterOfAPaperShowsUnchanged) {
    start();
    newPaper(u"p.qqq"_s);
    std::string bytes;
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n') {
            bytes.push_back(static_cast<char>(b));
        }
    }
    const QString text = AnsiText::toQString(bytes);
    QLineEdit* ed = edit("QuestionEd");
    ed->setMaxLength(1000);
    ed->setText(text);
    EXPECT_EQ(ed->text(), text);
}

TEST_F(MakerTest, EnterInAnyEditDoesWhatNextDoes) {
    for (const char* name : {"TopicNameEd", "NoQuestionsEd", "QuestionEd", "Answer1Ed", "Answer2Ed",
                             "Answer3Ed", "Answer4Ed", "CorrectAnswerEd"}) {
        SCOPED_TRACE(name);
        EditorState = EditorStateRecord{};
        start();
        newPaper(QString::fromUtf8(name) + u".qqq"_s);
        fill(numberedQuestion(1));
        QTest::keyClick(edit(name), Qt::Key_Return);
        EXPECT_EQ(number(), u"2"_s);
        EXPECT_EQ(stored(QString::fromUtf8(name) + u".qqq"_s, "Q1", "Question"), "Question 1");
        fill({u"T"_s, u"Q"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"x"_s});
        QTest::keyClick(edit(name), Qt::Key_Enter);
        EXPECT_EQ(status(), u"None of Your Possible Answer Match the Correct Answer"_s);
    }
}

TEST_F(MakerTest, RegisterFileTypesConfirmsWithoutAPaper) {
    start();
    form->RegisterFileTypesMM->trigger();
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text, u"Files Registered"_s);
    EXPECT_EQ(MessageBox::recorded()[0].caption, u"Register File Types"_s);
    EXPECT_EQ(MessageBox::recorded()[0].icon, MessageBox::Icon::None);
}

TEST_F(MakerTest, ShortcutsReachTheMenuCommands) {
    start();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    FileDialog::setNextFileName(folder.file(u"p.qqq"_s));
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form->windowTitle(), u"Tallowick - "_s + folder.file(u"p.qqq"_s));
    fill(numberedQuestion(1));
    QTest::keyClick(edit("QuestionEd"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(stored(u"p.qqq"_s, "Q1", "Correct"), "A1.2");
    QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(MessageBox::recorded().size(), 1u);
}

// Ctrl+X in an edit cuts text, so typing never ends the program by accident; elsewhere it is
// Exit and ends the program at once.
TEST_F(MakerTest, CtrlXCutsInAnEditAndExitsElsewhere) {
    start();
    newPaper(u"p.qqq"_s);
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QLineEdit* ed = edit("QuestionEd");
    ed->setFocus();
    ed->setText(u"cut me"_s);
    ed->selectAll();
    QTest::keyClick(ed, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ed->text(), u""_s);
    EXPECT_TRUE(form->isVisible());
    EXPECT_NE(form->PaperFile, nullptr);
    edit("NoQuestionsEd")->setFocus();
    QTest::keyClick(edit("NoQuestionsEd"), Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->PaperFile, nullptr);
}

TEST_F(MakerTest, CtrlXEndsTheEmptyWindow) {
    start();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
