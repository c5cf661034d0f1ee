#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace Translations {
namespace {

std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// "de_AT.UTF-8@euro" gives "de_AT"; empty for none.
QString languageOf(QString locale) {
    locale = locale.section('.', 0, 0).section('@', 0, 0);
    return locale;
}

void addWithLanguageAlone(QStringList& list, const QString& language) {
    if (language.isEmpty()) {
        return;
    }
    list << language;
    if (language.contains('_')) {
        list << language.section('_', 0, 0);
    }
}

}  // namespace

QStringList wantedLanguages() {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty()) {
            break;
        }
    }
    const QString language = languageOf(locale);
    if (language.isEmpty() || language == "C" || language == "POSIX") {
        return {};
    }
    QStringList wanted;
    for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(':', Qt::SkipEmptyParts)) {
        addWithLanguageAlone(wanted, languageOf(entry));
    }
    addWithLanguageAlone(wanted, language);
    wanted.removeDuplicates();
    return wanted;
}

QString install(const QString& name) {
    uninstall();
    for (const QString& language : wantedLanguages()) {
        if (language == "en" || language.startsWith("en_")) {
            return {};  // the texts are written in English
        }
        auto own = std::make_unique<QTranslator>();
        if (!own->load(name + "_" + language, ":/i18n")) {
            continue;
        }
        QCoreApplication::installTranslator(own.get());
        installed().push_back(std::move(own));
        auto qt = std::make_unique<QTranslator>();
        if (qt->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            installed().push_back(std::move(qt));
        }
        return language;
    }
    return {};
}

void uninstall() {
    for (const auto& translator : installed()) {
        QCoreApplication::removeTranslator(translator.get());
    }
    installed().clear();
}

}  // namespace Translations
