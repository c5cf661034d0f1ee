// The editor's reports in each language: the Aiken import and export reports with every
// reason the Aiken library gives, the error report of a paper that cannot be written, the
// box of a file too large to be a paper and the status bar's "Open a paper to see its
// results". No text left in English where a translation exists, each box's text whole in
// its box; under "C" and English every text as written.
#include "MakerFixture.h"

#include "common/QuestionPaper.h"

#include "LanguageWalk.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

QByteArray aikenLines(std::initializer_list<const char*> lines) {
    QByteArray text;
    for (const char* line : lines) {
        text += QByteArray(line) + "\n";
    }
    return text;
}

// Two questions that are taken (lines 1 and 34) among every kind of fault, line by line.
const QByteArray kReport = aikenLines({
    "Good?",      "A) a",      "B) b", "C) c", "D) d",      "ANSWER: A", "",  // 1-7
    "Three?",     "A) a",      "B) b", "C) c", "ANSWER: A", "",               // 8-13
    "\"Quoted\"", "A) a",      "B) b", "C) c", "D) d",      "ANSWER: 1", "",  // 14-20
    "No answer?", "A) a",      "B) b", "C) c", "D) d",      "",               // 21-26
    "Same?",      "A) x",      "B) x", "C) c", "D) d",      "ANSWER: A", "",  // 27-33
    "Moodle?",    "x",         "A) a", "B) b", "C) c",      "D) d",      "ANSWER: B (b)",
    "",                         // 34-41
    "A) stray",   "ANSWER: A",  // 42-43
});

struct Reason {
    int line;
    const char* form;
    std::vector<const char*> values;
};

const Reason kLeftOut[] = {
    {8, "a question with %1 options; a paper question has exactly four", {"3"}},
    {14, "the question is in quotes, which a paper would drop", {}},
    {19, "ANSWER needs one capital letter", {}},
    {21, "a question without an ANSWER line", {}},
    {29, "the same text as the right option, so the paper could not tell them apart", {}},
    {42, "an option outside a question", {}},
};

const Reason kReadOtherwise[] = {
    {35, "a line of one character, skipped as Moodle does", {}},
    {40, "ANSWER takes %1, and ignores what follows it: %2", {"B", "\"(b)\""}},
};

// Questions 2 to 4 cannot be exported; the count names two more than the paper holds.
const QByteArray kExported = paperText({
    "[Main]",    "Topic=Maths", "Questions=6", "[Q1]", "Question=Good?", "Answer1=a", "Answer2=b",
    "Answer3=c", "Answer4=d",   "Correct=a",   "[Q2]", "Question=None?", "Answer1=a", "Answer2=b",
    "Answer3=c", "Answer4=d",   "Correct=z",   "[Q3]", "Question=x",     "Answer1=a", "Answer2=b",
    "Answer3=c", "Answer4=d",   "Correct=a",   "[Q4]", "Question=A) b",  "Answer1=a", "Answer2=b",
    "Answer3=c", "Answer4=d",   "Correct=a",
});

const Reason kNotExported[] = {
    {2, "its correct answer matches none of its answers", {}},
    {3, "its question is one character, a line that Moodle skips", {}},
    {4, "its question would read as an option (a capital letter, then \")\" or \".\")", {}},
    {5, "not in the paper, nor those after it up to %1, the paper's count", {"6"}},
};

class MakerReportTranslated : public MakerTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        useLanguage(GetParam(), "tallowick");
        MakerTest::SetUp();
    }
    void TearDown() override {
        MakerTest::TearDown();
        leaveLanguage();
    }
    bool english() const { return isEnglish(GetParam()); }
    QString expected(const char* context, const char* source) const {
        return expectedText(GetParam(), context, source);
    }
    // "Line 8: ..." or "Question 2: ...", the reason translated with its values.
    QString reasonLine(const char* head, const Reason& reason) const {
        QString text = expected("Aiken", reason.form);
        if (reason.values.size() == 1) {
            text = text.arg(QLatin1StringView(reason.values[0]));
        } else if (reason.values.size() == 2) {
            text =
                text.arg(QLatin1StringView(reason.values[0]), QLatin1StringView(reason.values[1]));
        }
        return expected("TMakerForm", head).arg(QString::number(reason.line), text);
    }
    // What a number of questions was done with, in the language's plural form.
    QString counted(const char* numerus, const char* english, int n, const QString& name) const {
        return this->english()
                   ? QString::fromLatin1(english).arg(QString::number(n), name)
                   : QCoreApplication::translate("TMakerForm", numerus, nullptr, n).arg(name);
    }
    // The box as show() shows it: its text whole within it, and the box within the screen.
    static void expectShownWhole(const MessageBox::Record& record) {
        const auto box = MessageBox::make(nullptr, record.text, record.caption, record.icon);
        box->show();
        auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
        ASSERT_NE(label, nullptr);
        expectFitsWrapped(label->fontMetrics(), label->text(), label->contentsRect());
        const QRect screen = box->screen()->availableGeometry();
        EXPECT_LE(box->width(), screen.width());
        EXPECT_LE(box->height(), screen.height());
    }
    // The English fixed parts of a form: none is left in a translated text.
    void expectNoEnglishOf(const QString& text, const char* source) const {
        if (english()) {
            return;
        }
        for (const QString& part : QString::fromLatin1(source).split(u'%')) {
            const QString fixed = part.mid(part.isEmpty() || !part[0].isDigit() ? 0 : 1);
            if (fixed.trimmed().size() > 3) {
                EXPECT_FALSE(text.contains(fixed)) << fixed.toStdString();
            }
        }
    }
};

TEST_P(MakerReportTranslated, ImportReportGivesEveryReasonInTheLanguage) {
    folder.write(u"report.txt"_s, kReport);
    start();
    FileDialog::setNextFileName(folder.file(u"report.txt"_s));
    FileDialog::setNextFileName(folder.file(u"report.qqq"_s));
    form->ImportAikenMM->trigger();
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    const MessageBox::Record& box = MessageBox::recorded()[0];
    EXPECT_EQ(box.caption, expected("TMakerForm", "Import Aiken"));
    QStringList lines;
    for (const Reason& reason : kLeftOut) {
        lines << reasonLine("Line %1: %2", reason);
    }
    QStringList notes;
    for (const Reason& reason : kReadOtherwise) {
        notes << reasonLine("Line %1: %2", reason);
    }
    const QString head = counted("%n question(s) imported from %1.",
                                 "%1 questions were imported from %2.", 2, u"report.txt"_s);
    EXPECT_EQ(box.text, head + u" "_s + expected("TMakerForm", "Left out:") + u"\n\n"_s +
                            lines.join(u'\n') + u"\n\n"_s +
                            expected("TMakerForm", "Read as Moodle reads them:") + u"\n\n"_s +
                            notes.join(u'\n'));
    for (const Reason& reason : kLeftOut) {
        expectNoEnglishOf(box.text, reason.form);
    }
    expectNoEnglishOf(box.text, "questions were imported from");
    expectShownWhole(box);
}

TEST_P(MakerReportTranslated, ExportReportGivesEveryReasonInTheLanguage) {
    folder.write(u"maths.qqq"_s, kExported);
    start();
    openPaper(u"maths.qqq"_s);
    FileDialog::setNextFileName(folder.file(u"maths.txt"_s));
    form->ExportAikenMM->trigger();
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    const MessageBox::Record& box = MessageBox::recorded()[0];
    EXPECT_EQ(box.caption, expected("TMakerForm", "Export Aiken"));
    QStringList lines;
    for (const Reason& reason : kNotExported) {
        lines << reasonLine("Question %1: %2", reason);
        expectNoEnglishOf(box.text, reason.form);
    }
    const QString head =
        english() ? u"1 question was exported to %1."_s.arg(folder.file(u"maths.txt"_s))
                  : counted("%n question(s) exported to %1.", "", 1, folder.file(u"maths.txt"_s));
    EXPECT_EQ(box.text,
              head + u" "_s + expected("TMakerForm", "Left out:") + u"\n\n"_s + lines.join(u'\n'));
    expectShownWhole(box);
}

// A paper that cannot be written, a file too large to be one: the error boxes.
TEST_P(MakerReportTranslated, ErrorsAreReportedInTheLanguage) {
    folder.write(u"report.txt"_s, kReport);
    folder.write(u"huge.qqq"_s, numberedPaper(1));
    ASSERT_TRUE(QFile::resize(folder.file(u"huge.qqq"_s), qint64{1} << 36));  // sparse
    start();
    FileDialog::setNextFileName(folder.file(u"report.txt"_s));
    FileDialog::setNextFileName(folder.file(u"missing/new.qqq"_s));
    form->ImportAikenMM->trigger();
    openPaper(u"huge.qqq"_s);
    ASSERT_EQ(MessageBox::recorded().size(), 2u);
    EXPECT_EQ(
        MessageBox::recorded()[0].text,
        expected("Error", "Unable to write to %1").arg(folder.file(u"missing/new.qqq"_s)) + u"."_s);
    EXPECT_EQ(MessageBox::recorded()[1].text,
              expected("Paper", Paper::kTooLarge) + u'\n' + folder.file(u"huge.qqq"_s));
    for (const MessageBox::Record& box : MessageBox::recorded()) {
        EXPECT_EQ(box.icon, MessageBox::Icon::Error);
        expectShownWhole(box);
    }
}

TEST_P(MakerReportTranslated, ResultsWithoutAPaperAreSaidInTheLanguage) {
    start();
    form->ResultsMM->trigger();
    EXPECT_EQ(status(), expected("TMakerForm", "Open a paper to see its results"));
    QStatusBar* bar = form->findChild<QStatusBar*>();
    ASSERT_NE(bar, nullptr);
    expectFits(bar->fontMetrics(), status(), bar->width() - 16);
}

INSTANTIATE_TEST_SUITE_P(Languages, MakerReportTranslated, ::testing::ValuesIn(kWalkedLanguages),
                         walkedLanguageName);

}  // namespace
