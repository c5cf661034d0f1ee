#pragma once

#include "app/FontConfigLoader.h"

#include <QApplication>
#include <QString>

#include <exception>
#include <thread>
#include <utility>

// The application object of both programs. It holds the application title (the caption of
// the error report; never Qt's display name, which would change every window's title) and
// turns an error that leaves an event handler into the top-level error report, after which
// the program goes on. The font configuration loads meanwhile (FontConfigLoader, a base
// constructed before QApplication), ready by the time the constructor returns. From then on
// the session bus connects on a thread of its own while the first window is made: the first
// menu bar asks over it whether the desktop shows menus itself and waits until the connection
// is made (without a bus, until the attempt to start one has failed), and whoever asks later
// gets the same connection.
class TApplication : private FontConfigLoader, public QApplication {
public:
    TApplication(int& argc, char** argv);

    static void setTitle(const QString& title);
    static QString title();

    bool notify(QObject* receiver, QEvent* event) override;

    // The error report: a modal box with the text (a full stop added when its last
    // character sorts after "."), the title as caption, an error icon and an OK button.
    static void showException(const std::exception& error);
    static QString reportText(const QString& message);

    // Runs a handler; an error it raises ends it and is reported.
    template <typename Handler>
    static void guard(Handler&& handler) {
        try {
            std::forward<Handler>(handler)();
        } catch (const std::exception& error) {
            showException(error);
        }
    }

    // Waits until the session bus is connected or the attempt has failed. The connecting
    // thread reads the environment without a lock that setenv would take, so code that
    // changes the environment (tests do) waits first; the programs never change it.
    void waitForSessionBus();

private:
    static void connectSessionBus();

    // A member, so started once QApplication is made and joined before it goes.
    std::jthread m_sessionBus{connectSessionBus};
};
