// The quiz and result windows in each language: the language follows the environment as
// gettext's rules give it, no text is left in English where a translation exists, every
// label's text fits its room, and under "C" and English every text is as written.
#include "QuizFixture.h"

#include "app/Translations.h"
#include "quiz/FeedbackMedia.h"
#include "quiz/Output.h"
#include "quiz/QuizApp.h"
#include "quiz/QuizState.h"
#include "quiz/ScoreBand.h"
#include "quiz/About.h"
#include "quiz/Students.h"
#include "quiz/TeachersForm.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <map>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The English texts of the translation files, by context: what must not show untranslated.
std::vector<std::pair<QString, QString>> sourceTexts() {
    QFile ts(QStringLiteral(VEZU_QUIZ_TS_DIR "/vezu_de.ts"));
    EXPECT_TRUE(ts.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(ts.readAll());
    std::vector<std::pair<QString, QString>> texts;
    const QRegularExpression context(u"<name>([^<]*)</name>|<source>([^<]*)</source>"_s);
    QString current;
    for (const auto& m : context.globalMatch(xml)) {
        if (!m.captured(1).isEmpty()) {
            current = m.captured(1);
        } else {
            QString source = m.captured(2);
            source.replace(u"&amp;"_s, u"&"_s)
                .replace(u"&lt;"_s, u"<"_s)
                .replace(u"&gt;"_s, u">"_s);
            texts.emplace_back(current, source);
        }
    }
    return texts;
}

// Every text the window shows, with the room its widget gives it.
struct Shown {
    QString name;
    QString text;
    int textWidth;
    int room;
};

std::vector<Shown> shownTexts(QWidget* window) {
    std::vector<Shown> shown;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->wordWrap()) {
            // A wrapped text must fit the label's height at the label's width.
            const QRect wrapped = label->fontMetrics().boundingRect(
                QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text());
            shown.push_back(
                {label->objectName(), label->text(), wrapped.height(), label->height()});
        } else {
            shown.push_back({label->objectName(), label->text(),
                             label->fontMetrics().horizontalAdvance(label->text()),
                             label->width()});
        }
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // A button draws its text inside its frame, a radio button after its circle.
        const int margin = qobject_cast<QPushButton*>(button) ? 8 : 24;
        QString text = button->text();
        text.remove(u'&');
        shown.push_back({button->objectName(), text, button->fontMetrics().horizontalAdvance(text),
                         button->width() - margin});
    }
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        shown.push_back({box->objectName(), box->title(),
                         box->fontMetrics().horizontalAdvance(box->title()), box->width() - 16});
    }
    return shown;
}

struct Language {
    const char* lang;      // LANG
    const char* language;  // the translation expected, or empty for the English texts
};

const Language kLanguages[] = {
    {"C", ""},
    {"en_GB.UTF-8", ""},
    {"de_DE.UTF-8", "de"},
    {"fr_FR.UTF-8", "fr"},
    {"es_ES.UTF-8", "es"},
    {"pl_PL.UTF-8", "pl"},
};

class Translated : public QuizFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        QuizFixture::SetUp();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            qunsetenv(name);
        }
        qputenv("LANG", GetParam().lang);
        const QString found = Translations::install("vezu");
        ASSERT_EQ(found.section(u'_', 0, 0), QLatin1StringView(GetParam().language));
    }
    void TearDown() override {
        QuizFixture::TearDown();
        Translations::uninstall();
        qunsetenv("LANG");
    }
};

TEST_P(Translated, EveryTextIsInTheLanguageAndFitsItsRoom) {
    const bool english = *GetParam().language == '\0';
    const auto sources = sourceTexts();
    ASSERT_FALSE(sources.empty());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        start();
        CreateHiddenQuizWindows();
        for (QWidget* window : {static_cast<QWidget*>(QuizState.TeachersForm),
                                static_cast<QWidget*>(QuizState.StudentsForm),
                                static_cast<QWidget*>(QuizState.OutputForm),
                                static_cast<QWidget*>(QuizState.AboutBox)}) {
            ASSERT_NE(window, nullptr);
            for (const Shown& s : shownTexts(window)) {
                if (s.text.isEmpty()) {
                    continue;
                }
                SCOPED_TRACE(s.name.toStdString() + ": " + s.text.toStdString());
                EXPECT_LE(s.textWidth, s.room) << "the text is wider than its room";
                bool untranslated = false;
                bool translated = false;
                for (const auto& [context, source] : sources) {
                    const QString into = QCoreApplication::translate(context.toUtf8().constData(),
                                                                     source.toUtf8().constData());
                    untranslated = untranslated || (into != source &&
                                                    s.text == QString(source).arg(1).remove(u'&'));
                    translated = translated || s.text == QString(into).arg(1).remove(u'&');
                }
                if (!english && untranslated && !translated) {
                    ADD_FAILURE() << "left in English";
                }
            }
        }
        for (ScoreBand band : {ScoreBand::Brilliant, ScoreBand::Good, ScoreBand::Fair,
                               ScoreBand::NotBad, ScoreBand::TryAgain}) {
            const QString message = ResultMessage(band);
            QuizState.OutputForm->MessageLbl->setText(message);
            const QLabel* label = QuizState.OutputForm->MessageLbl;
            EXPECT_LE(label->fontMetrics().horizontalAdvance(message), label->width())
                << message.toStdString();
        }
        stop();
    }
}

// Under "C" and English the texts are exactly those of the program as written.
TEST_P(Translated, EnglishTextsAreAsWritten) {
    if (*GetParam().language != '\0') {
        GTEST_SKIP() << "a translated language";
    }
    start();
    CreateHiddenQuizWindows();
    EXPECT_EQ(QuizState.StudentsForm->findChild<QLabel*>(u"TimelefttextLbl"_s)->text(),
              u"Time Left:"_s);
    EXPECT_EQ(QuizState.StudentsForm->PreviousAnswerGbox->title(), u"Correct Answer"_s);
    EXPECT_EQ(QuizState.OutputForm->NewBtn->text(), u"New Vezu"_s);
    EXPECT_EQ(ResultMessage(ScoreBand::TryAgain), u"Read the book again"_s);
}

INSTANTIATE_TEST_SUITE_P(Languages, Translated, ::testing::ValuesIn(kLanguages),
                         [](const auto& row) {
                             QString name = QLatin1StringView(row.param.lang);
                             return name.remove(QRegularExpression(u"[^A-Za-z]"_s)).toStdString();
                         });

// The languages asked for, by gettext's rules.
TEST(Translations, FollowTheEnvironmentAsGettextDoes) {
    const struct {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        QStringList wanted;
    } cases[] = {
        {"", "", "", "de_DE.UTF-8", {u"de_DE"_s, u"de"_s}},
        {"", "", "fr_FR.UTF-8", "de_DE.UTF-8", {u"fr_FR"_s, u"fr"_s}},
        {"", "pl_PL.UTF-8", "fr_FR", "de_DE", {u"pl_PL"_s, u"pl"_s}},
        {"es:de", "", "", "pl_PL.UTF-8", {u"es"_s, u"de"_s, u"pl_PL"_s, u"pl"_s}},
        {"de", "", "", "C", {}},
        {"de", "C.UTF-8", "", "pl_PL.UTF-8", {}},
        {"", "", "POSIX", "de_DE", {}},
        {"", "", "", "", {}},
        {"", "", "", "sr_RS@latin", {u"sr_RS"_s, u"sr"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + "|" + c.lcAll + "|" + c.lcMessages + "|" + c.lang);
        const std::pair<const char*, const char*> vars[] = {{"LANGUAGE", c.language},
                                                            {"LC_ALL", c.lcAll},
                                                            {"LC_MESSAGES", c.lcMessages},
                                                            {"LANG", c.lang}};
        for (const auto& [name, value] : vars) {
            if (*value == '\0') {
                qunsetenv(name);
            } else {
                qputenv(name, value);
            }
        }
        EXPECT_EQ(Translations::wantedLanguages(), c.wanted);
    }
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        qunsetenv(name);
    }
}

}  // namespace
