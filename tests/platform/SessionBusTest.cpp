// The session bus the application object connects to while the first window is made. Each
// process connects once, so each case runs in a process of its own, started with an argument
// that says which bus it has (see main):
//     private   a bus of its own, a dbus-daemon started for the run
//     none      an address where no bus listens
#include "app/TApplication.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

using namespace Qt::StringLiterals;

extern char** environ;

namespace {

// A dbus-daemon for this process alone, gone with it.
class PrivateBus {
public:
    PrivateBus() {
        int out[2];
        if (pipe(out) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char* argv[] = {const_cast<char*>("dbus-daemon"),
                        const_cast<char*>("--session"),
                        const_cast<char*>("--nofork"),
                        const_cast<char*>("--print-address=1"),
                        const_cast<char*>("--address=unix:tmpdir=/tmp"),
                        nullptr};
        if (posix_spawnp(&m_pid, "dbus-daemon", &actions, nullptr, argv, environ) != 0) {
            m_pid = 0;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        // The daemon prints its address once it listens.
        char line[512] = {};
        FILE* printed = fdopen(out[0], "r");
        if (printed != nullptr && std::fgets(line, sizeof line, printed) != nullptr) {
            m_address = line;
            while (!m_address.empty() && m_address.back() == '\n') {
                m_address.pop_back();
            }
        }
        if (printed != nullptr) {
            std::fclose(printed);
        }
    }

    ~PrivateBus() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const std::string& address() const { return m_address; }

private:
    pid_t m_pid = 0;
    std::string m_address;
};

// What the desktop would call on an object the program shows on the bus, as it calls a
// global menu's.
class Probe : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.vezu.Probe")

public:
    int calls = 0;

public slots:
    Q_SCRIPTABLE QString echo(const QString& text) {
        ++calls;
        return text;
    }
};

TEST(PrivateBus, EveryoneGetsTheConnectionMadeAsTheProgramStarted) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected()) << bus.lastError().message().toStdString();
    EXPECT_FALSE(bus.baseService().isEmpty());
    QString fromAnotherThread;
    std::thread([&] { fromAnotherThread = QDBusConnection::sessionBus().baseService(); }).join();
    EXPECT_EQ(fromAnotherThread, bus.baseService());
    // It speaks: the bus knows it by its name.
    EXPECT_TRUE(bus.interface()->isServiceRegistered(bus.baseService()).value());
}

// The connection was made on another thread before the event loop ran; calls from outside
// must still reach the objects it shows, each time.
TEST(PrivateBus, ItsObjectsAnswerCallsFromAnotherClient) {
    Probe probe;
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.registerObject(u"/Probe"_s, &probe, QDBusConnection::ExportScriptableSlots));
    QDBusConnection peer = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"peer"_s);
    ASSERT_TRUE(peer.isConnected());
    for (int k = 1; k <= 3; ++k) {
        QDBusMessage call = QDBusMessage::createMethodCall(bus.baseService(), u"/Probe"_s,
                                                           u"org.example.vezu.Probe"_s, u"echo"_s);
        call << u"call %1"_s.arg(k);
        QDBusPendingReply<QString> reply = peer.asyncCall(call, 5000);
        QDBusPendingCallWatcher watcher(reply);
        ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.isFinished(); }, 10000)) << k;
        ASSERT_FALSE(reply.isError()) << reply.error().message().toStdString();
        EXPECT_EQ(reply.value(), u"call %1"_s.arg(k));
        EXPECT_EQ(probe.calls, k);
    }
    bus.unregisterObject(u"/Probe"_s);
    QDBusConnection::disconnectFromBus(u"peer"_s);
}

TEST(NoBus, TheProgramGoesOnWithoutOne) {
    EXPECT_FALSE(QDBusConnection::sessionBus().isConnected());
    // A menu bar asks the bus whether the desktop shows menus; with none it is the window's.
    QMainWindow window;
    window.menuBar()->addMenu(u"&File"_s)->addAction(u"E&xit"_s);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.menuBar()->isVisible());
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string bus = argc > 1 ? argv[1] : "";
    std::optional<PrivateBus> daemon;
    if (bus == "private") {
        daemon.emplace();
        if (daemon->address().empty()) {
            std::fprintf(stderr, "no dbus-daemon could be started\n");
            return 1;
        }
        setenv("DBUS_SESSION_BUS_ADDRESS", daemon->address().c_str(), 1);
        ::testing::GTEST_FLAG(filter) = "PrivateBus.*";
    } else if (bus == "none") {
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vezu-test-bus", 1);
        ::testing::GTEST_FLAG(filter) = "NoBus.*";
    } else {
        std::fprintf(stderr, "usage: %s private|none\n", argv[0]);
        return 2;
    }
    int result = 0;
    {
        TApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}

#include "SessionBusTest.moc"
