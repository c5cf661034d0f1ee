#include "sound/SoundTheme.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>

#include <map>
#include <optional>

namespace {

constexpr int kDeepestInheritance = 10;
// The profile of a sound folder without OutputProfile=, and the one this program asks for.
const QString kStereo = QStringLiteral("stereo");

using KeyFile = std::map<QString, std::map<QString, QString>>;

// The groups and keys of a key file (desktop-entry form: [Group], Key=Value, # comments).
KeyFile readKeyFile(const QString& path) {
    KeyFile groups;
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > 1024 * 1024 || !file.open(QIODevice::ReadOnly)) {
        return groups;
    }
    QString group;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            group = line.mid(1, line.size() - 2);
        } else if (!line.isEmpty() && !line.startsWith('#') && line.contains('=')) {
            const qsizetype equals = line.indexOf('=');
            groups[group][line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
        }
    }
    return groups;
}

QStringList listOf(const QString& value) {
    QStringList items;
    for (const QString& item : value.split(',', Qt::SkipEmptyParts)) {
        if (!item.trimmed().isEmpty()) {
            items << item.trimmed();
        }
    }
    return items;
}

QStringList searchPath(const char* homeVariable, const QString& homeDefault,
                       const char* dirsVariable, const QString& dirsDefault) {
    QString home = qEnvironmentVariable(homeVariable);
    if (home.isEmpty() || !home.startsWith('/')) {
        home = qEnvironmentVariable("HOME") + homeDefault;
    }
    QStringList folders{home};
    QString dirs = qEnvironmentVariable(dirsVariable);
    if (dirs.isEmpty()) {
        dirs = dirsDefault;
    }
    for (const QString& folder : dirs.split(':', Qt::SkipEmptyParts)) {
        if (folder.startsWith('/')) {
            folders << folder;
        }
    }
    return folders;
}

QStringList soundBases() {
    QStringList bases;
    for (const QString& folder : searchPath("XDG_DATA_HOME", "/.local/share", "XDG_DATA_DIRS",
                                            "/usr/local/share:/usr/share")) {
        bases << folder + "/sounds";
    }
    return bases;
}

// The locale folders tried before a sound folder itself: LANG_COUNTRY, then LANG.
QStringList localeFolders() {
    QString locale = qEnvironmentVariable("LC_ALL");
    if (locale.isEmpty()) {
        locale = qEnvironmentVariable("LC_MESSAGES");
    }
    if (locale.isEmpty()) {
        locale = qEnvironmentVariable("LANG");
    }
    locale = locale.section('.', 0, 0).section('@', 0, 0);
    QStringList folders;
    if (!locale.isEmpty() && locale != "C" && locale != "POSIX" && !locale.contains('/')) {
        folders << locale;
        if (locale.contains('_')) {
            folders << locale.section('_', 0, 0);
        }
    }
    return folders;
}

// The file of `name` in one folder: nullopt when there is none, an empty text when the event is
// switched off there.
std::optional<QString> fileIn(const QString& folder, const QString& name) {
    if (QFileInfo(folder + "/" + name + ".disabled").exists()) {
        return QString();
    }
    for (const char* extension : {".oga", ".ogg", ".wav"}) {
        const QString path = folder + "/" + name + extension;
        if (QFileInfo(path).isFile()) {
            return path;
        }
    }
    return std::nullopt;
}

class Lookup {
public:
    Lookup() : m_bases(soundBases()), m_locales(localeFolders()) {}

    // The sound of `name` in `theme` or the themes it inherits.
    std::optional<QString> inTheme(const QString& theme, const QString& name, int depth = 0) {
        if (depth > kDeepestInheritance || theme.isEmpty() || theme.contains('/') ||
            theme.startsWith('.')) {
            return std::nullopt;
        }
        QStringList parents;
        for (const QString& base : m_bases) {
            const QString root = base + "/" + theme;
            const KeyFile index = readKeyFile(root + "/index.theme");
            const auto main = index.find("Sound Theme");
            if (main == index.end()) {
                continue;
            }
            const auto keys = main->second;
            for (const QString& folder :
                 listOf(keys.count("Directories") ? keys.at("Directories") : "")) {
                const auto group = index.find(folder);
                const QString profile = group != index.end() && group->second.count("OutputProfile")
                                            ? group->second.at("OutputProfile")
                                            : kStereo;
                if (profile != kStereo || folder.contains("..")) {
                    continue;
                }
                for (const QString& locale : m_locales) {
                    if (auto found = fileIn(root + "/" + folder + "/" + locale, name)) {
                        return found;
                    }
                }
                if (auto found = fileIn(root + "/" + folder, name)) {
                    return found;
                }
            }
            if (parents.isEmpty() && keys.count("Inherits")) {
                parents = listOf(keys.at("Inherits"));
            }
        }
        for (const QString& parent : parents) {
            if (auto found = inTheme(parent, name, depth + 1)) {
                return found;
            }
        }
        return std::nullopt;
    }

    std::optional<QString> unthemed(const QString& name) {
        for (const QString& base : m_bases) {
            if (auto found = fileIn(base, name)) {
                return found;
            }
        }
        return std::nullopt;
    }

private:
    QStringList m_bases;
    QStringList m_locales;
};

}  // namespace

namespace SoundTheme {

QString currentName() {
    for (const QString& folder :
         searchPath("XDG_CONFIG_HOME", "/.config", "XDG_CONFIG_DIRS", "/etc/xdg")) {
        const KeyFile settings = readKeyFile(folder + "/gtk-3.0/settings.ini");
        const auto group = settings.find("Settings");
        if (group != settings.end() && group->second.count("gtk-sound-theme-name")) {
            const QString name = group->second.at("gtk-sound-theme-name");
            if (!name.isEmpty()) {
                return name;
            }
        }
    }
    return "freedesktop";
}

std::optional<QString> find(const QString& theme, const QStringList& events) {
    Lookup lookup;
    for (const QString& event : events) {
        for (QString name = event; !name.isEmpty(); name = name.section('-', 0, -2)) {
            std::optional<QString> found = lookup.inTheme(theme, name);
            if (!found && theme != "freedesktop") {
                found = lookup.inTheme("freedesktop", name);
            }
            if (!found) {
                found = lookup.unthemed(name);
            }
            if (found) {
                return found;
            }
            if (!name.contains('-')) {
                break;
            }
        }
    }
    return std::nullopt;
}

}  // namespace SoundTheme
