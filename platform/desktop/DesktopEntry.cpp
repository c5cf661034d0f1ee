#include "desktop/DesktopEntry.h"

namespace DesktopEntry {
namespace {

bool isReserved(QChar c) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

}  // namespace

QString execArgument(const QString& argument) {
    bool quoted = argument.isEmpty();
    QString body;
    for (const QChar c : argument) {
        quoted = quoted || isReserved(c) || c.unicode() < 0x20 || c.unicode() == 0x7F;
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            body += u'\\';
        }
        body += c;
        if (c == u'%') {
            body += u'%';
        }
    }
    if (quoted) {
        return u'"' + body + u'"';
    }
    return QString(argument).replace(u'%', QStringLiteral("%%"));
}

QString escapedValue(const QString& value) {
    QString out;
    for (const QChar c : value) {
        if (c == u'\\') {
            out += QStringLiteral("\\\\");
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c == u'\t') {
            out += QStringLiteral("\\t");
        } else if (c == u'\r') {
            out += QStringLiteral("\\r");
        } else {
            out += c;
        }
    }
    if (out.startsWith(u' ')) {
        out.replace(0, 1, QStringLiteral("\\s"));
    }
    return out;
}

bool isPlainPath(const QString& path) {
    static const QString allowed = QStringLiteral("/._-+,:@=");
    for (const QChar c : path) {
        if (c.unicode() < 0x80 && !c.isLetterOrNumber() && !allowed.contains(c)) {
            return false;
        }
    }
    return !path.isEmpty();
}

QString applicationEntry(const QString& name, const QString& program, const QString& mimeType) {
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=%1\n"
               "Exec=%2\n"
               "NoDisplay=true\n"
               "MimeType=%3;\n")
        .arg(escapedValue(name), escapedValue(execArgument(program) + QStringLiteral(" %f")),
             mimeType);
}

}  // namespace DesktopEntry
