#include "app/TApplication.h"

#include "app/ErrorText.h"
#include "app/MessageBox.h"

#include <QDBusConnection>
#include <QFile>

namespace {

QString& applicationTitle() {
    static QString title;
    return title;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    FontConfigLoader::wait();
}

void TApplication::connectSessionBus() {
    QDBusConnection::sessionBus();
}

void TApplication::waitForSessionBus() {
    if (m_sessionBus.joinable()) {
        m_sessionBus.join();
    }
}

void TApplication::setTitle(const QString& title) {
    applicationTitle() = title;
}

QString TApplication::title() {
    return applicationTitle();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showException(error);
    }
    return false;
}

QString TApplication::reportText(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar(u'.')) {
        return message + u'.';
    }
    return message;
}

void TApplication::showException(const std::exception& error) {
    // The texts of our errors carry file paths in the file system's encoding.
    const QString message = QFile::decodeName(error.what());
    MessageBox::show(QApplication::activeWindow(), reportText(ErrorText::translated(message)),
                     title(), MessageBox::Icon::Error);
}
