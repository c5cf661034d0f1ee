#include "desktop/SHChangeNotify.h"

#include "desktop/DesktopEntry.h"
#include "desktop/MimeAppsList.h"
#include "desktop/RegFileText.h"
#include "files/SafeFile.h"
#include "desktop/TRegistry.h"
#include "desktop/XdgFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdio>
#include <optional>
#include <unordered_map>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr std::size_t kMaxListBytes = 16 * 1024 * 1024;
constexpr int kToolTimeoutMs = 60000;
constexpr std::string_view kCommandEnd = "\" \"%1\"";

struct Association {
    QString extension;  // lower case, without the dot
    QString mimeType;
    // The programs as the store names them: bytes, which need not be UTF-8.
    std::string openProgram;
    std::string editProgram;
};

std::string bytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

bool writeFile(const QString& path, const QByteArray& content) {
    return QDir().mkpath(QFileInfo(path).absolutePath()) && SafeFile::mayWrite(bytes(path)) &&
           SafeFile::replace(bytes(path), content.toStdString());
}

// The store's keys by name, found without regard to case.
class KeyIndex {
public:
    explicit KeyIndex(const RegFileText::Store& store) {
        for (const RegFileText::Key& key : store.keys) {
            m_keys.emplace(folded(key.name), &key);
        }
    }
    std::optional<std::string> defaultValue(const std::string& key) const {
        const auto found = m_keys.find(folded(std::string(TRegistry::kRootKeyName) + '\\' + key));
        return found != m_keys.end() ? RegFileText::stringValue(*found->second, "") : std::nullopt;
    }

private:
    static QString folded(const std::string& name) {
        return QString::fromStdString(name).toCaseFolded();
    }
    std::unordered_map<QString, const RegFileText::Key*> m_keys;
};

// The program of a command in the form the registration writes: "<program>" "%1".
std::string commandProgram(const std::optional<std::string>& command) {
    const std::string_view text = command ? std::string_view(*command) : std::string_view();
    if (text.size() < 2 + kCommandEnd.size() || !text.starts_with('"') ||
        !text.ends_with(kCommandEnd)) {
        return {};
    }
    return std::string(text.substr(1, text.size() - 1 - kCommandEnd.size()));
}

// Names that become file names and globs are kept to plain characters.
bool plainName(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_+-]+$"));
    return plain.match(name).hasMatch();
}

std::vector<Association> associations() {
    std::vector<Association> found;
    RegFileText::Store store;
    if (!TRegistry::ReadStore(store)) {
        return found;
    }
    const KeyIndex index(store);
    const std::string root = std::string(TRegistry::kRootKeyName) + "\\.";
    for (const RegFileText::Key& stored : store.keys) {
        if (!RegFileText::sameName(std::string_view(stored.name).substr(0, root.size()), root)) {
            continue;
        }
        const std::string key = stored.name.substr(root.size() - 1);
        const QString extension = QString::fromStdString(key).mid(1).toLower();
        const std::optional<std::string> type = index.defaultValue(key);
        if (!plainName(extension) || !type || !plainName(QString::fromStdString(*type))) {
            continue;
        }
        const std::string shell = *type + "\\shell\\";
        Association a{extension, u"application/x-"_s + extension,
                      commandProgram(index.defaultValue(shell + "open\\command")),
                      commandProgram(index.defaultValue(shell + "edit\\command"))};
        if (!a.openProgram.empty() || !a.editProgram.empty()) {
            found.push_back(a);
        }
    }
    return found;
}

QString entryId(const Association& a, const QString& verb) {
    return u"vezu-"_s + a.extension + u'-' + verb + u".desktop"_s;
}

// The text of a program path whose bytes are UTF-8; none for other bytes, which no desktop
// entry (UTF-8 text) can hold.
std::optional<QString> utf8Text(const std::string& program) {
    const QString text = QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size()));
    if (text.toStdString() != program) {
        return std::nullopt;
    }
    return text;
}

// The file-name part of a program path, to show.
QString shownName(const std::string& program) {
    const std::size_t slash = program.rfind('/');
    const std::string name = slash == std::string::npos ? program : program.substr(slash + 1);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The program as desktop tools can start it: the path itself, or a link with a plain name
// under the data folder that leads to it (also for a path that is not UTF-8).
QString startablePath(const std::string& program, const QString& linkFolder) {
    const std::optional<QString> text = utf8Text(program);
    if (text && DesktopEntry::isPlainPath(*text)) {
        return *text;
    }
    const QString fallback = text.value_or(shownName(program));
    QString name = shownName(program);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._+-]")), QStringLiteral("_"));
    const QString link = linkFolder + u'/' + name;
    const std::string temp = bytes(link + u".new"_s);
    // A link that a run stopped half way left behind would keep every later one from
    // making its own.
    ::unlink(temp.c_str());
    if (!QDir().mkpath(linkFolder) || ::symlink(program.c_str(), temp.c_str()) != 0) {
        return fallback;
    }
    if (std::rename(temp.c_str(), bytes(link).c_str()) != 0) {
        ::unlink(temp.c_str());
        return fallback;
    }
    return link;
}

bool writeEntry(const Association& a, const QString& verb, const std::string& program) {
    const QString data = XdgFolders::dataHome();
    const QString path = data + u"/applications/"_s + entryId(a, verb);
    const QString startable =
        startablePath(program, data + u"/vezu/links/"_s + a.extension + u'-' + verb);
    return writeFile(
        path, DesktopEntry::applicationEntry(shownName(program), startable, a.mimeType).toUtf8());
}

void writeMimePackage(const Association& a) {
    const QString text = QStringLiteral(
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<mime-info "
                             "xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                             "  <mime-type type=\"%1\">\n"
                             "    <comment>%2 file</comment>\n"
                             "    <glob pattern=\"*.%3\"/>\n"
                             "  </mime-type>\n"
                             "</mime-info>\n")
                             .arg(a.mimeType, a.extension.toUpper(), a.extension);
    writeFile(XdgFolders::dataHome() + u"/mime/packages/vezu-"_s + a.extension + u".xml"_s,
              text.toUtf8());
}

// A list that desktop parsers would refuse is moved aside as mimeapps.list.old and the
// lines they can read go on in the new one; one too big to be a list is moved aside whole.
void writeDefaults(const Association& a, const QString& defaultId, const QStringList& added) {
    const QString path = XdgFolders::configHome() + u"/mimeapps.list"_s;
    std::string text;
    bool complete = true;
    if (!QDir().mkpath(XdgFolders::configHome()) ||
        SafeFile::readStart(bytes(path), kMaxListBytes, text, complete) ==
            SafeFile::ReadResult::Failed ||
        !SafeFile::mayWrite(bytes(path))) {
        return;
    }
    if (!complete || !MimeAppsList::readable(text)) {
        text = complete ? MimeAppsList::repaired(text) : std::string();
        std::rename(bytes(path).c_str(), bytes(path + u".old"_s).c_str());
    }
    std::vector<std::string> ids;
    for (const QString& id : added) {
        ids.push_back(id.toStdString());
    }
    writeFile(path, QByteArray::fromStdString(MimeAppsList::withAssociation(
                        text, a.mimeType.toStdString(), defaultId.toStdString(), ids)));
}

void translate(const Association& a) {
    writeMimePackage(a);
    QString openId;
    QStringList entries;
    if (!a.openProgram.empty() && writeEntry(a, u"open"_s, a.openProgram)) {
        openId = entryId(a, u"open"_s);
        entries << openId;
    }
    if (!a.editProgram.empty() && writeEntry(a, u"edit"_s, a.editProgram)) {
        entries << entryId(a, u"edit"_s);
    }
    if (!entries.isEmpty()) {
        writeDefaults(a, openId, entries);
    }
}

// Started by path with an argument list, never through a shell; a missing tool is fine.
void runTool(const QString& tool, const QString& folder) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty() || !QFileInfo(folder).isDir()) {
        return;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments({folder});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (process.waitForStarted() && !process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
}

}  // namespace

void SHChangeNotify(long eventId, unsigned, const void*, const void*) {
    if (eventId != SHCNE_ASSOCCHANGED) {
        return;
    }
    for (const Association& a : associations()) {
        translate(a);
    }
    const QString data = XdgFolders::dataHome();
    runTool(QStringLiteral("update-mime-database"), data + u"/mime"_s);
    runTool(QStringLiteral("update-desktop-database"), data + u"/applications"_s);
}
