#pragma once

#include <thread>

// Connects the process to the desktop's session bus on a thread of its own, started once the
// application object exists. The first menu bar asks over that bus whether the desktop shows
// menus itself, and the accessibility bridge talks over it; each waits until the connection
// is made (without a bus, until the attempt to start one has failed), which otherwise holds
// the first window back. Made meanwhile, it is ready or nearly so when a window first asks,
// and whoever asks gets the same connection. Nothing else changes.
class SessionBusConnector {
public:
    SessionBusConnector();
    ~SessionBusConnector();
    SessionBusConnector(const SessionBusConnector&) = delete;
    SessionBusConnector& operator=(const SessionBusConnector&) = delete;

    // Waits until the connection is made or has failed.
    void wait();

private:
    std::thread m_thread;
};
