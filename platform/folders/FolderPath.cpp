#include "folders/FolderPath.h"

#include "app/PathName.h"

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace FolderPath {

namespace {

bool isFolder(const QString& path) {
    struct stat status {};
    return stat(PathName::toBytes(path).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

QString clean(const QString& path) {
    // Text work only: QDir's own idea of the current folder would lose bytes of its name.
    const QString absolute = path.startsWith(u'/') ? path : join(PathName::currentFolder(), path);
    return QDir::cleanPath(absolute);
}

QString existing(const QString& folder) {
    QString path = clean(folder);
    while (path != u"/"_s && !isFolder(path)) {
        path = parent(path);
    }
    return path;
}

QString join(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

QString parent(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? u"/"_s : path.left(slash);
}

QString name(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

bool makeCurrent(const QString& folder) {
    return chdir(PathName::toBytes(folder).c_str()) == 0;
}

}  // namespace FolderPath
