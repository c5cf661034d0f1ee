#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <string>

// A temporary folder of the test's own, with XDG_DATA_HOME and XDG_CONFIG_HOME inside it
// for as long as it lives.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    QString path() const { return m_dir.path(); }
    // The path of a file in the folder, as text and as file-system bytes.
    QString file(const QString& name) const { return m_dir.filePath(name); }
    std::string bytesPath(const QString& name) const;

    void write(const QString& name, const QByteArray& content) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldData;
    QByteArray m_oldConfig;
    bool m_hadData;
    bool m_hadConfig;
};
