#pragma once

#include "app/FontConfigLoader.h"
#include "app/SessionBusConnector.h"

#include <QApplication>
#include <QString>

#include <exception>
#include <utility>

// The application object of both programs. It holds the application title (the caption of
// the error report; never Qt's display name, which would change every window's title) and
// turns an error that leaves an event handler into the top-level error report, after which
// the program goes on. The font configuration loads meanwhile (FontConfigLoader, a base
// constructed before QApplication), ready by the time the constructor returns; the session
// bus connects from then on while the first window is made (SessionBusConnector, a member,
// so made once QApplication is and joined before it goes).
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

private:
    SessionBusConnector m_sessionBus;
};
