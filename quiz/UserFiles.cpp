#include "quiz/UserFiles.h"

#include "app/PathName.h"
#include "app/ProgramDirectory.h"
#include "desktop/XdgFolders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace UserFiles {
namespace {

constexpr char kSettingsName[] = "settings.dat";
constexpr char kProgramFolderName[] = "vezu";

bool isFile(const QString& path) {
    struct stat status {};
    return ::stat(PathName::toBytes(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// A plain file that has a write bit (none makes it read-only for root too) and that the
// running user may write.
bool fileWritable(const QString& path) {
    struct stat status {};
    const std::string bytes = PathName::toBytes(path);
    return ::stat(bytes.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           (status.st_mode & 0222) != 0 && ::access(bytes.c_str(), W_OK) == 0;
}

QString programSettings() {
    return ProgramDirectory() + QLatin1StringView(kSettingsName);
}

bool programSettingsKept() {
    return programFolderWritable() || fileWritable(programSettings());
}

}  // namespace

bool programFolderWritable() {
    // access() also answers for root: an immutable folder or a read-only mount refuses.
    return ::access(PathName::toBytes(ProgramDirectory()).c_str(), W_OK | X_OK) == 0;
}

QString configFolder() {
    return XdgFolders::configHome() + u'/' + QLatin1StringView(kProgramFolderName) + u'/';
}

QString dataFolder() {
    return XdgFolders::dataHome() + u'/' + QLatin1StringView(kProgramFolderName) + u'/';
}

QString settingsToRead() {
    if (programSettingsKept()) {
        return programSettings();
    }
    const QString own = configFolder() + QLatin1StringView(kSettingsName);
    return isFile(own) ? own : programSettings();
}

QString settingsToWrite() {
    return programSettingsKept() ? programSettings()
                                 : configFolder() + QLatin1StringView(kSettingsName);
}

bool makeConfigFolder() {
    // Made from the root down, by the path's own bytes; new folders are the user's alone, as
    // the base-directory rules ask.
    const std::string folder = PathName::toBytes(configFolder());
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool writtenInPlace(const QString& path) {
    return path == programSettings() && !programFolderWritable();
}

QString customFile(const QString& name) {
    if (!programFolderWritable()) {
        const QString own = dataFolder() + name;
        if (isFile(own)) {
            return own;
        }
    }
    return ProgramDirectory() + name;
}

}  // namespace UserFiles
