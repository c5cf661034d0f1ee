#include "app/ProgramDirectory.h"

#include "app/PathName.h"

#include <QCoreApplication>

#include <unistd.h>

#include <vector>

namespace {

QString& overrideFolder() {
    static QString folder;
    return folder;
}

// The program file's path as the kernel holds it, byte for byte, or empty text.
QString selfExecutable() {
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            return {};
        }
        if (static_cast<std::size_t>(length) < buffer.size()) {
            return PathName::fromBytes(
                std::string_view(buffer.data(), static_cast<std::size_t>(length)));
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

QString ProgramDirectory() {
    QString folder = overrideFolder();
    if (folder.isEmpty()) {
        const QString self = selfExecutable();
        folder = self.isEmpty() ? QCoreApplication::applicationDirPath()
                                : self.left(self.lastIndexOf(u'/'));
    }
    if (!folder.endsWith(u'/')) {
        folder += u'/';
    }
    return folder;
}

void SetProgramDirectoryForTesting(const QString& folder) {
    overrideFolder() = folder;
}

QString RunningProgramPath() {
    const QString target = selfExecutable();
    return target.isEmpty() ? QCoreApplication::applicationFilePath() : target;
}
