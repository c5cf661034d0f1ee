#include "ChmFixture.h"

#include "TestFolder.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

QString ChmFixture::build(const TestFolder& folder, const QString& name) const {
    const QString work = folder.file(name + u".src"_s);
    QDir().mkpath(work);
    QByteArray project = "[OPTIONS]\r\nCompiled file=" + name.toUtf8() + ".chm\r\n";
    if (!contentsFile.isEmpty()) {
        project += "Contents file=" + contentsFile.toUtf8() + "\r\n";
    }
    if (!indexFile.isEmpty()) {
        project += "Index file=" + indexFile.toUtf8() + "\r\n";
    }
    project += "Default topic=" + defaultTopic.toUtf8() + "\r\nTitle=" + title.toUtf8() +
               "\r\n\r\n[FILES]\r\n";
    for (const auto& [path, content] : files) {
        QDir(work).mkpath(QFileInfo(path).path());
        folder.write(name + u".src/"_s + path, content);
        project += path.toUtf8() + "\r\n";
    }
    folder.write(name + u".src/project.hhp"_s, project);
    QProcess chmcmd;
    chmcmd.setWorkingDirectory(work);
    chmcmd.start(QStandardPaths::findExecutable(u"chmcmd"_s),
                 {u"--no-html-scan"_s, u"project.hhp"_s});
    if (!chmcmd.waitForFinished(60000) || chmcmd.exitCode() != 0) {
        return {};
    }
    const QString built = work + u"/"_s + name + u".chm"_s;
    const QString target = folder.file(name + u".chm"_s);
    return QFile::rename(built, target) ? target : QString();
}

QByteArray SitemapOf(const std::vector<std::pair<QString, QString>>& entries) {
    QByteArray html = "<HTML><BODY><UL>\r\n";
    for (const auto& [name, local] : entries) {
        html += "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"" + name.toUtf8() +
                "\"><param name=\"Local\" value=\"" + local.toUtf8() + "\"></OBJECT>\r\n";
    }
    return html + "</UL></BODY></HTML>\r\n";
}

QString BuiltHelpFile() {
    return qEnvironmentVariable("VEZU_BIN_DIR") + u"/help.chm"_s;
}

QString HelpSourceFolder() {
    return QStringLiteral(VEZU_HELP_SOURCE_DIR);
}

QByteArray NoiseBytes(int size) {
    QByteArray bytes(size, '\0');
    uint32_t state = 2463534242u;
    for (char& c : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        c = static_cast<char>(state);
    }
    return bytes;
}

QByteArray BuiltHelpBytes() {
    QFile built(BuiltHelpFile());
    return built.open(QIODevice::ReadOnly) ? built.readAll() : QByteArray();
}

QByteArray ChmCrashingChmlib() {
    QByteArray bytes = BuiltHelpBytes();
    const qsizetype at = bytes.indexOf("LZXC");
    if (at < 0) {
        return {};
    }
    const char settings[] = {1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0};  // version, reset, window
    bytes.replace(at + 4, sizeof settings, settings, sizeof settings);
    return bytes;
}
