#pragma once

// The languages every window is walked in, and what a walk expects of a text: under "C" and
// English the text as written, otherwise its translation, which is not the English text
// unless the language writes the word as English does.
#include "app/Translations.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLatin1StringView>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <string>

struct Language {
    const char* lang;      // LANG
    const char* language;  // the translation expected, or empty for the English texts
};

inline constexpr Language kWalkedLanguages[] = {
    {"C", ""},
    {"en_US.UTF-8", ""},
    {"de_DE.UTF-8", "de"},
    {"fr_FR.UTF-8", "fr"},
    {"es_ES.UTF-8", "es"},
    {"pl_PL.UTF-8", "pl"},
};

// Words a language writes as English does.
inline constexpr struct {
    const char* language;
    const char* source;
} kSameAsEnglish[] = {{"de", "Computer"}, {"de", "Index"}, {"fr", "Index"}, {"fr", "Page"}};

inline std::string walkedLanguageName(const ::testing::TestParamInfo<Language>& row) {
    std::string name;
    for (const char* c = row.param.lang; *c != '\0'; ++c) {
        if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z')) {
            name += *c;
        }
    }
    return name;
}

// LANG alone set, and the program's translation (with the shared texts) installed.
inline void useLanguage(const Language& language, const char* program) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        qunsetenv(name);
    }
    qputenv("LANG", language.lang);
    ASSERT_EQ(Translations::install(program).section(u'_', 0, 0),
              QLatin1StringView(language.language));
}

inline void leaveLanguage() {
    Translations::uninstall();
    qunsetenv("LANG");
}

inline bool isEnglish(const Language& language) {
    return *language.language == '\0';
}

// The text shown in place of the English one.
inline QString expectedText(const Language& language, const char* context, const char* source) {
    const QString english = QString::fromUtf8(source);
    if (isEnglish(language)) {
        return english;
    }
    const QString translated = QCoreApplication::translate(context, source);
    bool same = false;
    for (const auto& word : kSameAsEnglish) {
        same = same || (QLatin1StringView(word.language) == QLatin1StringView(language.language) &&
                        QLatin1StringView(word.source) == english);
    }
    EXPECT_EQ(translated == english, same) << context << ": " << source;
    return translated;
}

// A text no wider than its room, measured with the font that draws it.
inline void expectFits(const QFontMetrics& metrics, const QString& text, int room) {
    EXPECT_LE(metrics.horizontalAdvance(text), room) << text.toStdString();
}

// A text wrapped at the room's width no taller than the room.
inline void expectFitsWrapped(const QFontMetrics& metrics, const QString& text, const QRect& room) {
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
    EXPECT_LE(needed.height(), room.height()) << text.toStdString();
    EXPECT_LE(needed.width(), room.width()) << text.toStdString();
}
