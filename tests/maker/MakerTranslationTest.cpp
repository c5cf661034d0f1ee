// The editor's window in each language: no text left in English where a translation
// exists, every label, button and status message no wider than its room, and under "C" and
// English every text as written.
#include "MakerFixture.h"

#include "app/Translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Language {
    const char* lang;      // LANG
    const char* language;  // the translation expected, or empty for the English texts
};

const Language kLanguages[] = {
    {"C", ""},
    {"en_US.UTF-8", ""},
    {"de_DE.UTF-8", "de"},
    {"fr_FR.UTF-8", "fr"},
    {"es_ES.UTF-8", "es"},
    {"pl_PL.UTF-8", "pl"},
};

// The window's texts as written, each with the widget that shows it.
const char* const kEnglish[] = {
    "Topic Name:", "Question Number:", "Question:", "Answer 1:", "Answer 2:", "Answer 3:",
    "Answer 4:",   "Correct Answer:",  "Exit",      "< Back",    "Save",      "Next >",
};

const char* const kStatusTexts[] = {
    "You need to fill in all the fields before saving",
    "None of Your Possible Answer Match the Correct Answer",
    "You can not Go back any further",
    "Saved as Unicode (UTF-16): the paper now holds letters outside Windows-1252",
};

class MakerTranslated : public MakerTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            qunsetenv(name);
        }
        qputenv("LANG", GetParam().lang);
        ASSERT_EQ(Translations::install("tallowick").section(u'_', 0, 0),
                  QLatin1StringView(GetParam().language));
        MakerTest::SetUp();
    }
    void TearDown() override {
        MakerTest::TearDown();
        Translations::uninstall();
        qunsetenv("LANG");
    }
    bool english() const { return *GetParam().language == '\0'; }
};

TEST_P(MakerTranslated, EveryTextIsInTheLanguageAndFitsItsRoom) {
    start();
    newPaper(u"p.qqq"_s);
    std::vector<QString> shown;
    for (QLabel* label : form->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
        if (label->isVisibleTo(form.get()) && !label->text().isEmpty()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
            shown.push_back(label->text());
        }
    }
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString() + ": " + button->text().toStdString());
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 8);
        shown.push_back(button->text());
    }
    for (QAction* action : form->menuBar()->findChildren<QAction*>()) {
        shown.push_back(action->text());
    }
    for (const char* source : kEnglish) {
        const bool present =
            std::find(shown.begin(), shown.end(), QString::fromUtf8(source)) != shown.end();
        EXPECT_EQ(present, english()) << source;
    }
    // Each message of the status bar fits the window's width.
    QStatusBar* status = form->findChild<QStatusBar*>();
    ASSERT_NE(status, nullptr);
    for (const char* source : kStatusTexts) {
        const QString message = QCoreApplication::translate("TMakerForm", source);
        SCOPED_TRACE(message.toStdString());
        EXPECT_EQ(message == QString::fromUtf8(source), english());
        EXPECT_LE(status->fontMetrics().horizontalAdvance(message), status->width() - 16);
    }
    click("SaveBtn");
    EXPECT_EQ(this->status(), QCoreApplication::translate("TMakerForm", kStatusTexts[0]));
}

INSTANTIATE_TEST_SUITE_P(Languages, MakerTranslated, ::testing::ValuesIn(kLanguages),
                         [](const auto& row) {
                             std::string name;
                             for (const char* c = row.param.lang; *c != '\0'; ++c) {
                                 if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z')) {
                                     name += *c;
                                 }
                             }
                             return name;
                         });

}  // namespace
