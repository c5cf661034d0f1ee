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

namespace {

// The English texts of the translation files, by context: what must not show untranslated.
std::vector<std::pair<QString, QString>> sourceTexts() {
    QFile ts(VEZU_QUIZ_TS_DIR "/vezu_de.ts");
    EXPECT_TRUE(ts.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(ts.readAll());
    std::vector<std::pair<QString, QString>> texts;
    const QRegularExpression context("<name>([^<]*)</name>|<source>([^<]*)</source>");
    QString current;
    for (const auto& m : context.globalMatch(xml)) {
        if (!m.captured(1).isEmpty()) {
            current = m.captured(1);
        } else {
            QString source = m.captured(2);
            source.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">");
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
        const int room = label->wordWrap() ? label->width() * 4 : label->width();
        shown.push_back({label->objectName(), label->text(),
                         label->fontMetrics().horizontalAdvance(label->text()), room});
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // A button draws its text inside its frame, a radio button after its circle.
        const int margin = qobject_cast<QPushButton*>(button) ? 8 : 24;
        QString text = button->text();
        text.remove('&');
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
        ASSERT_EQ(found.section('_', 0, 0), GetParam().language);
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
                                static_cast<QWidget*>(QuizState.OutputForm)}) {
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
                    const QString into =
                        QCoreApplication::translate(context.toUtf8(), source.toUtf8());
                    untranslated = untranslated ||
                                   (into != source && s.text == QString(source).arg(1).remove('&'));
                    translated = translated || s.text == QString(into).arg(1).remove('&');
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
    EXPECT_EQ(QuizState.StudentsForm->findChild<QLabel*>("TimelefttextLbl")->text(), "Time Left:");
    EXPECT_EQ(QuizState.StudentsForm->PreviousAnswerGbox->title(), "Correct Answer");
    EXPECT_EQ(QuizState.OutputForm->NewBtn->text(), "New Vezu");
    EXPECT_EQ(ResultMessage(ScoreBand::TryAgain), "Read the book again");
}

INSTANTIATE_TEST_SUITE_P(Languages, Translated, ::testing::ValuesIn(kLanguages),
                         [](const auto& row) {
                             QString name = row.param.lang;
                             return name.remove(QRegularExpression("[^A-Za-z]")).toStdString();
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
        {"", "", "", "de_DE.UTF-8", {"de_DE", "de"}},
        {"", "", "fr_FR.UTF-8", "de_DE.UTF-8", {"fr_FR", "fr"}},
        {"", "pl_PL.UTF-8", "fr_FR", "de_DE", {"pl_PL", "pl"}},
        {"es:de", "", "", "pl_PL.UTF-8", {"es", "de", "pl_PL", "pl"}},
        {"de", "", "", "C", {}},
        {"de", "C.UTF-8", "", "pl_PL.UTF-8", {}},
        {"", "", "POSIX", "de_DE", {}},
        {"", "", "", "", {}},
        {"", "", "", "sr_RS@latin", {"sr_RS", "sr"}},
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
