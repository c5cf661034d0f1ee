// The editor's window in each language: no text left in English where a translation
// exists, every label, button and status message no wider than its room, and under "C" and
// English every text as written.
#include "MakerFixture.h"
#include "maker/PaperSheet.h"
#include "maker/ResultsForm.h"

#include "LanguageWalk.h"
#include "app/Translations.h"

#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QTextDocument>
#include <QTimer>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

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
        useLanguage(GetParam(), "tallowick");
        MakerTest::SetUp();
    }
    void TearDown() override {
        MakerTest::TearDown();
        leaveLanguage();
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

// The results window's texts as written: its tabs, buttons and column headings.
const char* const kResultsTabs[] = {"Attempts", "Questions"};
const char* const kResultsButtons[] = {"Export CSV...", "Print...", "Save PDF...", "Close"};
const char* const kAttemptHeaders[] = {"Student", "Full name",  "Computer", "When",   "Score",
                                       "Out of",  "Percentage", "Band",     "Changed"};
const char* const kAnswerHeaders[] = {"No.",      "Question", "Answer chosen",         "Right",
                                      "Time-out", "Seconds",  "Question changed since"};
const char* const kQuestionHeaders[] = {"No.",
                                        "Question",
                                        "Answers",
                                        "Facility",
                                        "Discrimination",
                                        "Time-outs",
                                        "Mean time",
                                        "Most chosen wrong answer",
                                        "Left out"};

// Words a language writes as English does.
const struct {
    const char* language;
    const char* source;
} kSameInEnglish[] = {
    {"de", "Computer"}, {"fr", "Question"}, {"fr", "Questions"}, {"fr", "Discrimination"}};

QString results(const char* source) {
    return QCoreApplication::translate("TResultsForm", source);
}

class ResultsTranslated : public MakerTranslated {
protected:
    // The results window of a paper without any attempt yet.
    TResultsForm* open() {
        folder.write(u"Class.qqq"_s,
                     paperText({"[Main]", "Topic=Maths", "Questions=1", "[Q1]", "Question=Q one"}));
        start({folder.file(u"Class.qqq"_s)});
        form->ResultsMM->trigger();
        auto* window = form->findChild<TResultsForm*>(u"ResultsForm"_s);
        EXPECT_NE(window, nullptr);
        return window;
    }
    // The text expected in place of this English one.
    QString expected(const char* source) const {
        if (english()) {
            return QString::fromUtf8(source);
        }
        const QString translated = results(source);
        bool same = false;
        for (const auto& word : kSameInEnglish) {
            same = same ||
                   (QLatin1StringView(word.language) == QLatin1StringView(GetParam().language) &&
                    QLatin1StringView(word.source) == QLatin1StringView(source));
        }
        EXPECT_EQ(translated == QString::fromUtf8(source), same) << source;
        return translated;
    }
    // Each heading as expected and whole in its column.
    void expectHeaders(const QTableView* view, const char* const* sources, int count) {
        ASSERT_EQ(view->model()->columnCount(), count);
        const QHeaderView* header = view->horizontalHeader();
        for (int column = 0; column < count; ++column) {
            const QString shown = view->model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_EQ(shown, expected(sources[column]));
            EXPECT_LE(header->fontMetrics().horizontalAdvance(shown), header->sectionSize(column))
                << shown.toStdString();
        }
    }
};

TEST_P(ResultsTranslated, EveryTextOfTheResultsWindowIsInTheLanguage) {
    TResultsForm* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), expected("Results - %1").arg(u"Maths"_s));
    auto* tabs = window->findChild<QTabWidget*>(u"ResultsTabs"_s);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        EXPECT_EQ(tabs->tabText(tab), expected(kResultsTabs[tab]));
    }
    const QPushButton* buttons[] = {window->ExportCsvBtn, window->PrintBtn, window->SavePdfBtn,
                                    window->CloseBtn};
    for (std::size_t k = 0; k < std::size(buttons); ++k) {
        SCOPED_TRACE(kResultsButtons[k]);
        EXPECT_EQ(buttons[k]->text(), expected(kResultsButtons[k]));
        EXPECT_LE(buttons[k]->fontMetrics().horizontalAdvance(buttons[k]->text()),
                  buttons[k]->width() - 8);
    }
    expectHeaders(window->AttemptsView, kAttemptHeaders, std::size(kAttemptHeaders));
    expectHeaders(window->AnswersView, kAnswerHeaders, std::size(kAnswerHeaders));
    expectHeaders(window->QuestionsView, kQuestionHeaders, std::size(kQuestionHeaders));
    const QString summary =
        english()
            ? u"Maths: 0 attempts by 0 students."_s
            : results("%1: %2 by %3")
                      .arg(u"Maths"_s,
                           QCoreApplication::translate("TResultsForm", "%n attempt(s)", nullptr, 0),
                           QCoreApplication::translate("TResultsForm", "%n student(s)", nullptr,
                                                       0)) +
                  u"."_s;
    EXPECT_EQ(window->SummaryLbl->text(), summary);
    EXPECT_EQ(summary.contains(u"attempt"_s), english());
}

// File, Print: the boxes, the preview's Save as PDF and the answer key's texts.
TEST_P(MakerTranslated, PrintIsInTheLanguage) {
    const auto expected = [this](const char* context, const char* source) {
        const QString translated = QCoreApplication::translate(context, source);
        EXPECT_EQ(translated == QString::fromUtf8(source), english()) << source;
        return english() ? QString::fromUtf8(source) : translated;
    };
    start();
    form->PrintMM->trigger();
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text,
              expected("TMakerForm", "Create or open a paper before printing it."));
    EXPECT_EQ(MessageBox::recorded()[0].caption, expected("TMakerForm", "Print"));
    newPaper(u"p.qqq"_s);
    form->PrintMM->trigger();
    ASSERT_EQ(MessageBox::recorded().size(), 2u);
    EXPECT_EQ(MessageBox::recorded()[1].text,
              expected("TMakerForm", "This paper holds no saved question to print."));
    fill({u"Maths"_s, u"Q"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"a"_s});
    click("SaveBtn");
    QString action, title;
    QTimer::singleShot(0, [&action, &title] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        auto* save = preview->findChild<QAction*>(u"SavePdfAction"_s);
        action = save ? save->text() : u"<none>"_s;
        title = preview->windowTitle();
        preview->reject();
    });
    form->PrintMM->trigger();
    EXPECT_EQ(action, expected("TMakerForm", "Save as PDF..."));
    EXPECT_EQ(title, expected("TMakerForm", "Print"));

    QuestionPaper paper;
    paper.Topic = "Maths";
    QuestionRecord q;
    q.Question = "Q";
    q.answer(1) = "a";
    q.Correct = "x";
    paper.Questions.push_back(q);
    const QString text = PaperSheet::document(paper)->toPlainText();
    EXPECT_TRUE(text.contains(u"Maths - "_s + expected("PaperSheet", "Answer Key")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(expected("PaperSheet", "none of the answers (%1)").arg(u"x"_s)))
        << text.toStdString();
}

// File, Open Recent: the box saying a recent paper has gone.
TEST_P(MakerTranslated, GoneRecentPaperIsSaidInTheLanguage) {
    folder.write(u"p.qqq"_s, numberedPaper(1));
    start();
    openPaper(u"p.qqq"_s);
    auto* item = form->findChild<QAction*>(u"RecentPaper1"_s);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(QFile::remove(folder.file(u"p.qqq"_s)));
    item->trigger();
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    const QString text = QCoreApplication::translate("TMakerForm", "%1 is no longer there.");
    EXPECT_EQ(text == u"%1 is no longer there."_s, english());
    EXPECT_EQ(MessageBox::recorded()[0].text,
              (english() ? u"%1 is no longer there."_s : text).arg(folder.file(u"p.qqq"_s)));
    EXPECT_EQ(
        MessageBox::recorded()[0].caption,
        english() ? u"Open Recent"_s : QCoreApplication::translate("TMakerForm", "Open Recent"));
    EXPECT_EQ(MessageBox::recorded()[0].caption == u"Open Recent"_s, english());
}

// Each language's plural forms of the counts in the results window's summary.
TEST(ResultsPlurals, EachLanguageCountsInItsOwnForms) {
    const struct {
        const char* lang;
        int n;
        const char* attempts;
    } cases[] = {
        {"de_DE.UTF-8", 1, "1 Versuch"},   {"de_DE.UTF-8", 2, "2 Versuche"},
        {"fr_FR.UTF-8", 0, "0 tentative"}, {"fr_FR.UTF-8", 2, "2 tentatives"},
        {"es_ES.UTF-8", 1, "1 intento"},   {"es_ES.UTF-8", 5, "5 intentos"},
        {"pl_PL.UTF-8", 1, "1 podejście"}, {"pl_PL.UTF-8", 3, "3 podejścia"},
        {"pl_PL.UTF-8", 5, "5 podejść"},   {"pl_PL.UTF-8", 22, "22 podejścia"},
        {"pl_PL.UTF-8", 25, "25 podejść"},
    };
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        qunsetenv(name);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.n));
        qputenv("LANG", c.lang);
        Translations::install("tallowick");
        EXPECT_EQ(QCoreApplication::translate("TResultsForm", "%n attempt(s)", nullptr, c.n),
                  QString::fromUtf8(c.attempts));
        Translations::uninstall();
    }
    qunsetenv("LANG");
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultsTranslated, ::testing::ValuesIn(kWalkedLanguages),
                         walkedLanguageName);

INSTANTIATE_TEST_SUITE_P(Languages, MakerTranslated, ::testing::ValuesIn(kWalkedLanguages),
                         walkedLanguageName);

}  // namespace
