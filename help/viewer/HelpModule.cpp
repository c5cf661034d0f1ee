// The entry point of the help viewer library, which the program loads when it starts.
#include "help/viewer/HelpWindow.h"
#include "help/hh/HtmlHelpCommands.h"
#include "app/PathName.h"

#include <QPointer>

#include <vector>

namespace {

// The open help windows, one a file; the viewer owns them.
std::vector<QPointer<HelpWindow>>& windows() {
    static std::vector<QPointer<HelpWindow>> list;
    return list;
}

// The window of the file, made anew when the file could not be read before and has changed
// since (it may have been put right); an unchanged file that failed is not read again.
HelpWindow* windowFor(const QString& path) {
    for (QPointer<HelpWindow>& window : windows()) {
        if (window && window->path() == path) {
            if (window->worthKeeping()) {
                return window;
            }
            delete window.data();
        }
    }
    std::erase_if(windows(), [](const QPointer<HelpWindow>& w) { return w.isNull(); });
    windows().push_back(new HelpWindow(path));
    return windows().back();
}

void closeAll() {
    for (QPointer<HelpWindow>& window : windows()) {
        delete window.data();
    }
    windows().clear();
}

QWidget* display(const char* file, unsigned command, uintptr_t data) {
    if (file == nullptr) {
        return nullptr;
    }
    HelpWindow* window = windowFor(PathName::fromBytes(file));
    if (command == HH_DISPLAY_TOC) {
        window->showContents();
    } else {
        const char* keyword = reinterpret_cast<const char*>(data);
        window->showIndex(keyword ? QString::fromLocal8Bit(keyword) : QString());
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace

// A help window never belongs to the caller: it stays open while the caller hides.
extern "C" __attribute__((visibility("default"))) QWidget* HtmlHelpA(QWidget* /*caller*/,
                                                                     const char* file,
                                                                     unsigned command,
                                                                     uintptr_t data) {
    switch (command) {
        case HH_DISPLAY_TOC:
        case HH_DISPLAY_INDEX:
            return display(file, command, data);
        case HH_CLOSE_ALL:
        case HH_UNINITIALIZE:
            closeAll();
            return nullptr;
        default:
            return nullptr;
    }
}
