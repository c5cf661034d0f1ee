#include "help/hh/Help.h"

#include "quiz/QuizApp.h"
#include "quiz/QuizState.h"
#include "quiz/Students.h"
#include "quiz/TeachersForm.h"

#include "app/MessageBox.h"
#include "app/ProgramDirectory.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/TFileListBox.h"
#include "TestFolder.h"
#include "app/PathName.h"
#include "ByteNames.h"
#include "help/hh/hh.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct HelpCall {
    QWidget* caller;
    std::optional<std::string> file;
    unsigned command;
    uintptr_t data;
};

std::vector<HelpCall>& helpCalls() {
    static std::vector<HelpCall> calls;
    return calls;
}

QWidget* recordHelpCall(QWidget* caller, const char* file, unsigned command, uintptr_t data) {
    helpCalls().push_back(
        {caller, file ? std::optional<std::string>(file) : std::nullopt, command, data});
    return nullptr;
}

std::vector<unsigned> commands() {
    std::vector<unsigned> result;
    for (const HelpCall& call : helpCalls()) {
        result.push_back(call.command);
    }
    return result;
}

// The help commands as the real setup window runs them, with the viewer's entry point
// replaced by a recorder.
class SetupWindowHelp : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramDirectoryForTesting(m_program.path());
        QuizState.HelpFilePath.clear();
        QuizState.HelpOpened = false;
        helpCalls().clear();
        HtmlHelpA = &recordHelpCall;
        MessageBox::startRecording();
        m_oldCurrent = QDir::currentPath();
    }

    void TearDown() override {
        DestroyQuizWindows();
        HtmlHelpA = nullptr;
        MessageBox::stopRecording();
        SetProgramDirectoryForTesting({});
        QDir::setCurrent(m_oldCurrent);
    }

    void createWindows(const QStringList& arguments = {u"Vezu"_s}) {
        CreateQuizWindows(arguments);
        ASSERT_NE(QuizState.TeachersForm, nullptr);
        QApplication::setActiveWindow(QuizState.TeachersForm);
    }

    QAction* menuItem(const char* name) {
        auto* item = QuizState.TeachersForm->findChild<QAction*>(QString::fromUtf8(name));
        EXPECT_NE(item, nullptr) << name;
        return item;
    }

    // What Start and then the result window's New Vezu do to the setup window.
    void runQuizAndComeBack() {
        QTest::mouseClick(QuizState.TeachersForm->findChild<QPushButton*>(u"StartBtn"_s),
                          Qt::LeftButton);
        ASSERT_FALSE(QuizState.TeachersForm->isVisible());
        QuizState.StudentsForm->hide();
        QuizState.TeachersForm->show();
    }

    std::string programHelp() const {
        return QFile::encodeName(m_program.file(u"help.chm"_s)).toStdString();
    }

    TestFolder m_program;
    QString m_oldCurrent;
};

TEST_F(SetupWindowHelp, F1OpensTheContentsWithTheDesktopAsCaller) {
    createWindows();
    QTest::keyClick(QuizState.TeachersForm, Qt::Key_F1);
    ASSERT_EQ(helpCalls().size(), 1u);
    const HelpCall& call = helpCalls()[0];
    EXPECT_EQ(call.caller, GetDesktopWindow());
    EXPECT_EQ(call.file, programHelp());
    EXPECT_EQ(call.command, HH_DISPLAY_TOC);
    EXPECT_EQ(call.data, 0u);
    EXPECT_TRUE(QuizState.HelpOpened);
    EXPECT_TRUE(MessageBox::recorded().empty());
}

TEST_F(SetupWindowHelp, ContentsThenIndexGiveOneCloseAllAtTheEnd) {
    createWindows();
    menuItem("DisplayHelpContents")->trigger();
    menuItem("DisplayHelpIndex")->trigger();
    ASSERT_EQ(commands(), (std::vector<unsigned>{HH_DISPLAY_TOC, HH_DISPLAY_INDEX}));
    EXPECT_EQ(helpCalls()[1].file, programHelp());
    EXPECT_EQ(helpCalls()[1].data, 0u);
    DestroyQuizWindows();
    ASSERT_EQ(commands(), (std::vector<unsigned>{HH_DISPLAY_TOC, HH_DISPLAY_INDEX, HH_CLOSE_ALL}));
    const HelpCall& close = helpCalls()[2];
    EXPECT_EQ(close.caller, nullptr);
    EXPECT_EQ(close.file, std::nullopt);
    EXPECT_EQ(close.data, 0u);
}

TEST_F(SetupWindowHelp, ShowingTheSetupWindowAgainForgetsThatHelpWasOpened) {
    m_program.write(u"Paper.qqq"_s, "[Main]\r\nTopic=Fractions\r\nQuestions=1\r\n");
    createWindows({u"Vezu"_s, m_program.file(u"Paper.qqq"_s)});
    menuItem("DisplayHelpContents")->trigger();
    runQuizAndComeBack();
    EXPECT_FALSE(QuizState.HelpOpened);
    DestroyQuizWindows();
    EXPECT_EQ(commands(), (std::vector<unsigned>{HH_DISPLAY_TOC}));
}

TEST_F(SetupWindowHelp, HelpOpenedAgainAfterComingBackIsClosedAtTheEnd) {
    m_program.write(u"Paper.qqq"_s, "[Main]\r\nTopic=Fractions\r\nQuestions=1\r\n");
    createWindows({u"Vezu"_s, m_program.file(u"Paper.qqq"_s)});
    menuItem("DisplayHelpIndex")->trigger();
    runQuizAndComeBack();
    menuItem("DisplayHelpIndex")->trigger();
    DestroyQuizWindows();
    EXPECT_EQ(commands(),
              (std::vector<unsigned>{HH_DISPLAY_INDEX, HH_DISPLAY_INDEX, HH_CLOSE_ALL}));
}

TEST_F(SetupWindowHelp, F1DoesNothingInTheQuizWindow) {
    m_program.write(u"Paper.qqq"_s, "[Main]\r\nTopic=Fractions\r\nQuestions=1\r\n");
    createWindows({u"Vezu"_s, m_program.file(u"Paper.qqq"_s)});
    QTest::mouseClick(QuizState.TeachersForm->findChild<QPushButton*>(u"StartBtn"_s),
                      Qt::LeftButton);
    ASSERT_TRUE(QuizState.StudentsForm->isVisible());
    QApplication::setActiveWindow(QuizState.StudentsForm);
    QTest::keyClick(QuizState.StudentsForm, Qt::Key_F1);
    EXPECT_TRUE(helpCalls().empty());
    EXPECT_FALSE(QuizState.HelpOpened);
}

TEST_F(SetupWindowHelp, WithoutHelpOpenedNoHelpCallIsMadeAtAll) {
    createWindows();
    QuizState.TeachersForm->hide();
    QuizState.TeachersForm->show();
    DestroyQuizWindows();
    EXPECT_TRUE(helpCalls().empty());
}

TEST_F(SetupWindowHelp, TheHelpPathFollowsTheProgramsFolderNotTheListedOne) {
    TestFolder papers;
    papers.write(u"Paper.qqq"_s, "[Main]\r\nTopic=Fractions\r\nQuestions=1\r\n");
    papers.write(u"help.chm"_s, "not this one");
    QDir::setCurrent(papers.path());
    createWindows({u"Vezu"_s, papers.file(u"Paper.qqq"_s)});
    EXPECT_EQ(QuizState.TeachersForm->findChild<TFileListBox*>(u"FileList"_s)->Directory(),
              papers.path());
    EXPECT_EQ(QuizState.HelpFilePath, m_program.file(u"help.chm"_s));

    runQuizAndComeBack();
    TestFolder other;
    QuizState.TeachersForm->findChild<TDirectoryListBox*>(u"DirectoryList"_s)
        ->setDirectory(other.path());
    EXPECT_EQ(QDir::currentPath(), other.path());
    menuItem("DisplayHelpContents")->trigger();
    ASSERT_EQ(helpCalls().size(), 1u);
    EXPECT_EQ(helpCalls()[0].file, programHelp());
}

TEST_F(SetupWindowHelp, WithoutAViewerContentsAndIndexSaySoAndCallNothing) {
    HtmlHelpA = nullptr;
    createWindows();
    menuItem("DisplayHelpContents")->trigger();
    menuItem("DisplayHelpIndex")->trigger();
    ASSERT_EQ(MessageBox::recorded().size(), 2u);
    for (const MessageBox::Record& record : MessageBox::recorded()) {
        EXPECT_EQ(record.text, HelpUnavailableText());
        EXPECT_TRUE(record.text.contains(m_program.file(QString::fromUtf8(HelpViewerFileName))));
        EXPECT_EQ(record.caption, u"Vezu Reader"_s);
        EXPECT_EQ(record.icon, MessageBox::Icon::Warning);
    }
    EXPECT_FALSE(QuizState.HelpOpened);
    DestroyQuizWindows();
    EXPECT_TRUE(helpCalls().empty());
}

TEST(HelpPath, IsTheRunningProgramsFolderWithoutAnOverride) {
    SetProgramDirectoryForTesting({});
    QuizState.HelpOpened = true;
    HelpSetupShown(QuizState.HelpFilePath, QuizState.HelpOpened);
    EXPECT_EQ(QuizState.HelpFilePath, QCoreApplication::applicationDirPath() + u"/help.chm"_s);
    EXPECT_FALSE(QuizState.HelpOpened);
}

// The real viewer: help opened from the setup window stays open while a quiz runs and goes
// with the program.
TEST(SetupWindowWithViewer, TheHelpWindowOutlivesTheHiddenSetupWindowAndClosesAtTheEnd) {
    TestFolder program;
    QFile::copy(qEnvironmentVariable("VEZU_BIN_DIR") + u"/help.chm"_s, program.file(u"help.chm"_s));
    program.write(u"Paper.qqq"_s, "[Main]\r\nTopic=Fractions\r\nQuestions=1\r\n");
    SetProgramDirectoryForTesting(qEnvironmentVariable("VEZU_BIN_DIR"));
    HtmlHelpLoad();
    ASSERT_NE(HtmlHelpA, nullptr);
    SetProgramDirectoryForTesting(program.path());
    CreateQuizWindows({u"Vezu"_s, program.file(u"Paper.qqq"_s)});
    QuizState.TeachersForm->findChild<QAction*>(u"DisplayHelpContents"_s)->trigger();
    QPointer<QWidget> help;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"HelpWindow"_s) {
            help = w;
        }
    }
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), u"Vezu Help"_s);
    QTest::mouseClick(QuizState.TeachersForm->findChild<QPushButton*>(u"StartBtn"_s),
                      Qt::LeftButton);
    EXPECT_FALSE(QuizState.TeachersForm->isVisible());
    EXPECT_TRUE(help->isVisible());
    DestroyQuizWindows();
    EXPECT_FALSE(help);
    HtmlHelpUnload();
    SetProgramDirectoryForTesting({});
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

// A program folder named in Latin-1 bytes: the help file's path reaches the viewer with them.
TEST_F(SetupWindowHelp, AProgramFolderWhoseNameIsNotUtf8KeepsItsBytesInTheHelpPath) {
    const std::string program = m_program.bytesPath(u""_s) + "/caf\xe9";
    makeBytesFolder(program);
    SetProgramDirectoryForTesting(PathName::fromBytes(program));
    createWindows();
    menuItem("DisplayHelpContents")->trigger();
    menuItem("DisplayHelpIndex")->trigger();
    ASSERT_EQ(helpCalls().size(), 2u);
    EXPECT_EQ(helpCalls()[0].file, program + "/help.chm");
    EXPECT_EQ(helpCalls()[1].file, program + "/help.chm");
}

}  // namespace
