#include "sound/SoundTheme.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>

#include <map>
#include <optional>

using namespace Qt::StringLiterals;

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
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
        } else if (!line.isEmpty() && !line.startsWith(u'#') && line.contains(u'=')) {
            const qsizetype equals = line.indexOf(u'=');
            groups[group][line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
        }
    }
    return groups;
}

QStringList listOf(const QString& value) {
    QStringList items;
    for (const QString& item : value.split(u',', Qt::SkipEmptyParts)) {
        if (!item.trimmed().isEmpty()) {
            items << item.trimmed();
        }
    }
    return items;
}

QStringList searchPath(const char* homeVariable, const QString& homeDefault,
                       const char* dirsVariable, const QString& dirsDefault) {
    QString home = qEnvironmentVariable(homeVariable);
    if (home.isEmpty() || !home.startsWith(u'/')) {
        home = qEnvironmentVariable("HOME") + homeDefault;
    }
    QStringList folders{home};
    QString dirs = qEnvironmentVariable(dirsVariable);
    if (dirs.isEmpty()) {
        dirs = dirsDefault;
    }
    for (const QString& folder : dirs.split(u':', Qt::SkipEmptyParts)) {
        if (folder.startsWith(u'/')) {
            folders << folder;
        }
    }
    return folders;
}

QStringList soundBases() {
    QStringList bases;
    for (const QString& folder : searchPath("XDG_DATA_HOME", u"/.local/share"_s, "XDG_DATA_DIRS",
                                            u"/usr/local/share:/usr/share"_s)) {
        bases << folder + u"/sounds"_s;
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
    locale = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    QStringList folders;
    if (!locale.isEmpty() && locale != u"C"_s && locale != u"POSIX"_s && !locale.contains(u'/')) {
        folders << locale;
        if (locale.contains(u'_')) {
            folders << locale.section(u'_', 0, 0);
        }
    }
    return folders;
}

// The file of `name` in one folder: nullopt when there is none, an empty text when the event is
// switched off there.
std::optional<QString> fileIn(const QString& folder, const QString& name) {
    if (QFileInfo(folder + u"/"_s + name + u".disabled"_s).exists()) {
        return QString();
    }
    for (const QString& extension : {u".oga"_s, u".ogg"_s, u".wav"_s}) {
        const QString path = folder + u"/"_s + name + extension;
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
        if (depth > kDeepestInheritance || theme.isEmpty() || theme.contains(u'/') ||
            theme.startsWith(u'.')) {
            return std::nullopt;
        }
        QStringList parents;
        for (const QString& base : m_bases) {
            const QString root = base + u"/"_s + theme;
            const KeyFile index = readKeyFile(root + u"/index.theme"_s);
            const auto main = index.find(u"Sound Theme"_s);
            if (main == index.end()) {
                continue;
            }
            const auto keys = main->second;
            for (const QString& folder :
                 listOf(keys.count(u"Directories"_s) ? keys.at(u"Directories"_s) : u""_s)) {
                const auto group = index.find(folder);
                const QString profile =
                    group != index.end() && group->second.count(u"OutputProfile"_s)
                        ? group->second.at(u"OutputProfile"_s)
                        : kStereo;
                if (profile != kStereo || folder.contains(u".."_s)) {
                    continue;
                }
                for (const QString& locale : m_locales) {
                    if (auto found = fileIn(root + u"/"_s + folder + u"/"_s + locale, name)) {
                        return found;
                    }
                }
                if (auto found = fileIn(root + u"/"_s + folder, name)) {
                    return found;
                }
            }
            if (parents.isEmpty() && keys.count(u"Inherits"_s)) {
                parents = listOf(keys.at(u"Inherits"_s));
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
         searchPath("XDG_CONFIG_HOME", u"/.config"_s, "XDG_CONFIG_DIRS", u"/etc/xdg"_s)) {
        const KeyFile settings = readKeyFile(folder + u"/gtk-3.0/settings.ini"_s);
        const auto group = settings.find(u"Settings"_s);
        if (group != settings.end() && group->second.count(u"gtk-sound-theme-name"_s)) {
            const QString name = group->second.at(u"gtk-sound-theme-name"_s);
            if (!name.isEmpty()) {
                return name;
            }
        }
    }
    return u"freedesktop"_s;
}

std::optional<QString> find(const QString& theme, const QStringList& events) {
    Lookup lookup;
    for (const QString& event : events) {
        for (QString name = event; !name.isEmpty(); name = name.section(u'-', 0, -2)) {
            std::optional<QString> found = lookup.inTheme(theme, name);
            if (!found && theme != u"freedesktop"_s) {
                found = lookup.inTheme(u"freedesktop"_s, name);
            }
            if (!found) {
                found = lookup.unthemed(name);
            }
            if (found) {
                return found;
            }
            if (!name.contains(u'-')) {
                break;
            }
        }
    }
    return std::nullopt;
}

}  // namespace SoundTheme
