#include "quiz/QuizApp.h"

#include "quiz/About.h"
#include "quiz/Output.h"
#include "quiz/QuizIcons.h"
#include "quiz/QuizState.h"
#include "quiz/Students.h"
#include "quiz/TeachersForm.h"

#include "app/TApplication.h"
#include "widgets/PluginFreeStyle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

const QString kApplicationTitle = u"Vezu Reader"_s;

template <typename Window>
void destroy(Window*& window) {
    delete window;
    window = nullptr;
}

void createSetupWindow(const QStringList& arguments) {
    TApplication::setTitle(kApplicationTitle);
    // Drawn while the setup window is made, which sets it before it can show anything.
    StartDrawingVezuIcon();
    // Before the first widget: the menu bar takes its overflow icon as it is made.
    PluginFreeStyle::install();
    // Hiding one window to show the next must never end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QuizState.TeachersForm = new TTeachersForm(arguments);
}

// Until the hidden windows exist, every input event and close request makes them before it
// is delivered (an application's event filters see each event before its receiver does).
// It belongs to the setup window, so it goes with it should the first frame never come.
class InputGuard : public QObject {
public:
    explicit InputGuard(QObject* window) : QObject(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    void done() {
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (needsTheWindows(event)) {
            CreateHiddenQuizWindows();
            done();
        }
        return false;
    }

private:
    // The pointer only passing over a window (it rests where the window opens, often) asks
    // nothing of the hidden windows; making them then would hold back the first frame.
    static bool passesOver(const QEvent* event) {
        switch (event->type()) {
            case QEvent::Enter:
            case QEvent::Leave:
            case QEvent::MouseMove:
            case QEvent::HoverEnter:
            case QEvent::HoverMove:
            case QEvent::HoverLeave:
                return true;
            default:
                return false;
        }
    }

    static bool needsTheWindows(const QEvent* event) {
        return (event->isInputEvent() && !passesOver(event)) || event->type() == QEvent::Close ||
               event->type() == QEvent::Shortcut || event->type() == QEvent::ShortcutOverride;
    }
};

QPointer<InputGuard>& pendingGuard() {
    static QPointer<InputGuard> guard;
    return guard;
}

}  // namespace

void CreateHiddenQuizWindows() {
    if (QuizState.StudentsForm == nullptr) {
        QuizState.StudentsForm = new TStudentsForm();
    }
    if (QuizState.OutputForm == nullptr) {
        QuizState.OutputForm = new TOutputForm();
    }
    if (QuizState.AboutBox == nullptr) {
        QuizState.AboutBox = new TAboutBox();
    }
}

void CreateQuizWindows(const QStringList& arguments) {
    createSetupWindow(arguments);
    CreateHiddenQuizWindows();
    QuizState.TeachersForm->show();
}

void StartQuizWindows(const QStringList& arguments, std::function<void()> afterFirstFrame) {
    createSetupWindow(arguments);
    pendingGuard() = new InputGuard(QuizState.TeachersForm);
    AfterFirstFrame(QuizState.TeachersForm, [work = std::move(afterFirstFrame)] {
        CreateHiddenQuizWindows();
        if (pendingGuard()) {
            pendingGuard()->done();
        }
        if (work) {
            work();
        }
    });
    QuizState.TeachersForm->show();
}

void DestroyQuizWindows() {
    // Windows that go must not bring the hidden ones back (their last events pass the guard).
    delete pendingGuard();
    destroy(QuizState.AboutBox);
    destroy(QuizState.OutputForm);
    destroy(QuizState.StudentsForm);
    destroy(QuizState.TeachersForm);
}

namespace {

// Waits for the window's first paint; the work goes to the event loop from there, so it
// runs when the frame has reached the screen.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget* window, std::function<void()> work)
        : QObject(window), m_work(std::move(work)) {
        window->installEventFilter(this);
        QTimer::singleShot(kLongestWaitMs, this, &FirstFrameWatch::run);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_posted) {
            m_posted = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, &FirstFrameWatch::run);
        }
        return false;
    }

private:
    static constexpr int kLongestWaitMs = 250;

    void run() {
        if (m_work) {
            const std::function<void()> work = std::move(m_work);
            m_work = nullptr;
            deleteLater();
            work();
        }
    }

    std::function<void()> m_work;
    bool m_posted = false;
};

}  // namespace

void AfterFirstFrame(QWidget* window, std::function<void()> work) {
    new FirstFrameWatch(window, std::move(work));
}
