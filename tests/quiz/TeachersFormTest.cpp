#include "QuizFixture.h"

#include "quiz/About.h"
#include "quiz/Output.h"
#include "quiz/QuizState.h"
#include "quiz/Students.h"
#include "quiz/TeachersForm.h"

#include "app/MessageBox.h"
#include "app/ProgramDirectory.h"
#include "app/TApplication.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/TDriveComboBox.h"
#include "widgets/TFileListBox.h"
#include "widgets/TSpinEdit.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

using SetupWindow = QuizFixture;

TEST_F(SetupWindow, StartUpCreatesTheFourWindowsAndShowsOnlyTheSetupWindow) {
    start();
    ASSERT_NE(QuizState.TeachersForm, nullptr);
    ASSERT_NE(QuizState.StudentsForm, nullptr);
    ASSERT_NE(QuizState.OutputForm, nullptr);
    ASSERT_NE(QuizState.AboutBox, nullptr);
    EXPECT_TRUE(setup()->isVisible());
    EXPECT_FALSE(quiz()->isVisible());
    EXPECT_FALSE(QuizState.OutputForm->isVisible());
    EXPECT_FALSE(QuizState.AboutBox->isVisible());
    EXPECT_EQ(TApplication::title(), "Vezu Reader");
    EXPECT_NE(QGuiApplication::applicationDisplayName(), "Vezu Reader");
    EXPECT_EQ(setup()->windowTitle(), "Vezu");
    EXPECT_EQ(setup()->property("HelpContext").toInt(), 1);
    EXPECT_FALSE(setup()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(setup()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(setup()->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(setup()->windowIcon().isNull());
    // FormShow told the help commands where the help file is.
    EXPECT_EQ(QuizState.HelpFilePath, ProgramDirectory() + "help.chm");
}

TEST_F(SetupWindow, ControlsHaveTheirNamesCaptionsAndTabOrder) {
    start();
    ASSERT_NE(setup()->findChild<TDirectoryListBox*>("DirectoryList"), nullptr);
    ASSERT_NE(setup()->findChild<TFileListBox*>("FileList"), nullptr);
    ASSERT_NE(setup()->findChild<TDriveComboBox*>("DriveList"), nullptr);
    auto* time = setup()->findChild<TSpinEdit*>("TimeSelect");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->MinValue(), 15);
    EXPECT_EQ(time->MaxValue(), 30);
    EXPECT_EQ(time->value(), 30);
    EXPECT_FALSE(time->EditorEnabled());
    const struct {
        const char* name;
        QString caption;
    } groups[] = {{"FileSelectionGbox", "Select Topic"}, {"TimerSelectGbox", "Timer"}};
    for (const auto& group : groups) {
        SCOPED_TRACE(group.name);
        auto* box = setup()->findChild<QGroupBox*>(group.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title(), group.caption);
    }
    auto* timeLbl = setup()->findChild<QLabel*>("TimeLbl");
    ASSERT_NE(timeLbl, nullptr);
    EXPECT_EQ(timeLbl->text(), "Set Time Limit");
    auto* start = setup()->findChild<QPushButton*>("StartBtn");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text(), "Start");
    // The first fill of the file list replaced the design text by the (empty) topic.
    auto* topic = setup()->findChild<QLabel*>("TopicName");
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->text(), "");
    EXPECT_EQ(setup()->FileList->Mask(), "*.qqq");

    // The five controls come in this order in the focus chain.
    const std::vector<QWidget*> expected = {setup()->DirectoryList, setup()->FileList,
                                            setup()->DriveList, setup()->TimeSelect,
                                            setup()->StartBtn};
    std::vector<QWidget*> order;
    QWidget* widget = setup()->DirectoryList;
    do {
        if (std::find(expected.begin(), expected.end(), widget) != expected.end()) {
            order.push_back(widget);
        }
        widget = widget->nextInFocusChain();
    } while (widget != setup()->DirectoryList);
    EXPECT_EQ(order, expected);
}

TEST_F(SetupWindow, MenuHasEveryItemWithCaptionShortcutAndTick) {
    start();
    const struct {
        const char* menu;
        QString title;
        std::vector<const char*> items;
    } menus[] = {
        {"FileMenu", "&File", {"StartQuiz", "EndQuiz"}},
        {"Tools1", "Tools", {"RegisterFileTypes", "UseCustomText", "UseCustomSounds"}},
        {"HelpMenu", "&Help", {"DisplayHelpContents", "DisplayHelpIndex", "N1", "AboutBtn"}},
    };
    auto* bar = setup()->findChild<QMenuBar*>("MainMenu");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 3);
    for (std::size_t m = 0; m < 3; ++m) {
        SCOPED_TRACE(menus[m].menu);
        auto* menu = setup()->findChild<QMenu*>(menus[m].menu);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(bar->actions()[static_cast<int>(m)], menu->menuAction());
        EXPECT_EQ(menu->title(), menus[m].title);
        ASSERT_EQ(menu->actions().size(), static_cast<int>(menus[m].items.size()));
        for (std::size_t i = 0; i < menus[m].items.size(); ++i) {
            EXPECT_EQ(menu->actions()[static_cast<int>(i)]->objectName(), menus[m].items[i]);
        }
    }
    const struct {
        const char* name;
        QString caption;
        QString shortcut;
        bool checkable;
    } items[] = {
        {"StartQuiz", "&Start", "Ctrl+S", false},
        {"EndQuiz", "E&xit", "Ctrl+X", false},
        {"RegisterFileTypes", "Register File Types", "Ctrl+R", false},
        {"UseCustomText", "Use Custom Text", "", true},
        {"UseCustomSounds", "Use Custom Sounds", "", true},
        {"DisplayHelpContents", "&Contents", "F1", false},
        {"DisplayHelpIndex", "&Index", "", false},
        {"AboutBtn", "&About...", "", false},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        auto* action = setup()->findChild<QAction*>(item.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), item.caption);
        EXPECT_EQ(action->shortcut().toString(), item.shortcut);
        EXPECT_EQ(action->isCheckable(), item.checkable);
        EXPECT_FALSE(action->isChecked());
    }
    EXPECT_TRUE(setup()->N1->isSeparator());
    EXPECT_FALSE(setup()->DisplayHelpContents->icon().isNull());
    ASSERT_EQ(setup()->ImageList1.size(), 1u);
}

TEST_F(SetupWindow, StartWithNothingSelectedAsksForAFile) {
    start();
    for (auto press : {+[](TTeachersForm* w) { QTest::mouseClick(w->StartBtn, Qt::LeftButton); },
                       +[](TTeachersForm* w) { w->StartQuiz->trigger(); }}) {
        MessageBox::clearRecorded();
        press(setup());
        ASSERT_EQ(MessageBox::recorded().size(), 1u);
        EXPECT_EQ(MessageBox::recorded()[0].text, "You Must Select A File");
        EXPECT_EQ(MessageBox::recorded()[0].caption, "File Not Found");
        EXPECT_EQ(MessageBox::recorded()[0].icon, MessageBox::Icon::None);
        EXPECT_TRUE(setup()->isVisible());
        EXPECT_FALSE(quiz()->isVisible());
    }
}

TEST_F(SetupWindow, SelectingPapersReadsTopicAndCountWithTheDefaultRule) {
    const struct {
        const char* name;
        QByteArray content;
        QString topic;
        int32_t count;
    } steps[] = {
        {"a1.qqq", "[Main]\r\nTopic=Fractions\r\nQuestions=4\r\n", "Fractions", 4},
        {"a2.qqq", "[Main]\r\nOther=1\r\n", "Fractions", 4},
        {"a3.qqq", "[main]\r\ntopic=History\r\nQUESTIONS=0x0A\r\n", "History", 10},
        {"a4.qqq", "[Main]\r\nTopic=\r\nQuestions=five\r\n", "", 10},
        {"a5.qqq", "[Main]\r\nTopic=" + QByteArray(40, 'T') + "\r\nQuestions=-2\r\n",
         QString(30, 'T'), -2},
        {"a6.qqq", QByteArray("\x00\xff\x01[Main\x00]\r\n=\x1a\xfe", 11), QString(30, 'T'), -2},
        {"a7.qqq", "[Q1]\r\nTopic=Wrong section\r\n", QString(30, 'T'), -2},
        {"a8.qqq", "[Main]\r\nTopic=Caf\xe9\r\nQuestions=$FF\r\n", "Caf\u00e9", 255},
    };
    for (const auto& step : steps) {
        write(step.name, step.content);
    }
    start();
    ASSERT_EQ(setup()->FileList->count(), 8);
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE(steps[row].name);
        setup()->FileList->setCurrentRow(row);
        EXPECT_EQ(QuizState.PaperPath, folder.file(QString("bin/") + steps[row].name));
        EXPECT_EQ(setup()->TopicName->text(), steps[row].topic);
        EXPECT_EQ(QuizState.QuestionCount, steps[row].count);
    }
    EXPECT_TRUE(MessageBox::recorded().empty());
}

TEST_F(SetupWindow, KeyboardMovesTheSelectionAndReadsEachPaper) {
    write("a.qqq", "[Main]\r\nTopic=Alpha\r\n");
    write("b.qqq", "[Main]\r\nTopic=Beta\r\n");
    start();
    setup()->FileList->setFocus();
    setup()->FileList->setCurrentRow(0);
    QTest::keyClick(setup()->FileList, Qt::Key_Down);
    EXPECT_EQ(setup()->TopicName->text(), "Beta");
    QTest::keyClick(setup()->FileList, Qt::Key_Up);
    EXPECT_EQ(setup()->TopicName->text(), "Alpha");
}

TEST_F(SetupWindow, AnotherFolderEmptiesThePathButKeepsTheTopic) {
    write("a.qqq", "[Main]\r\nTopic=Fractions\r\n");
    write("sub/b.qqq", "[Main]\r\nTopic=Other\r\n");
    start();
    setup()->FileList->setCurrentRow(0);
    ASSERT_EQ(setup()->TopicName->text(), "Fractions");
    setup()->DirectoryList->setDirectory(folder.file("bin/sub"));
    EXPECT_EQ(QuizState.PaperPath, "");
    EXPECT_EQ(setup()->TopicName->text(), "Fractions");
    EXPECT_EQ(setup()->FileList->count(), 1);
    EXPECT_EQ(QDir::currentPath(), folder.file("bin/sub"));
    setup()->BeginQuiz();
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text, "You Must Select A File");
}

TEST_F(SetupWindow, CommandLinePreselectsThePaperInItsFolder) {
    const QString paper = write("papers/Capitals.qqq", PaperText("Capital Cities", 2, {}));
    for (const QString& argument : {paper, '"' + paper + '"'}) {
        SCOPED_TRACE(argument.toStdString());
        QuizState = QuizStateRecord{};
        start({argument});
        EXPECT_EQ(setup()->FileList->Directory(), folder.file("bin/papers"));
        EXPECT_EQ(setup()->DirectoryList->Directory(), folder.file("bin/papers"));
        EXPECT_EQ(setup()->FileList->FileName(), paper);
        EXPECT_EQ(QuizState.PaperPath, paper);
        EXPECT_EQ(setup()->TopicName->text(), "Capital Cities");
        EXPECT_EQ(QuizState.QuestionCount, 2);
        EXPECT_EQ(QDir::currentPath(), folder.file("bin/papers"));
        setup()->BeginQuiz();
        EXPECT_TRUE(MessageBox::recorded().empty());
        EXPECT_TRUE(quiz()->isVisible());
        EXPECT_FALSE(setup()->isVisible());
        stop();
    }
}

TEST_F(SetupWindow, PaperNotMatchingTheMaskBecomesTheMask) {
    write("papers/other.qqq", "[Main]\r\nTopic=Other\r\n");
    const QString odd = write("papers/Quiz.txt", "[Main]\r\nTopic=Odd name\r\n");
    start({odd});
    EXPECT_EQ(setup()->FileList->Mask(), "Quiz.txt");
    ASSERT_EQ(setup()->FileList->count(), 1);
    EXPECT_EQ(setup()->FileList->FileName(), odd);
    EXPECT_EQ(setup()->TopicName->text(), "Odd name");
    // The mask stays for the rest of the run.
    setup()->DirectoryList->setDirectory(binPath());
    EXPECT_EQ(setup()->FileList->Mask(), "Quiz.txt");
    stop();

    const QString upper = write("papers/UPPER.QQQ", "[Main]\r\nTopic=Upper\r\n");
    start({upper});
    EXPECT_EQ(setup()->FileList->Mask(), "*.qqq");
    EXPECT_EQ(setup()->FileList->count(), 2);
    EXPECT_EQ(setup()->TopicName->text(), "Upper");
}

TEST_F(SetupWindow, CommandLinePathThatIsNoFileIsReportedAndNothingIsSelected) {
    write("settings.dat", "Y\r\nN\r\n20\r\n");
    write("sub/x.qqq", "[Main]\r\nTopic=X\r\n");
    // A hidden paper exists but is never listed, so it cannot be selected either.
    const QString hidden = write("sub/.hidden.qqq", "[Main]\r\nTopic=Hidden\r\n");
    const QString paths[] = {folder.file("bin/missing.qqq"), folder.file("bin/sub"),
                             folder.file("nowhere/at/all.qqq"), hidden};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        MessageBox::clearRecorded();
        start({path});
        ASSERT_EQ(MessageBox::recorded().size(), 1u);
        EXPECT_TRUE(MessageBox::recorded()[0].text.contains(path));
        EXPECT_EQ(MessageBox::recorded()[0].caption, "Vezu Reader");
        EXPECT_EQ(MessageBox::recorded()[0].icon, MessageBox::Icon::Error);
        EXPECT_TRUE(setup()->isVisible());
        EXPECT_EQ(setup()->FileList->FileName(), "");
        EXPECT_TRUE(setup()->UseCustomText->isChecked());
        EXPECT_EQ(setup()->TimeSelect->value(), 20);
        MessageBox::clearRecorded();
        setup()->BeginQuiz();
        ASSERT_EQ(MessageBox::recorded().size(), 1u);
        EXPECT_EQ(MessageBox::recorded()[0].text, "You Must Select A File");
        stop();
    }
}

TEST_F(SetupWindow, UnreadableCommandLinePaperIsSelectedAndReadsAsEmpty) {
    if (rerunUnprivileged()) {
        return;
    }
    const QString paper = write("papers/locked.qqq", PaperText("Locked", 3, {}));
    ASSERT_TRUE(QFile::setPermissions(paper, QFile::WriteOwner));
    start({paper});
    EXPECT_TRUE(MessageBox::recorded().empty());
    EXPECT_EQ(setup()->FileList->FileName(), paper);
    EXPECT_EQ(QuizState.PaperPath, paper);
    EXPECT_EQ(setup()->TopicName->text(), "");
    EXPECT_EQ(QuizState.QuestionCount, 0);
    setup()->BeginQuiz();
    EXPECT_TRUE(MessageBox::recorded().empty());
    EXPECT_TRUE(quiz()->isVisible());
    EXPECT_EQ(quiz()->windowTitle(), "Vezu - ");
    stop();

    // A paper in a folder that may not be searched cannot be found at all.
    ASSERT_TRUE(QFile::setPermissions(paper, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(folder.file("bin/papers"), QFile::ReadOwner));
    start({paper});
    EXPECT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(setup()->FileList->FileName(), "");
    QFile::setPermissions(folder.file("bin/papers"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(SetupWindow, TimeLimitStepsWithinItsRangeAndRefusesTyping) {
    start();
    TSpinEdit* time = setup()->TimeSelect;
    time->setFocus();
    QTest::keyClick(time, Qt::Key_Up);
    EXPECT_EQ(time->value(), 30);
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(time, Qt::Key_Down);
    }
    EXPECT_EQ(time->value(), 15);
    QTest::keyClick(time, Qt::Key_Up);
    EXPECT_EQ(time->value(), 16);
    QTest::keyClicks(time, "2");
    QTest::keyClick(time, Qt::Key_Backspace);
    QTest::keyClick(time, Qt::Key_Delete);
    QApplication::clipboard()->setText("25");
    QTest::keyClick(time, Qt::Key_V, Qt::ControlModifier);
    auto* editor = time->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClick(time, Qt::Key_Backspace);
    EXPECT_EQ(time->value(), 16);
    EXPECT_EQ(editor->text(), "16");
}

TEST_F(SetupWindow, ExitAndTheCloseBoxWriteTheSettingsInTheProgramFolder) {
    write("sub/x.qqq", "");
    start();
    setup()->UseCustomSounds->trigger();
    setup()->TimeSelect->setValue(22);
    setup()->DirectoryList->setDirectory(folder.file("bin/sub"));
    setup()->EndQuiz->trigger();
    EXPECT_EQ(settingsFile(), "N\r\nY\r\n22\r\n");
    EXPECT_FALSE(QFileInfo::exists(folder.file("bin/sub/settings.dat")));
    stop();

    start();
    EXPECT_TRUE(setup()->UseCustomSounds->isChecked());
    EXPECT_TRUE(QuizSettings.CustomSoundsOn);
    EXPECT_EQ(setup()->TimeSelect->value(), 22);
    setup()->UseCustomSounds->trigger();
    setup()->close();
    EXPECT_EQ(settingsFile(), "N\r\nN\r\n22\r\n");
}

TEST_F(SetupWindow, ShortcutsReachStartAndExit) {
    const QString paper = write("p.qqq", PaperText("Keys", 1, {}));
    start();
    QApplication::setActiveWindow(setup());
    ASSERT_TRUE(QTest::qWaitForWindowActive(setup()));
    QTest::keyClick(setup()->DirectoryList, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text, "You Must Select A File");

    // Ctrl+X in the time limit's read-only text is Exit, not a cut.
    setup()->TimeSelect->setValue(19);
    setup()->TimeSelect->setFocus();
    QTest::keyClick(setup()->TimeSelect, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(setup()->TimeSelect->value(), 19);
    EXPECT_EQ(settingsFile(), "N\r\nN\r\n19\r\n");

    setup()->FileList->setFileName(paper);
    QTest::keyClick(setup()->FileList, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_TRUE(quiz()->isVisible());
    EXPECT_FALSE(setup()->isVisible());
}

TEST_F(SetupWindow, CustomItemsFlipTheirTickAndSwitch) {
    start();
    setup()->UseCustomText->trigger();
    EXPECT_TRUE(setup()->UseCustomText->isChecked());
    EXPECT_TRUE(QuizSettings.CustomTextOn);
    EXPECT_FALSE(QuizSettings.CustomSoundsOn);
    setup()->UseCustomText->trigger();
    EXPECT_FALSE(setup()->UseCustomText->isChecked());
    EXPECT_FALSE(QuizSettings.CustomTextOn);
    setup()->UseCustomSoundsClick();
    EXPECT_TRUE(setup()->UseCustomSounds->isChecked());
    EXPECT_TRUE(QuizSettings.CustomSoundsOn);
    // Neither writes the file.
    EXPECT_TRUE(settingsFile().isEmpty());
}

TEST_F(SetupWindow, EveryControlHasANameAScreenReaderCanRead) {
    start({write("p.qqq", PaperText("Topic", 1, {{"Why?", {"a", "b", "c", "d"}, "a"}}))});
    setup()->BeginQuiz();
    ASSERT_TRUE(quiz()->isVisible());
    for (QWidget* window : {static_cast<QWidget*>(setup()), static_cast<QWidget*>(quiz())}) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const bool reads = qobject_cast<QLabel*>(control) != nullptr &&
                               !qobject_cast<QLabel*>(control)->text().isEmpty();
            // Qt's own parts of a control ("qt_...") are read through the control.
            const QString name = control->objectName();
            if (name.isEmpty() || name.startsWith("qt_") ||
                !(reads || control->focusPolicy() != Qt::NoFocus)) {
                continue;
            }
            SCOPED_TRACE(control->objectName().toStdString());
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(face, nullptr);
            EXPECT_FALSE(face->text(QAccessible::Name).isEmpty());
        }
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(quiz()->TextLbl)->text(QAccessible::Name),
              "Why?");
}

}  // namespace
