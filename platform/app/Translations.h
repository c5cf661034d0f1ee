#pragma once

#include <QString>
#include <QStringList>

// The user interface in the language of the system: the program's own translations (built
// into it as ":/i18n/NAME_LANG.qm") and Qt's own for its standard dialogs and buttons.
namespace Translations {

// The languages the environment asks for, most wanted first, as gettext takes them: the
// locale of messages from LC_ALL, LC_MESSAGES or LANG (the first set); under "C" or "POSIX"
// none, so that every text stays as written; otherwise the list in LANGUAGE, then that
// locale. Each as its language and country ("de_AT") with its language alone after it.
QStringList wantedLanguages();

// Installs the first translation of the program found for those languages, with the texts
// of the parts both programs share (":/i18n/platform_LANG.qm") and Qt's own for the same
// language. Without one, nothing is installed and the texts stay as written.
// The language found, or an empty text.
QString install(const char* name);

// Removes what install installed (tests change the language within one process).
void uninstall();

}  // namespace Translations
