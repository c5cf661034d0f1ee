// Start-up work that waits for the setup window's first frame.
#include "quiz/QuizApp.h"

#include "quiz/About.h"
#include "quiz/Output.h"
#include "QuizFixture.h"
#include "quiz/QuizIcons.h"
#include "quiz/QuizState.h"
#include "quiz/Students.h"
#include "quiz/TeachersForm.h"
#include "folders/FolderEntries.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/TFileListBox.h"
#include "widgets/TSpinEdit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// AfterFirstFrame's watch and the setup window's input guard are plain objects among the
// window's children, each gone (with the longest wait's timer) once it has done its work.
bool watchPending(const QObject* window) {
    const QList<QObject*> children = window->findChildren<QObject*>(Qt::FindDirectChildrenOnly);
    return std::any_of(children.begin(), children.end(), [](const QObject* child) {
        return child->metaObject() == &QObject::staticMetaObject;
    });
}

class CountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(AfterFirstFrame, WorkRunsOnceRightAfterTheFirstFrame) {
    CountingWindow window;
    int runs = 0;
    int paintsBeforeWork = -1;
    AfterFirstFrame(&window, [&] {
        ++runs;
        paintsBeforeWork = window.paints;
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 200));
    EXPECT_EQ(runs, 1);
    EXPECT_GE(paintsBeforeWork, 1) << "the work came before the window was drawn";
    // The watch is gone, with the timer of its longest wait: more frames bring no second run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !watchPending(&window); }, 2000));
    window.update();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

// The setup window is a main window whose client area is covered by its controls.
TEST(AfterFirstFrame, AMainWindowCoveredByItsControlsGivesItsFrameToo) {
    QMainWindow window;
    window.setCentralWidget(new QLabel(u"Covered"_s));
    window.menuBar()->addMenu(u"File"_s);
    QElapsedTimer clock;
    clock.start();
    qint64 ranAfter = -1;
    AfterFirstFrame(&window, [&] { ranAfter = clock.elapsed(); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ranAfter >= 0; }, 200));
    EXPECT_LT(ranAfter, 200) << "the work waited for the longest wait, not for the frame";
}

TEST(AfterFirstFrame, WorkRunsAlsoWhenTheWindowIsNeverDrawn) {
    CountingWindow window;
    int runs = 0;
    AfterFirstFrame(&window, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !watchPending(&window); }, 2000));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(window.paints, 0);
}

// The program's own start: only the setup window comes before the first frame.
// Starts the quiz program's windows, calling onShow each time a widget is shown meanwhile.
void startWatchingShows(const QStringList& arguments, const std::function<void()>& onShow) {
    class ShowWatch : public QObject {
    public:
        explicit ShowWatch(const std::function<void()>& shown) : m_shown(shown) {}

    protected:
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Show) {
                m_shown();
            }
            return false;
        }

    private:
        const std::function<void()>& m_shown;
    } watch(onShow);
    QApplication::instance()->installEventFilter(&watch);
    StartQuizWindows(arguments, {});
    QApplication::instance()->removeEventFilter(&watch);
}

class StartQuizWindowsTest : public QuizFixture {
protected:
    void TearDown() override {
        DestroyQuizWindows();
        QuizFixture::TearDown();
    }

    static bool hiddenWindowsExist() {
        return QuizState.StudentsForm != nullptr && QuizState.OutputForm != nullptr &&
               QuizState.AboutBox != nullptr;
    }
};

TEST_F(StartQuizWindowsTest, TheHiddenWindowsFollowTheFirstFrameThenTheWorkRuns) {
    bool windowsBeforeWork = false;
    int runs = 0;
    StartQuizWindows({u"Vezu"_s}, [&] {
        windowsBeforeWork = hiddenWindowsExist();
        ++runs;
    });
    ASSERT_NE(QuizState.TeachersForm, nullptr);
    EXPECT_TRUE(QuizState.TeachersForm->isVisible());
    EXPECT_FALSE(hiddenWindowsExist()) << "made before the first frame, which waits for them";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(QuizState.TeachersForm));
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 1000));
    EXPECT_TRUE(windowsBeforeWork);
    ASSERT_TRUE(hiddenWindowsExist());
    // In their initial state: hidden, and each the window it should be.
    EXPECT_EQ(QuizState.StudentsForm->objectName(), u"StudentsForm"_s);
    EXPECT_EQ(QuizState.OutputForm->objectName(), u"OutputForm"_s);
    EXPECT_EQ(QuizState.AboutBox->objectName(), u"AboutBox"_s);
    EXPECT_FALSE(QuizState.StudentsForm->isVisible());
    EXPECT_FALSE(QuizState.OutputForm->isVisible());
    EXPECT_FALSE(QuizState.AboutBox->isVisible());
    // Made once: a later frame brings neither new windows nor a second run.
    const QWidget* quiz = QuizState.StudentsForm;
    EXPECT_TRUE(QTest::qWaitFor([] { return !watchPending(QuizState.TeachersForm); }, 2000));
    QuizState.TeachersForm->update();
    QCoreApplication::processEvents();
    EXPECT_EQ(QuizState.StudentsForm, quiz);
    EXPECT_EQ(runs, 1);
}

// Records, for each event of the given type that reaches the setup window, whether the three
// hidden windows were there by then.
class ArrivalWatch : public QObject {
public:
    explicit ArrivalWatch(QEvent::Type type) : m_type(type) {}
    int arrived = 0;
    int arrivedWithWindows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == m_type) {
            ++arrived;
            if (QuizState.StudentsForm && QuizState.OutputForm && QuizState.AboutBox) {
                ++arrivedWithWindows;
            }
        }
        return false;
    }

private:
    QEvent::Type m_type;
};

TEST_F(StartQuizWindowsTest, InputBeforeTheFirstFrameFindsEveryWindowMade) {
    const struct {
        const char* what;
        std::function<QEvent*()> make;
    } cases[] = {
        {"key press",
         [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier); }},
        {"mouse press",
         [] {
             return new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
         }},
        {"close request", [] { return new QCloseEvent(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int runs = 0;
        StartQuizWindows({u"Vezu"_s}, [&] { ++runs; });
        ASSERT_FALSE(hiddenWindowsExist());
        std::unique_ptr<QEvent> event(c.make());
        event->ignore();
        ArrivalWatch watch(event->type());
        QuizState.TeachersForm->installEventFilter(&watch);
        QCoreApplication::sendEvent(QuizState.TeachersForm, event.get());
        QuizState.TeachersForm->removeEventFilter(&watch);
        EXPECT_EQ(watch.arrived, 1);
        EXPECT_EQ(watch.arrivedWithWindows, 1);
        // The work after the first frame still runs, once, and makes nothing twice.
        const QWidget* quiz = QuizState.StudentsForm;
        EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 1000));
        EXPECT_EQ(QuizState.StudentsForm, quiz);
        DestroyQuizWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The pointer resting where the window opens (an enter event before the first frame) or
// passing over it makes nothing early: the first frame does not wait for the hidden windows.
TEST_F(StartQuizWindowsTest, ThePointerPassingOverBeforeTheFirstFrameMakesNoWindows) {
    const QPointF at(5, 5);
    const std::function<QEvent*()> passing[] = {
        [at] { return new QEnterEvent(at, at, at); },
        [at] {
            return new QMouseEvent(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton,
                                   Qt::NoModifier);
        },
        [at] { return new QHoverEvent(QEvent::HoverMove, at, at, at); },
        [] { return new QEvent(QEvent::Leave); },
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        int runs = 0;
        StartQuizWindows({u"Vezu"_s}, [&] { ++runs; });
        for (const auto& make : passing) {
            std::unique_ptr<QEvent> event(make());
            QCoreApplication::sendEvent(QuizState.TeachersForm, event.get());
        }
        EXPECT_FALSE(hiddenWindowsExist()) << "made for the pointer passing over";
        // They still come right after the first frame.
        ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 1000));
        EXPECT_TRUE(hiddenWindowsExist());
        DestroyQuizWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StartQuizWindowsTest, TheCommandLinePaperAndTheSettingsAreThereWhenTheWindowShows) {
    const QString paper = write(u"Fractions.qqq"_s, PaperText("Fractions", 1, {}));
    write(u"settings.dat"_s, "N\r\nN\r\n17\r\n");
    int valueWhenShown = -1;
    QString pathWhenShown;
    // What the setup window holds at the moment it is shown, not later.
    startWatchingShows({u"Vezu"_s, paper}, [&] {
        valueWhenShown = QuizState.TeachersForm->TimeSelect->value();
        pathWhenShown = QuizState.PaperPath;
    });
    EXPECT_EQ(valueWhenShown, 17);
    EXPECT_EQ(pathWhenShown, paper);
    EXPECT_EQ(QuizState.TeachersForm->TopicName->text(), u"Fractions"_s);
}

// The program's icon, drawn on a thread of its own while the setup window is made, is the
// window's and the application's when the window shows, with every picture at every size.
TEST_F(StartQuizWindowsTest, TheProgramsIconIsThereWhenTheWindowShows) {
    QIcon windowIcon;
    QIcon applicationIcon;
    startWatchingShows({u"Vezu"_s}, [&] {
        windowIcon = QuizState.TeachersForm->windowIcon();
        applicationIcon = QApplication::windowIcon();
    });
    const QList<QImage> pictures = DrawVezuIconPictures();
    ASSERT_EQ(pictures.size(), 5);
    for (const QIcon& icon : {windowIcon, applicationIcon}) {
        ASSERT_EQ(icon.availableSizes().size(), pictures.size());
        for (const QImage& picture : pictures) {
            EXPECT_EQ(icon.pixmap(picture.size()).toImage(), picture);
        }
    }
}

// Every reading of a folder by the lists, by the folder's canonical path, from construction
// until the end of the watch; a reading ahead is counted on its own thread.
class ReadingCount {
public:
    ReadingCount() {
        FolderEntries::setReadingWatch([this](const QString& folder) {
            const std::lock_guard lock(m_lock);
            ++m_readings[QFileInfo(folder).canonicalFilePath()];
        });
    }
    ~ReadingCount() { FolderEntries::setReadingWatch({}); }
    ReadingCount(const ReadingCount&) = delete;
    ReadingCount& operator=(const ReadingCount&) = delete;

    std::map<QString, int> readings() const {
        const std::lock_guard lock(m_lock);
        return m_readings;
    }
    int of(const QString& folder) const {
        const std::map<QString, int> now = readings();
        const auto found = now.find(QFileInfo(folder).canonicalFilePath());
        return found == now.end() ? 0 : found->second;
    }

private:
    mutable std::mutex m_lock;
    std::map<QString, int> m_readings;
};

// In a folder of papers and subfolders the setup window reads the folder it shows once before
// its first frame, whether it shows the current folder or the folder of the paper on the
// command line, and whether the program reads that folder ahead as it starts (main) or not; a
// folder it does not show is not read at all. The lists show what they did.
TEST_F(StartQuizWindowsTest, TheFolderShownIsReadOnceBeforeTheFirstFrame) {
    for (const char* name : {"b.qqq", "A.qqq", "c.qqq", "notes.txt"}) {
        write(QString::fromLatin1(name), PaperText("Current", 2, {}));
    }
    QDir(binPath()).mkdir(u"sub"_s);
    const QString other = write(u"papers/Fractions.qqq"_s, PaperText("Fractions", 3, {}));
    write(u"papers/Decimals.qqq"_s, PaperText("Decimals", 4, {}));
    const QString odd = write(u"papers/Odd.txt"_s, PaperText("Odd", 5, {}));
    const QString papers = QFileInfo(other).path();
    const struct {
        const char* what;
        QStringList arguments;
        QString shown;      // the folder the lists show
        QStringList files;  // the rows of the file list
        QString selected;   // the file selected, or empty
        QString topic;
    } cases[] = {
        {"no paper", {}, binPath(), {u"A.qqq"_s, u"b.qqq"_s, u"c.qqq"_s}, u""_s, u""_s},
        {"a paper elsewhere",
         {other},
         papers,
         {u"Decimals.qqq"_s, u"Fractions.qqq"_s},
         other,
         u"Fractions"_s},
        {"a paper the mask leaves out", {odd}, papers, {u"Odd.txt"_s}, odd, u"Odd"_s},
        {"a paper that is not there",
         {papers + u"/Gone.qqq"_s},
         binPath(),
         {u"A.qqq"_s, u"b.qqq"_s, u"c.qqq"_s},
         u""_s,
         u""_s},
    };
    for (const auto& c : cases) {
        for (const bool readAhead : {false, true}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(readAhead ? "read ahead" : "not read ahead");
            QDir::setCurrent(binPath());
            QuizState = QuizStateRecord{};
            ReadingCount count;
            const QStringList arguments = QStringList{u"Vezu"_s} + c.arguments;
            const FolderEntries::ReadAhead ahead(readAhead ? FirstFolderShown(arguments)
                                                           : QString());
            int runs = 0;
            std::map<QString, int> beforeFrame;
            StartQuizWindows(arguments, [&] {
                beforeFrame = count.readings();
                ++runs;
            });
            ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 2000));
            const QString notShown = c.shown == binPath() ? papers : binPath();
            EXPECT_EQ(count.of(c.shown), 1)
                << "readings of the folder shown before the first frame";
            EXPECT_EQ(count.readings(), beforeFrame) << "read again after the first frame";
            EXPECT_EQ(count.of(notShown), 0);
            TTeachersForm* form = QuizState.TeachersForm;
            ASSERT_NE(form->findChild<TFileListBox*>(u"FileList"_s), nullptr);
            QStringList rows;
            for (int row = 0; row < form->FileList->count(); ++row) {
                rows << form->FileList->itemName(row);
            }
            EXPECT_EQ(rows, c.files);
            EXPECT_EQ(form->FileList->FileName(), c.selected);
            EXPECT_EQ(form->TopicName->text(), c.topic);
            EXPECT_EQ(form->DirectoryList->Directory(), QFileInfo(c.shown).canonicalFilePath());
            EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(),
                      QFileInfo(c.shown).canonicalFilePath());
            DestroyQuizWindows();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// A setup window destroyed before its first frame takes its pending start-up with it: later
// input makes no windows and the work never runs.
TEST_F(StartQuizWindowsTest, ASetupWindowGoneBeforeItsFirstFrameLeavesNothingPending) {
    int runs = 0;
    StartQuizWindows({u"Vezu"_s}, [&] { ++runs; });
    DestroyQuizWindows();
    EXPECT_FALSE(hiddenWindowsExist()) << "made while the setup window went";
    QWidget other;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&other, &key);
    // The watch went with the window, and its timer with it: nothing is left to run.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(hiddenWindowsExist());
    EXPECT_EQ(runs, 0);
}

}  // namespace
