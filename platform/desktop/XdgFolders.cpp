#include "desktop/XdgFolders.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace XdgFolders {
namespace {

QString fromEnvironment(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty() && QFileInfo(value).isAbsolute()) {
        return QDir::cleanPath(value);
    }
    return QDir::homePath() + u'/' + fallback;
}

}  // namespace

QString dataHome() {
    return fromEnvironment("XDG_DATA_HOME", u".local/share"_s);
}

QString configHome() {
    return fromEnvironment("XDG_CONFIG_HOME", u".config"_s);
}

}  // namespace XdgFolders
