#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The desktop's event sounds, found as the freedesktop.org Sound Theme and Sound Naming
// specifications have it: each theme is a folder "sounds/THEME" under $XDG_DATA_HOME and each
// folder of $XDG_DATA_DIRS, with an index.theme naming its sound folders (Directories=, each
// with an OutputProfile, stereo unless told) and the themes it falls back to (Inherits=).
namespace SoundTheme {

// The theme the desktop asks for: gtk-sound-theme-name of GTK's settings.ini ($XDG_CONFIG_HOME,
// then $XDG_CONFIG_DIRS), or "freedesktop", the theme every desktop falls back to.
QString currentName();

// The file of the first event of `events` that the theme, the themes it inherits, then
// "freedesktop", then the unthemed sounds hold; a name is also tried with its last
// dash-separated part taken away, again and again ("bell-window-system", "bell-window",
// "bell"). Localised folders (sound folder/LANG_COUNTRY, then /LANG) come before the
// folder itself; extensions .disabled (the event is off: no file), .oga, .ogg, .wav in that
// order. Nothing when none is found; an empty text when the first event found is switched off
// (a .disabled file): then the desktop wants no sound for it.
std::optional<QString> find(const QString& theme, const QStringList& events);

}  // namespace SoundTheme
