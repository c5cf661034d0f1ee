#include "dialogs/TypedPath.h"

#include "app/PathName.h"
#include "folders/FolderPath.h"

#include <QDir>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

// The entries of the folder that show as the name shows, sorted by their bytes.
std::vector<std::string> entriesShownAs(const QString& folder, const QString& shown) {
    std::vector<std::string> found;
    const std::unique_ptr<DIR, DirCloser> dir(opendir(PathName::toBytes(folder).c_str()));
    if (!dir) {
        return found;
    }
    while (const dirent* entry = readdir(dir.get())) {
        if (PathName::display(PathName::fromBytes(entry->d_name)) == shown) {
            found.emplace_back(entry->d_name);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

namespace TypedPath {

QString resolve(const QString& folder, const QString& text) {
    if (text == u"~"_s || text.startsWith(u"~/"_s)) {
        return RealPathOf(home() + text.mid(1));
    }
    const QString path = text.startsWith(u'/') ? text : FolderPath::join(folder, text);
    return RealPathOf(path);
}

QString home() {
    const QByteArray path = qgetenv("HOME");
    return path.isEmpty() ? u"/"_s : FolderPath::clean(PathName::fromBytes(path.data()));
}

QString withSuffix(const QString& path, const QString& suffix) {
    if (suffix.isEmpty() || FolderPath::name(path).contains(u'.')) {
        return path;
    }
    return path + u'.' + suffix;
}

Kind kindOf(const QString& path) {
    struct stat status {};
    if (stat(PathName::toBytes(path).c_str(), &status) != 0) {
        return Kind::Missing;
    }
    return S_ISDIR(status.st_mode) ? Kind::Folder : Kind::Other;
}

}  // namespace TypedPath

QString RealPathOf(const QString& shownPath) {
    QString path = u"/"_s;
    for (const QString& part : QDir::cleanPath(shownPath).split(u'/', Qt::SkipEmptyParts)) {
        const QString asItStands = FolderPath::join(path, part);
        if (!part.contains(QChar(0xFFFD)) ||
            TypedPath::kindOf(asItStands) != TypedPath::Kind::Missing) {
            path = asItStands;
            continue;
        }
        const std::vector<std::string> found = entriesShownAs(path, part);
        path =
            found.empty() ? asItStands : FolderPath::join(path, PathName::fromBytes(found.front()));
    }
    return path;
}
