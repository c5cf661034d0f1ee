#include "app/SessionBusConnector.h"

#include <QDBusConnection>

SessionBusConnector::SessionBusConnector() : m_thread([] { QDBusConnection::sessionBus(); }) {}

SessionBusConnector::~SessionBusConnector() {
    wait();
}

void SessionBusConnector::wait() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}
