#include "dialogs/MountedDrives.h"

#include "app/PathName.h"

#include <QFile>

#include <string>

using namespace Qt::StringLiterals;

namespace MountedDrives {

namespace {

// The table writes a blank, tab, newline and backslash in a path as three octal digits.
std::string unescaped(const QByteArray& field) {
    std::string path;
    for (qsizetype k = 0; k < field.size(); ++k) {
        const auto isOctal = [&](qsizetype at) {
            return at < field.size() && field[at] >= '0' && field[at] <= '7';
        };
        if (field[k] == '\\' && isOctal(k + 1) && isOctal(k + 2) && isOctal(k + 3)) {
            path += static_cast<char>((field[k + 1] - '0') * 64 + (field[k + 2] - '0') * 8 +
                                      (field[k + 3] - '0'));
            k += 3;
        } else {
            path += field[k];
        }
    }
    return path;
}

bool isDrivePlace(const std::string& path) {
    for (const char* prefix : {"/media/", "/mnt/", "/run/media/"}) {
        if (path.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

}  // namespace

QStringList inTable(const QByteArray& table) {
    QStringList drives;
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 2) {
            continue;
        }
        const std::string path = unescaped(fields[1]);
        if (isDrivePlace(path)) {
            drives.push_back(PathName::fromBytes(path));
        }
    }
    return drives;
}

QStringList current() {
    QFile table(u"/proc/self/mounts"_s);
    if (!table.open(QIODevice::ReadOnly)) {
        return {};
    }
    return inTable(table.readAll());
}

}  // namespace MountedDrives
