#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace Translations {
namespace {

std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// "de_AT.UTF-8@euro" gives "de_AT"; empty for none.
QString languageOf(QString locale) {
    locale = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    return locale;
}

void addWithLanguageAlone(QStringList& list, const QString& language) {
    if (language.isEmpty()) {
        return;
    }
    list << language;
    if (language.contains(u'_')) {
        list << language.section(u'_', 0, 0);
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
    if (language.isEmpty() || language == u"C"_s || language == u"POSIX"_s) {
        return {};
    }
    QStringList wanted;
    for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts)) {
        addWithLanguageAlone(wanted, languageOf(entry));
    }
    addWithLanguageAlone(wanted, language);
    wanted.removeDuplicates();
    return wanted;
}

QString install(const char* name) {
    uninstall();
    for (const QString& language : wantedLanguages()) {
        if (language == u"en"_s || language.startsWith(u"en_"_s)) {
            return {};  // the texts are written in English
        }
        auto own = std::make_unique<QTranslator>();
        if (!own->load(QLatin1StringView(name) + u"_"_s + language, u":/i18n"_s)) {
            continue;
        }
        QCoreApplication::installTranslator(own.get());
        installed().push_back(std::move(own));
        auto shared = std::make_unique<QTranslator>();
        if (shared->load(u"platform_"_s + language, u":/i18n"_s)) {
            QCoreApplication::installTranslator(shared.get());
            installed().push_back(std::move(shared));
        }
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(u"qtbase_"_s + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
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
