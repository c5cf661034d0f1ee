// Starts a program and reports, in one line, the time from exec to its first window mapped
// on the X display and its resident memory then, and the same at its first frame: the first
// drawing into the screen after the map, when the window shows what it holds.
//     start_watch PROGRAM [ARGUMENTS...]
//         ->   "<map ms> <map RSS in KiB> <frame ms> <frame RSS in KiB>"
// The program is killed at once afterwards, so it writes nothing on its way out.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

double nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

struct Free {
    void operator()(void* p) const { std::free(p); }
};

struct Moment {
    double ms = 0;
    long kib = -1;
};

// Waits for the first event for which isIt holds; false after the deadline.
template <typename Test>
bool waitFor(xcb_connection_t* x, double deadline, Test isIt) {
    const int fd = xcb_get_file_descriptor(x);
    while (nowMs() < deadline) {
        while (std::unique_ptr<xcb_generic_event_t, Free> event{xcb_poll_for_event(x)}) {
            if (isIt(event->response_type & 0x7F)) {
                return true;
            }
        }
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(fd, &ready);
        timeval wait{0, 2000};
        select(fd + 1, &ready, nullptr, nullptr, &wait);
    }
    return false;
}

xcb_connection_t* connectToDisplay() {
    // A display that has just been started may not take connections yet.
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    for (int tries = 0; xcb_connection_has_error(x) && tries < 100; ++tries) {
        xcb_disconnect(x);
        usleep(20000);
        x = xcb_connect(nullptr, nullptr);
    }
    return x;
}

// Asks for window maps on the root, and for the first drawing on the screen (damage on the
// root covers every window drawn in it); gives the first response type of damage events.
uint8_t watchScreen(xcb_connection_t* x) {
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    std::free(xcb_request_check(
        x, xcb_change_window_attributes_checked(x, screen->root, XCB_CW_EVENT_MASK, &mask)));
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (damage == nullptr || !damage->present) {
        return 0;
    }
    std::free(xcb_damage_query_version_reply(
        x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    const xcb_damage_damage_t watch = xcb_generate_id(x);
    xcb_damage_create(x, watch, screen->root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    // A new damage object holds the whole window as damaged; only later drawing counts.
    xcb_damage_subtract(x, watch, XCB_NONE, XCB_NONE);
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    while (std::unique_ptr<xcb_generic_event_t, Free> event{xcb_poll_for_event(x)}) {
    }
    return damage->first_event;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* x = connectToDisplay();
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "start_watch: no X display\n");
        return 2;
    }
    const uint8_t damageEvent = watchScreen(x);
    if (damageEvent == 0) {
        std::fprintf(stderr, "start_watch: the display has no DAMAGE extension\n");
        return 2;
    }

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        std::perror("start_watch: exec");
        _exit(127);
    }
    Moment map;
    Moment frame;
    const double deadline = start + 20000;
    const bool mapped = waitFor(x, deadline, [](uint8_t type) { return type == XCB_MAP_NOTIFY; });
    map = {nowMs() - start, residentKiB(child)};
    const bool drawn = mapped && waitFor(x, deadline, [damageEvent](uint8_t type) {
                           return type == damageEvent + XCB_DAMAGE_NOTIFY;
                       });
    frame = {nowMs() - start, residentKiB(child)};
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    xcb_disconnect(x);
    if (!drawn) {
        std::fprintf(stderr, "start_watch: %s showed no window\n", argv[1]);
        return 1;
    }
    std::printf("%.2f %ld %.2f %ld\n", map.ms, map.kib, frame.ms, frame.kib);
    return 0;
}
