#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

class TestFolder;

// A small help file compiled with chmcmd in a test's folder.
struct ChmFixture {
    QString title = QStringLiteral("Fixture");
    QString contentsFile;  // empty: none named
    QString indexFile;     // empty: none named
    QString defaultTopic = QStringLiteral("a.htm");
    std::vector<std::pair<QString, QByteArray>> files;

    // Writes the files and the project into `folder` and compiles them; gives the path of
    // the help file, or empty text when chmcmd failed.
    QString build(const TestFolder& folder, const QString& name) const;
};

// A contents or index file with one entry a name and page, flat.
QByteArray SitemapOf(const std::vector<std::pair<QString, QString>>& entries);

// The built help file beside the programs, and the folder of its sources.
QString BuiltHelpFile();
QString HelpSourceFolder();

// The bytes of the built help file.
QByteArray BuiltHelpBytes();

// The built help file with its compression settings spoilt: a window of one byte, which
// makes chmlib divide by zero.
QByteArray ChmCrashingChmlib();

// Bytes that are no help file, the same in every run.
QByteArray NoiseBytes(int size);
