#pragma once

#include <QString>

// Paths of the folder and file lists: absolute, without "." or ".." or a trailing "/". They
// hold every byte of a name (PathName), so they are worked on as text and reach the file
// system only through PathName::toBytes.
namespace FolderPath {

QString clean(const QString& path);
// The folder itself, or its nearest parent that still exists.
QString existing(const QString& folder);
QString join(const QString& folder, const QString& name);
// The folder part of a clean path ("/" for a name in the root), and the name part.
QString parent(const QString& path);
QString name(const QString& path);
// Makes the folder the process's current folder; false when the system refuses.
bool makeCurrent(const QString& folder);

}  // namespace FolderPath
