#include "TestFolder.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <stdexcept>

TestFolder::TestFolder()
    : m_oldData(qgetenv("XDG_DATA_HOME")),
      m_oldConfig(qgetenv("XDG_CONFIG_HOME")),
      m_hadData(qEnvironmentVariableIsSet("XDG_DATA_HOME")),
      m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    if (!m_dir.isValid()) {
        throw std::runtime_error("no temporary folder");
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath("config")));
}

TestFolder::~TestFolder() {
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
