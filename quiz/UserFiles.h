#pragma once

#include <QString>

// Where the quiz program's own files are. A program folder that its user may write (a copy
// on a USB stick or in a home folder) holds them all. A system install's folder, which its
// users may not write, leaves each user's settings to the user's configuration folder and
// lets the user's data folder hold custom messages and sounds before the program folder.
namespace UserFiles {

// Whether the running user may make and remove files in the program folder.
bool programFolderWritable();

// The settings file to read: the program folder's, unless that folder is read-only and the
// file there may not be written; then the user's own, or, until the user has one, the
// program folder's as the administrator left it.
QString settingsToRead();
// The settings file to write: the program folder's, where that folder or the file in it may
// be written; else the user's own ($XDG_CONFIG_HOME/vezu/settings.dat).
QString settingsToWrite();
// The user's configuration folder for the program, made when missing; false when it cannot.
bool makeConfigFolder();
// Whether path is the program folder's settings file, written in place in a read-only folder.
bool writtenInPlace(const QString& path);

// A custom message or sound file: the user's data folder ($XDG_DATA_HOME/vezu) first when
// the program folder is read-only, then the program folder.
QString customFile(const QString& name);

// The user's configuration folder for the program, ending in "/".
QString configFolder();
// The user's data folder for the program, ending in "/".
QString dataFolder();

}  // namespace UserFiles
