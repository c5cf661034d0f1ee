#pragma once

#include <QString>
#include <QStringList>

// The papers a user opened or created last, newest first, at most five, kept per user in
// the configuration folder: "$XDG_CONFIG_HOME/vezu/tallowick-recent", one path a line, its
// bytes as the system gives them. A list that cannot be read is empty; one that cannot be
// written is left as it was, since the papers themselves are not touched.
namespace RecentPapers {

inline constexpr int kLimit = 5;

QString listFile();
QStringList read();
// Puts the path first, once; paths holding a line break are not kept.
void add(const QString& path);
// The list without the papers that are no longer there (but keep, if it is in the list),
// written back when that removed any.
QStringList present(const QString& keep);
void remove(const QString& path);
// Whether a file or folder is at the path, whose bytes are the system's.
bool exists(const QString& path);

}  // namespace RecentPapers
