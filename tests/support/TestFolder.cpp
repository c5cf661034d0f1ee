#include "TestFolder.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <stdexcept>

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

int openUp(const char* path, const struct stat* status, int type, FTW*) {
    if (type == FTW_D || type == FTW_DNR) {
        ::chmod(path, status->st_mode | S_IRWXU);
    }
    return 0;
}

int removeEntry(const char* path, const struct stat*, int type, FTW*) {
    if (type == FTW_DP) {
        ::rmdir(path);
    } else {
        ::unlink(path);
    }
    return 0;
}

// Removes the folder by its bytes: Qt reaches entries only by names it can decode, so it
// leaves behind those whose names are not UTF-8 (and the folders holding them). Folders a
// test made read-only are opened up first.
void removeTree(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    ::nftw(path.constData(), openUp, 16, FTW_PHYS);
    ::nftw(path.constData(), removeEntry, 16, FTW_PHYS | FTW_DEPTH);
}

}  // namespace

TestFolder::TestFolder()
    : m_oldData(qgetenv("XDG_DATA_HOME")),
      m_oldConfig(qgetenv("XDG_CONFIG_HOME")),
      m_hadData(qEnvironmentVariableIsSet("XDG_DATA_HOME")),
      m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    if (!m_dir.isValid()) {
        throw std::runtime_error("no temporary folder");
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(u"data"_s)));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(u"config"_s)));
}

TestFolder::~TestFolder() {
    removeTree(m_dir.path());
    if (m_hadData) {
        qputenv("XDG_DATA_HOME", m_oldData);
    } else {
        qunsetenv("XDG_DATA_HOME");
    }
    if (m_hadConfig) {
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
}

std::string TestFolder::bytesPath(const QString& name) const {
    return QFile::encodeName(file(name)).toStdString();
}

void TestFolder::write(const QString& name, const QByteArray& content) const {
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size()) {
        throw std::runtime_error("cannot write test file");
    }
}

QByteArray TestFolder::read(const QString& name) const {
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return f.readAll();
}
