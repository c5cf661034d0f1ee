#pragma once

#include <QString>

// What a name typed in a dialog's "File name:" stands for. Paths are text that keeps every
// byte of a name (PathName) and reach the file system only through PathName::toBytes.
namespace TypedPath {

// The absolute, clean path (no "." or "..", no doubled "/") that the text names: from the
// root when it starts with "/", from the home folder when it is "~" or starts with "~/",
// otherwise from the folder. Parts that name nothing as they
// stand are looked up as RealPathOf does, so a name shown with U+FFFD and typed or pasted
// back finds its entry.
QString resolve(const QString& folder, const QString& text);

// The path with ".suffix" added when its name has no suffix of its own (no "."); as it was
// when suffix is empty.
QString withSuffix(const QString& path, const QString& suffix);

// The home folder as the system names it ($HOME), every byte kept; "/" without one.
QString home();

enum class Kind { Missing, Folder, Other };
// What the path names, links followed.
Kind kindOf(const QString& path);

}  // namespace TypedPath

// The real path behind a path as it shows: each part that names nothing as it stands and holds
// U+FFFD is matched against the folder's entries as they would show (of several that show
// alike, the one whose bytes sort first). A part that matches nothing is kept as it is (a new
// file's name).
QString RealPathOf(const QString& shownPath);
