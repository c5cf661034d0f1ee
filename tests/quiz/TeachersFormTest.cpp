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
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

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
    EXPECT_EQ(TApplication::title(), u"Vezu Reader"_s);
    EXPECT_NE(QGuiApplication::applicationDisplayName(), u"Vezu Reader"_s);
    EXPECT_EQ(setup()->windowTitle(), u"Vezu"_s);
    EXPECT_EQ(setup()->property("HelpContext").toInt(), 1);
    EXPECT_FALSE(setup()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(setup()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(setup()->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(setup()->windowIcon().isNull());
    // FormShow told the help commands where the help file is.
    EXPECT_EQ(QuizState.HelpFilePath, ProgramDirectory() + u"help.chm"_s);
}

TEST_F(SetupWindow, ControlsHaveTheirNamesCaptionsAndTabOrder) {
    start();
    ASSERT_NE(setup()->findChild<TDirectoryListBox*>(u"DirectoryList"_s), nullptr);
    ASSERT_NE(setup()->findChild<TFileListBox*>(u"FileList"_s), nullptr);
    ASSERT_NE(setup()->findChild<TDriveComboBox*>(u"DriveList"_s), nullptr);
    auto* time = setup()->findChild<TSpinEdit*>(u"TimeSelect"_s);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->MinValue(), 15);
    EXPECT_EQ(time->MaxValue(), 30);
    EXPECT_EQ(time->value(), 30);
    EXPECT_FALSE(time->EditorEnabled());
    const struct {
        const char* name;
        QString caption;
    } groups[] = {{"FileSelectionGbox", u"Select Topic"_s}, {"TimerSelectGbox", u"Timer"_s}};
    for (const auto& group : groups) {
        SCOPED_TRACE(group.name);
        auto* box = setup()->findChild<QGroupBox*>(QString::fromUtf8(group.name));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title(), group.caption);
    }
    auto* timeLbl = setup()->findChild<QLabel*>(u"TimeLbl"_s);
    ASSERT_NE(timeLbl, nullptr);
    EXPECT_EQ(timeLbl->text(), u"Set Time Limit"_s);
    auto* start = setup()->findChild<QPushButton*>(u"StartBtn"_s);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text(), u"Start"_s);
    // The first fill of the file list replaced the design text by the (empty) topic.
    auto* topic = setup()->findChild<QLabel*>(u"TopicName"_s);
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->text(), u""_s);
    EXPECT_EQ(setup()->FileList->Mask(), u"*.qqq"_s);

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
        {"FileMenu", u"&File"_s, {"StartQuiz", "EndQuiz"}},
        {"Tools1",
         u"Tools"_s,
         {"RegisterFileTypes", "UseCustomText", "UseCustomSounds", "ShuffleQuestions"}},
        {"HelpMenu", u"&Help"_s, {"DisplayHelpContents", "DisplayHelpIndex", "N1", "AboutBtn"}},
    };
    auto* bar = setup()->findChild<QMenuBar*>(u"MainMenu"_s);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 3);
    for (std::size_t m = 0; m < 3; ++m) {
        SCOPED_TRACE(menus[m].menu);
        auto* menu = setup()->findChild<QMenu*>(QString::fromUtf8(menus[m].menu));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(bar->actions()[static_cast<int>(m)], menu->menuAction());
        EXPECT_EQ(menu->title(), menus[m].title);
        ASSERT_EQ(menu->actions().size(), static_cast<int>(menus[m].items.size()));
        for (std::size_t i = 0; i < menus[m].items.size(); ++i) {
            EXPECT_EQ(menu->actions()[static_cast<int>(i)]->objectName(),
                      QString::fromUtf8(menus[m].items[i]));
        }
    }
    const struct {
        const char* name;
        QString caption;
        QString shortcut;
        bool checkable;
    } items[] = {
        {"StartQuiz", u"&Start"_s, u"Ctrl+S"_s, false},
        {"EndQuiz", u"E&xit"_s, u"Ctrl+X"_s, false},
        {"RegisterFileTypes", u"Register File Types"_s, u"Ctrl+R"_s, false},
        {"UseCustomText", u"Use Custom Text"_s, u""_s, true},
        {"UseCustomSounds", u"Use Custom Sounds"_s, u""_s, true},
        {"ShuffleQuestions", u"Shuffle questions and answers"_s, u""_s, true},
        {"DisplayHelpContents", u"&Contents"_s, u"F1"_s, false},
        {"DisplayHelpIndex", u"&Index"_s, u""_s, false},
        {"AboutBtn", u"&About..."_s, u""_s, false},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        auto* action = setup()->findChild<QAction*>(QString::fromUtf8(item.name));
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
        EXPECT_EQ(MessageBox::recorded()[0].text, u"You Must Select A File"_s);
        EXPECT_EQ(MessageBox::recorded()[0].caption, u"File Not Found"_s);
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
        {"a1.qqq", "[Main]\r\nTopic=Fractions\r\nQuestions=4\r\n", u"Fractions"_s, 4},
        {"a2.qqq", "[Main]\r\nOther=1\r\n", u"Fractions"_s, 4},
        {"a3.qqq", "[main]\r\ntopic=History\r\nQUESTIONS=0x0A\r\n", u"History"_s, 10},
        {"a4.qqq", "[Main]\r\nTopic=\r\nQuestions=five\r\n", u""_s, 10},
        {"a5.qqq", "[Main]\r\nTopic=" + QByteArray(40, 'T') + "\r\nQuestions=-2\r\n",
         QString(30, u'T'), -2},
        {"a6.qqq", QByteArray("\x00\xff\x01[Main\x00]\r\n=\x1a\xfe", 11), QString(30, u'T'), -2},
        {"a7.qqq", "[Q1]\r\nTopic=Wrong section\r\n", QString(30, u'T'), -2},
        {"a8.qqq", "[Main]\r\nTopic=Caf\xe9\r\nQuestions=$FF\r\n", u"Caf\u00e9"_s, 255},
    };
    for (const auto& step : steps) {
        write(QString::fromUtf8(step.name), step.content);
    }
    start();
    ASSERT_EQ(setup()->FileList->count(), 8);
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE(steps[row].name);
        setup()->FileList->setCurrentRow(row);
        EXPECT_EQ(QuizState.PaperPath, folder.file(u"bin/"_s + QString::fromUtf8(steps[row].name)));
        EXPECT_EQ(setup()->TopicName->text(), steps[row].topic);
        EXPECT_EQ(QuizState.QuestionCount, steps[row].count);
    }
    EXPECT_TRUE(MessageBox::recorded().empty());
}

TEST_F(SetupWindow, KeyboardMovesTheSelectionAndReadsEachPaper) {
    write(u"a.qqq"_s, "[Main]\r\nTopic=Alpha\r\n");
    write(u"b.qqq"_s, "[Main]\r\nTopic=Beta\r\n");
    start();
    setup()->FileList->setFocus();
    setup()->FileList->setCurrentRow(0);
    QTest::keyClick(setup()->FileList, Qt::Key_Down);
    EXPECT_EQ(setup()->TopicName->text(), u"Beta"_s);
    QTest::keyClick(setup()->FileList, Qt::Key_Up);
    EXPECT_EQ(setup()->TopicName->text(), u"Alpha"_s);
}

TEST_F(SetupWindow, AnotherFolderEmptiesThePathButKeepsTheTopic) {
    write(u"a.qqq"_s, "[Main]\r\nTopic=Fractions\r\n");
    write(u"sub/b.qqq"_s, "[Main]\r\nTopic=Other\r\n");
    start();
    setup()->FileList->setCurrentRow(0);
    ASSERT_EQ(setup()->TopicName->text(), u"Fractions"_s);
    setup()->DirectoryList->setDirectory(folder.file(u"bin/sub"_s));
    EXPECT_EQ(QuizState.PaperPath, u""_s);
    EXPECT_EQ(setup()->TopicName->text(), u"Fractions"_s);
    EXPECT_EQ(setup()->FileList->count(), 1);
    EXPECT_EQ(QDir::currentPath(), folder.file(u"bin/sub"_s));
    setup()->BeginQuiz();
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text, u"You Must Select A File"_s);
}

TEST_F(SetupWindow, CommandLinePreselectsThePaperInItsFolder) {
    const QString paper = write(u"papers/Capitals.qqq"_s, PaperText("Capital Cities", 2, {}));
    for (const QString& argument : {paper, u'"' + paper + u'"'}) {
        SCOPED_TRACE(argument.toStdString());
        QuizState = QuizStateRecord{};
        start({argument});
        EXPECT_EQ(setup()->FileList->Directory(), folder.file(u"bin/papers"_s));
        EXPECT_EQ(setup()->DirectoryList->Directory(), folder.file(u"bin/papers"_s));
        EXPECT_EQ(setup()->FileList->FileName(), paper);
        EXPECT_EQ(QuizState.PaperPath, paper);
        EXPECT_EQ(setup()->TopicName->text(), u"Capital Cities"_s);
        EXPECT_EQ(QuizState.QuestionCount, 2);
        EXPECT_EQ(QDir::currentPath(), folder.file(u"bin/papers"_s));
        setup()->BeginQuiz();
        EXPECT_TRUE(MessageBox::recorded().empty());
        EXPECT_TRUE(quiz()->isVisible());
        EXPECT_FALSE(setup()->isVisible());
        stop();
    }
}

TEST_F(SetupWindow, PaperNotMatchingTheMaskBecomesTheMask) {
    write(u"papers/other.qqq"_s, "[Main]\r\nTopic=Other\r\n");
    const QString odd = write(u"papers/Quiz.txt"_s, "[Main]\r\nTopic=Odd name\r\n");
    start({odd});
    EXPECT_EQ(setup()->FileList->Mask(), u"Quiz.txt"_s);
    ASSERT_EQ(setup()->FileList->count(), 1);
    EXPECT_EQ(setup()->FileList->FileName(), odd);
    EXPECT_EQ(setup()->TopicName->text(), u"Odd name"_s);
    // The mask stays for the rest of the run.
    setup()->DirectoryList->setDirectory(binPath());
    EXPECT_EQ(setup()->FileList->Mask(), u"Quiz.txt"_s);
    stop();

    const QString upper = write(u"papers/UPPER.QQQ"_s, "[Main]\r\nTopic=Upper\r\n");
    start({upper});
    EXPECT_EQ(setup()->FileList->Mask(), u"*.qqq"_s);
    EXPECT_EQ(setup()->FileList->count(), 2);
    EXPECT_EQ(setup()->TopicName->text(), u"Upper"_s);
}

TEST_F(SetupWindow, CommandLinePathThatIsNoFileIsReportedAndNothingIsSelected) {
    write(u"settings.dat"_s, "Y\r\nN\r\n20\r\n");
    write(u"sub/x.qqq"_s, "[Main]\r\nTopic=X\r\n");
    // A hidden paper exists but is never listed, so it cannot be selected either.
    const QString hidden = write(u"sub/.hidden.qqq"_s, "[Main]\r\nTopic=Hidden\r\n");
    const QString paths[] = {folder.file(u"bin/missing.qqq"_s), folder.file(u"bin/sub"_s),
                             folder.file(u"nowhere/at/all.qqq"_s), hidden};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        MessageBox::clearRecorded();
        start({path});
        ASSERT_EQ(MessageBox::recorded().size(), 1u);
        EXPECT_TRUE(MessageBox::recorded()[0].text.contains(path));
        EXPECT_EQ(MessageBox::recorded()[0].caption, u"Vezu Reader"_s);
        EXPECT_EQ(MessageBox::recorded()[0].icon, MessageBox::Icon::Error);
        EXPECT_TRUE(setup()->isVisible());
        EXPECT_EQ(setup()->FileList->FileName(), u""_s);
        EXPECT_TRUE(setup()->UseCustomText->isChecked());
        EXPECT_EQ(setup()->TimeSelect->value(), 20);
        MessageBox::clearRecorded();
        setup()->BeginQuiz();
        ASSERT_EQ(MessageBox::recorded().size(), 1u);
        EXPECT_EQ(MessageBox::recorded()[0].text, u"You Must Select A File"_s);
        stop();
    }
}

TEST_F(SetupWindow, UnreadableCommandLinePaperIsSelectedAndReadsAsEmpty) {
    if (rerunUnprivileged()) {
        return;
    }
    const QString paper = write(u"papers/locked.qqq"_s, PaperText("Locked", 3, {}));
    ASSERT_TRUE(QFile::setPermissions(paper, QFile::WriteOwner));
    start({paper});
    EXPECT_TRUE(MessageBox::recorded().empty());
    EXPECT_EQ(setup()->FileList->FileName(), paper);
    EXPECT_EQ(QuizState.PaperPath, paper);
    EXPECT_EQ(setup()->TopicName->text(), u""_s);
    EXPECT_EQ(QuizState.QuestionCount, 0);
    setup()->BeginQuiz();
    EXPECT_TRUE(MessageBox::recorded().empty());
    EXPECT_TRUE(quiz()->isVisible());
    EXPECT_EQ(quiz()->windowTitle(), u"Vezu - "_s);
    stop();

    // A paper in a folder that may not be searched cannot be found at all.
    ASSERT_TRUE(QFile::setPermissions(paper, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(folder.file(u"bin/papers"_s), QFile::ReadOwner));
    start({paper});
    EXPECT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(setup()->FileList->FileName(), u""_s);
    QFile::setPermissions(folder.file(u"bin/papers"_s),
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
    QTest::keyClicks(time, u"2"_s);
    QTest::keyClick(time, Qt::Key_Backspace);
    QTest::keyClick(time, Qt::Key_Delete);
    QApplication::clipboard()->setText(u"25"_s);
    QTest::keyClick(time, Qt::Key_V, Qt::ControlModifier);
    auto* editor = time->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClick(time, Qt::Key_Backspace);
    EXPECT_EQ(time->value(), 16);
    EXPECT_EQ(editor->text(), u"16"_s);
}

TEST_F(SetupWindow, ExitAndTheCloseBoxWriteTheSettingsInTheProgramFolder) {
    write(u"sub/x.qqq"_s, "");
    start();
    setup()->UseCustomSounds->trigger();
    setup()->TimeSelect->setValue(22);
    setup()->DirectoryList->setDirectory(folder.file(u"bin/sub"_s));
    setup()->EndQuiz->trigger();
    EXPECT_EQ(settingsFile(), "N\r\nY\r\n22\r\n");
    EXPECT_FALSE(QFileInfo::exists(folder.file(u"bin/sub/settings.dat"_s)));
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
    const QString paper = write(u"p.qqq"_s, PaperText("Keys", 1, {}));
    start();
    QApplication::setActiveWindow(setup());
    ASSERT_TRUE(QTest::qWaitForWindowActive(setup()));
    QTest::keyClick(setup()->DirectoryList, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text, u"You Must Select A File"_s);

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
    start({write(u"p.qqq"_s, PaperText("Topic", 1, {{"Why?", {"a", "b", "c", "d"}, "a"}}))});
    setup()->BeginQuiz();
    ASSERT_TRUE(quiz()->isVisible());
    for (QWidget* window : {static_cast<QWidget*>(setup()), static_cast<QWidget*>(quiz())}) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const bool reads = qobject_cast<QLabel*>(control) != nullptr &&
                               !qobject_cast<QLabel*>(control)->text().isEmpty();
            // Qt's own parts of a control ("qt_...") are read through the control.
            const QString name = control->objectName();
            if (name.isEmpty() || name.startsWith(u"qt_"_s) ||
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
              u"Why?"_s);
}

// The share of the pixels along a control's edge (its outer 3 pixels) that two drawings of
// it have in different colours: a focus mark on the frame changes most of them, a mark on one
// item of a list few.
double edgeChange(const QImage& a, const QImage& b) {
    int changed = 0;
    int all = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int edge = std::min({x, y, a.width() - 1 - x, a.height() - 1 - y});
            if (edge < 3) {
                ++all;
                changed += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            }
        }
    }
    return all == 0 ? 0 : double(changed) / all;
}

// Every Tab stop shows that it has the focus, around its whole edge.
TEST_F(SetupWindow, EveryTabStopShowsItsFocus) {
    write(u"a.qqq"_s, PaperText("A", 1, {}));
    start();
    setup()->show();
    setup()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(setup()));
    // Tab itself moves the focus: a style shows some focus only after keys have moved it.
    setup()->TimeSelect->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(setup()->StartBtn->hasFocus());
    QWidget* stops[] = {setup()->DirectoryList, setup()->FileList, setup()->DriveList,
                        setup()->TimeSelect, setup()->StartBtn};
    for (QWidget* stop : stops) {
        SCOPED_TRACE(stop->objectName().toStdString());
        const QImage without = stop->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(stop->hasFocus());
        EXPECT_GT(edgeChange(stop->grab().toImage(), without), 0.3);
    }
}

// The box for Start without a paper is wide enough for its caption in a title bar's bold
// type, with room for the close box, however short its text.
TEST_F(SetupWindow, TheFileNotFoundBoxShowsItsCaptionWhole) {
    start();
    setup()->BeginQuiz();
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    const MessageBox::Record& asked = MessageBox::recorded()[0];
    const std::unique_ptr<QMessageBox> box =
        MessageBox::make(setup(), asked.text, asked.caption, asked.icon);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    EXPECT_EQ(box->windowTitle(), u"File Not Found"_s);
    QFont title = QApplication::font();
    title.setBold(true);
    EXPECT_GE(box->width(), QFontMetrics(title).horizontalAdvance(u"File Not Found"_s) + 100)
        << box->width();
}

}  // namespace
