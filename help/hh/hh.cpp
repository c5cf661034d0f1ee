#include "help/hh/hh.h"

#include "app/PathName.h"
#include "app/ProgramDirectory.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <string>

THtmlHelpA HtmlHelpA = nullptr;

namespace {

// Loaded by the path's own bytes, so that a program folder whose name is not UTF-8 still
// finds its viewer.
struct LoadedViewer {
    void* library = nullptr;
    // The library's own entry point, kept apart from HtmlHelpA, which tests may replace.
    THtmlHelpA entry = nullptr;
};

LoadedViewer& viewer() {
    static LoadedViewer loaded;
    return loaded;
}

}  // namespace

void HtmlHelpLoad() {
    HtmlHelpUnload();
    const std::string path =
        PathName::toBytes(ProgramDirectory() + QLatin1StringView(HelpViewerFileName));
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return;
    }
    void* library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        return;
    }
    const auto entry = reinterpret_cast<THtmlHelpA>(dlsym(library, "HtmlHelpA"));
    if (entry == nullptr) {
        dlclose(library);
        return;
    }
    viewer() = {library, entry};
    HtmlHelpA = entry;
}

void HtmlHelpUnload() {
    LoadedViewer& loaded = viewer();
    if (loaded.entry != nullptr) {
        // Windows whose code lies in the library must go before the library does.
        loaded.entry(nullptr, nullptr, HH_UNINITIALIZE, 0);
    }
    if (loaded.library != nullptr) {
        dlclose(loaded.library);
    }
    loaded = {};
    HtmlHelpA = nullptr;
}
