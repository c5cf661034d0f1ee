#include "maker/RecentPapers.h"

#include "app/PathName.h"
#include "desktop/XdgFolders.h"
#include "files/SafeFile.h"

#include <sys/stat.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

void write(const QStringList& paths) {
    const std::string file = PathName::toBytes(RecentPapers::listFile());
    const std::string folder = file.substr(0, file.rfind('/'));
    ::mkdir(PathName::toBytes(XdgFolders::configHome()).c_str(), 0700);
    ::mkdir(folder.c_str(), 0700);
    std::string text;
    for (const QString& path : paths) {
        text += PathName::toBytes(path) + '\n';
    }
    if (SafeFile::mayWrite(file)) {
        SafeFile::replace(file, text);
    }
}

}  // namespace

namespace RecentPapers {

bool exists(const QString& path) {
    struct stat info {};
    return ::stat(PathName::toBytes(path).c_str(), &info) == 0;
}

QString listFile() {
    return XdgFolders::configHome() + u"/vezu/tallowick-recent"_s;
}

QStringList read() {
    std::string text;
    if (SafeFile::readAll(PathName::toBytes(listFile()), text) != SafeFile::ReadResult::Ok) {
        return {};
    }
    QStringList paths;
    std::size_t begin = 0;
    while (begin < text.size() && paths.size() < kLimit) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) {
            end = text.size();
        }
        const QString path = PathName::fromBytes(std::string_view(text).substr(begin, end - begin));
        if (path.startsWith(u'/') && !paths.contains(path)) {
            paths << path;
        }
        begin = end + 1;
    }
    return paths;
}

void add(const QString& path) {
    if (path.contains(u'\n') || path.contains(u'\r')) {
        return;
    }
    const QString absolute = path.startsWith(u'/') ? path : PathName::currentFolder() + u'/' + path;
    const QStringList before = read();
    QStringList paths = before;
    paths.removeAll(absolute);
    paths.prepend(absolute);
    paths = paths.mid(0, kLimit);
    // Opening the paper that heads the list writes nothing.
    if (paths != before) {
        write(paths);
    }
}

QStringList present(const QString& keep) {
    const QStringList paths = read();
    QStringList kept;
    for (const QString& path : paths) {
        if (path == keep || exists(path)) {
            kept << path;
        }
    }
    if (kept != paths) {
        write(kept);
    }
    return kept;
}

void remove(const QString& path) {
    QStringList paths = read();
    if (paths.removeAll(path) > 0) {
        write(paths);
    }
}

}  // namespace RecentPapers
