#include "MakerFixture.h"

#include "common/QuestionPaper.h"

#include "ByteNames.h"
#include "DialogWait.h"
#include "app/PathName.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <functional>

#include <random>

using namespace Qt::StringLiterals;

namespace {

QByteArray aiken(std::initializer_list<const char*> lines, const char* end = "\n") {
    QByteArray text;
    for (const char* line : lines) {
        text += QByteArray(line) + end;
    }
    return text;
}

// Three questions, the second of which has only three options.
const QByteArray kCapitals = aiken({
    "Which city is the capital of Scotland?",
    "A) Edinburgh",
    "B) London",
    "C) Dublin",
    "D) Belfast",
    "ANSWER: A",
    "",
    "Which city is the capital of Ireland?",
    "A) Cork",
    "B) Dublin",
    "C) Galway",
    "ANSWER: B",
    "",
    "Which city is the capital of Wales?",
    "A) Swansea",
    "B) Caf\xC3\xA9",
    "C) Newport",
    "D) Cardiff",
    "ANSWER: D",
});

const Fields kScotland{u"capitals"_s,  u"Which city is the capital of Scotland?"_s,
                       u"Edinburgh"_s, u"London"_s,
                       u"Dublin"_s,    u"Belfast"_s,
                       u"Edinburgh"_s};
const Fields kWales{u"capitals"_s, u"Which city is the capital of Wales?"_s,
                    u"Swansea"_s,  QString::fromUtf8("Caf\xC3\xA9"),
                    u"Newport"_s,  u"Cardiff"_s,
                    u"Cardiff"_s};

class MakerAikenTest : public MakerTest {
protected:
    void importAiken(const QString& from, const QString& to) {
        FileDialog::setNextFileName(folder.file(from));
        FileDialog::setNextFileName(folder.file(to));
        form->ImportAikenMM->trigger();
    }
    void exportAiken(const QString& to) { exportAikenTo(folder.file(to)); }
    void exportAikenTo(const QString& path) {
        FileDialog::setNextFileName(path);
        form->ExportAikenMM->trigger();
    }
    QString caption() const { return form->windowTitle(); }
    std::vector<MessageBox::Record> boxes() const { return MessageBox::recorded(); }
};

struct Shown {
    QString filter;
    QString suffix;
    FileDialog::Kind kind = FileDialog::Kind::Open;
};

// Notes what the dialog offers, then answers with the name typed in it.
std::function<void(OpenSaveDialog*)> noteAndAnswer(Shown& shown, const QString& name,
                                                   std::function<void()> next = {}) {
    return [&shown, name, next](OpenSaveDialog* dialog) {
        shown = {dialog->filter(), dialog->defaultSuffix(), dialog->kind()};
        if (next) {
            next();
        }
        typeAndEnter(dialog, name);
    };
}

// The real dialogs: Aiken files to import from and export to, a paper to import into.
TEST_F(MakerAikenTest, DialogsOfferAikenFilesAndThePaper) {
    folder.write(u"capitals.txt"_s, kCapitals);
    start();
    Shown from, into, to;
    whenDialogShows(noteAndAnswer(from, folder.file(u"capitals.txt"_s), [&] {
        whenDialogShows(noteAndAnswer(into, folder.file(u"imported"_s)));
    }));
    form->ImportAikenMM->trigger();
    EXPECT_EQ(from.filter, u"Aiken Files (*.txt)"_s);
    EXPECT_EQ(from.suffix, u"txt"_s);
    EXPECT_EQ(from.kind, FileDialog::Kind::Open);
    EXPECT_EQ(into.filter, u"Question Files (*.qqq)"_s);
    EXPECT_EQ(into.kind, FileDialog::Kind::Save);
    EXPECT_EQ(caption(), u"Tallowick - "_s + folder.file(u"imported.qqq"_s));
    MessageBox::clearRecorded();

    whenDialogShows(noteAndAnswer(to, folder.file(u"out"_s)));
    form->ExportAikenMM->trigger();
    EXPECT_EQ(to.filter, u"Aiken Files (*.txt)"_s);
    EXPECT_EQ(to.suffix, u"txt"_s);
    EXPECT_EQ(to.kind, FileDialog::Kind::Save);
    EXPECT_TRUE(folder.read(u"out.txt"_s).startsWith("Which city is the capital of Scotland?\r\n"));
}

TEST_F(MakerAikenTest, ImportMakesThePaperReportsTheRestAndOpensQuestionOne) {
    folder.write(u"capitals.txt"_s, kCapitals);
    start();
    importAiken(u"capitals.txt"_s, u"capitals.qqq"_s);

    EXPECT_EQ(folder.read(u"capitals.qqq"_s).toStdString(),
              "[Main]\r\nTopic=capitals\r\nQuestions=2\r\n"
              "[Q1]\r\nQuestion=Which city is the capital of Scotland?\r\nAnswer1=Edinburgh\r\n"
              "Answer2=London\r\nAnswer3=Dublin\r\nAnswer4=Belfast\r\nCorrect=Edinburgh\r\n"
              "[Q2]\r\nQuestion=Which city is the capital of Wales?\r\nAnswer1=Swansea\r\n"
              "Answer2=Caf\xE9\r\nAnswer3=Newport\r\nAnswer4=Cardiff\r\nCorrect=Cardiff\r\n");
    EXPECT_EQ(caption(), u"Tallowick - "_s + folder.file(u"capitals.qqq"_s));
    EXPECT_EQ(shown(), kScotland);
    EXPECT_EQ(number(), u"1"_s);
    EXPECT_TRUE(edit("QuestionEd")->isVisible());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].caption, u"Import Aiken"_s);
    EXPECT_EQ(boxes()[0].icon, MessageBox::Icon::Warning);
    EXPECT_EQ(boxes()[0].text,
              u"2 questions were imported from capitals.txt. Left out:\n\n"
              "Line 8: a question with 3 options; a paper question has exactly four"_s);

    // The paper is open as Open opens one: Next walks its stored questions.
    click("NextBtn");
    EXPECT_EQ(shown(), kWales);
    EXPECT_EQ(number(), u"2"_s);
    click("NextBtn");
    EXPECT_EQ(number(), u"3"_s);
    EXPECT_EQ(edit("QuestionEd")->text(), u""_s);
}

// The file the editor's own saves would write, byte for byte.
TEST_F(MakerAikenTest, ImportedPaperEqualsTheOneTheEditorSaves) {
    folder.write(u"capitals.txt"_s, kCapitals);
    start();
    newPaper(u"typed.qqq"_s);
    for (const Fields& f : {kScotland, kWales}) {
        fill(f);
        click("NextBtn");
    }
    importAiken(u"capitals.txt"_s, u"imported.qqq"_s);
    EXPECT_EQ(folder.read(u"imported.qqq"_s), folder.read(u"typed.qqq"_s));
}

TEST_F(MakerAikenTest, CleanImportShowsNoBox) {
    folder.write(u"one.txt"_s, aiken({"Q?", "A. a", "B. b", "C. c", "D. d", "ANSWER: C"}, "\r"));
    start();
    importAiken(u"one.txt"_s, u"one.qqq"_s);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(shown(), (Fields{u"one"_s, u"Q?"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"c"_s}));
}

TEST_F(MakerAikenTest, DamagedUtf8IsImportedAndSaidSo) {
    folder.write(u"mixed.txt"_s, aiken({"Caf\xC3\xA9?", "A) a", "B) b", "C) c", "D) \xE9",
                                        "ANSWER: A", "", "Q?", "A) a", "ANSWER: A"}));
    start();
    importAiken(u"mixed.txt"_s, u"mixed.qqq"_s);
    EXPECT_EQ(shown().question, QString::fromLatin1("Caf\xC3\xA9?"));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text,
              u"1 question was imported from mixed.txt. Line 5 is not UTF-8, so the whole file "
              "was read as Windows-1252: check the letters beyond A to Z. Left out:\n\n"
              "Line 8: a question with 1 option; a paper question has exactly four"_s);
}

TEST_F(MakerAikenTest, NothingTakeableGivesAMessageAndNoFile) {
    folder.write(u"bad.txt"_s, aiken({"True?", "A) yes", "B) no", "ANSWER: A", "", "Q?", "A) a"}));
    start();
    FileDialog::setNextFileName(folder.file(u"bad.txt"_s));
    FileDialog::setNextFileName(folder.file(u"first.qqq"_s));
    FileDialog::setNextFileName(folder.file(u"second.qqq"_s));
    form->ImportAikenMM->trigger();
    EXPECT_EQ(caption(), u"Tallowick"_s);
    EXPECT_FALSE(edit("QuestionEd")->isVisible());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text,
              u"No question in bad.txt can become a paper question, so no paper was made.\n\n"
              "Line 1: a question with 2 options; a paper question has exactly four\n"
              "Line 6: a question without an ANSWER line"_s);
    EXPECT_FALSE(QFile::exists(folder.file(u"first.qqq"_s)));
    // No save dialog was asked for: its answer is still waiting.
    form->NewFileMM->trigger();
    EXPECT_EQ(caption(), u"Tallowick - "_s + folder.file(u"first.qqq"_s));
}

TEST_F(MakerAikenTest, CancelledDialogsChangeNothing) {
    folder.write(u"capitals.txt"_s, kCapitals);
    start();
    openPaper(u"open.qqq"_s);
    for (bool cancelSave : {false, true}) {
        SCOPED_TRACE(cancelSave);
        if (cancelSave) {
            FileDialog::setNextFileName(folder.file(u"capitals.txt"_s));
        }
        FileDialog::setNextCancel();
        form->ImportAikenMM->trigger();
        EXPECT_EQ(caption(), u"Tallowick - "_s + folder.file(u"open.qqq"_s));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"capitals.txt"_s});
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_F(MakerAikenTest, ImportReplacesAChosenFileWhole) {
    folder.write(u"capitals.txt"_s, kCapitals);
    folder.write(u"old.qqq"_s, numberedPaper(5));
    start();
    importAiken(u"capitals.txt"_s, u"old.qqq"_s);
    const QByteArray paper = folder.read(u"old.qqq"_s);
    EXPECT_TRUE(paper.startsWith("[Main]\r\nTopic=capitals\r\nQuestions=2\r\n"));
    EXPECT_FALSE(paper.contains("[Q3]"));
    EXPECT_FALSE(paper.contains("Question 1"));
}

TEST_F(MakerAikenTest, ImportTwiceOpensTheSecondPaper) {
    folder.write(u"capitals.txt"_s, kCapitals);
    folder.write(u"one.txt"_s, aiken({"Q?", "A) a", "B) b", "C) c", "D) d", "ANSWER: B"}));
    start();
    importAiken(u"capitals.txt"_s, u"capitals.qqq"_s);
    click("NextBtn");
    importAiken(u"one.txt"_s, u"one.qqq"_s);
    EXPECT_EQ(caption(), u"Tallowick - "_s + folder.file(u"one.qqq"_s));
    EXPECT_EQ(shown(), (Fields{u"one"_s, u"Q?"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"b"_s}));
    EXPECT_EQ(number(), u"1"_s);
    click("NextBtn");
    EXPECT_EQ(number(), u"2"_s);
    EXPECT_EQ(edit("QuestionEd")->text(), u""_s);
    EXPECT_EQ(stored(u"one.qqq"_s, "Main", "Questions"), "1");
}

TEST_F(MakerAikenTest, PaperThatCannotBeWrittenIsReportedAndTheOldOneStays) {
    folder.write(u"capitals.txt"_s, kCapitals);
    start();
    openPaper(u"open.qqq"_s);
    importAiken(u"capitals.txt"_s, u"missing/new.qqq"_s);
    EXPECT_EQ(caption(), u"Tallowick - "_s + folder.file(u"open.qqq"_s));
    EXPECT_EQ(EditorState.PaperPath, folder.file(u"open.qqq"_s));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text,
              u"Unable to write to "_s + folder.file(u"missing/new.qqq"_s) + u"."_s);
    EXPECT_EQ(boxes()[0].icon, MessageBox::Icon::Error);
}

TEST_F(MakerAikenTest, FileThatCannotBeReadIsReported) {
    QDir(folder.path()).mkdir(u"folder.txt"_s);
    start();
    for (const char* name : {"folder.txt", "gone.txt"}) {
        SCOPED_TRACE(name);
        MessageBox::clearRecorded();
        importAiken(QString::fromUtf8(name), u"p.qqq"_s);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text,
                  u"Unable to read "_s + folder.file(QString::fromUtf8(name)) + u"."_s);
        EXPECT_FALSE(QFile::exists(folder.file(u"p.qqq"_s)));
        FileDialog::clearNextAnswers();
    }
}

// Random bytes, and Aiken lines shuffled into any order, never give a paper the editor
// could not have saved.
TEST_F(MakerAikenTest, HostileFilesGiveOnlyValidPapers) {
    const char* pieces[] = {"Q?",        "A) a",         "B) b", "C) c", "D) d",
                            "ANSWER: A", "ANSWER: E",    "",     "E) e", "A)",
                            "\xFF\xFE",  "\xE4\xB8\xAD", "\r",   "\0"};
    std::mt19937 random(7);
    start();
    int papers = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        QByteArray file;
        for (int n = 0; n < 40; ++n) {
            if (round % 4 == 0) {
                file += static_cast<char>(random() % 256);
            } else if (random() % 4 == 0) {
                file += "Q?\nA) a\nB) b\nC) c\nD) d\nANSWER: A\n";
            } else {
                file += QByteArray(pieces[random() % std::size(pieces)]) + "\n";
            }
        }
        folder.write(u"h.txt"_s, file);
        QFile::remove(folder.file(u"h.qqq"_s));
        MessageBox::clearRecorded();
        importAiken(u"h.txt"_s, u"h.qqq"_s);
        FileDialog::clearNextAnswers();
        ASSERT_LE(boxes().size(), 1u);
        if (!QFile::exists(folder.file(u"h.qqq"_s))) {
            continue;
        }
        ++papers;
        const QuestionPaper paper = ReadPaper(TIniFile(folder.bytesPath(u"h.qqq"_s)));
        ASSERT_GT(paper.QuestionCount, 0);
        ASSERT_EQ(paper.Questions.size(), static_cast<std::size_t>(paper.QuestionCount));
        for (const QuestionRecord& q : paper.Questions) {
            int matches = 0;
            for (int k = 1; k <= 4; ++k) {
                EXPECT_FALSE(q.answer(k).str().empty());
                matches += q.answer(k).str() == q.Correct.str();
            }
            EXPECT_EQ(matches, 1);
        }
        EXPECT_EQ(number(), u"1"_s);
    }
    EXPECT_GT(papers, 0);  // the pieces do make questions now and then
}

TEST_F(MakerAikenTest, ExportWritesTheSavedQuestionsAndReportsTheRest) {
    QByteArray paper = numberedPaper(3);
    paper.replace("Correct=A2.2", "Correct=a2.2");
    folder.write(u"p.qqq"_s, paper);
    start();
    openPaper(u"p.qqq"_s);
    edit("QuestionEd")->setText(u"typed, not saved"_s);
    exportAiken(u"p.txt"_s);
    EXPECT_EQ(folder.read(u"p.txt"_s).toStdString(),
              "Question 1\r\nA) A1.1\r\nB) A1.2\r\nC) A1.3\r\nD) A1.4\r\nANSWER: B\r\n\r\n"
              "Question 3\r\nA) A3.1\r\nB) A3.2\r\nC) A3.3\r\nD) A3.4\r\nANSWER: B\r\n");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].caption, u"Export Aiken"_s);
    EXPECT_EQ(boxes()[0].text, u"2 questions were exported to "_s + folder.file(u"p.txt"_s) +
                                   ". Left out:\n\n"
                                   u"Question 2: its correct answer matches none of its answers"_s);
    // Exporting changes nothing in the editor.
    EXPECT_EQ(edit("QuestionEd")->text(), u"typed, not saved"_s);
    EXPECT_EQ(number(), u"1"_s);
}

// Read as Moodle reads: a one-character line between a question and its options is skipped,
// not taken for the question, and an ANSWER takes its first letter; both are said.
TEST_F(MakerAikenTest, ImportReadsAsMoodleAndSaysWhatItReadOtherwise) {
    folder.write(u"moodle.txt"_s, aiken({"Which city is the capital of France?", "x", "A) Lyon",
                                         "B) Paris", "C) Nice", "D) Metz", "ANSWER: B (Paris)"}));
    start();
    importAiken(u"moodle.txt"_s, u"moodle.qqq"_s);
    EXPECT_EQ(shown(), (Fields{u"moodle"_s, u"Which city is the capital of France?"_s, u"Lyon"_s,
                               u"Paris"_s, u"Nice"_s, u"Metz"_s, u"Paris"_s}));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text,
              u"1 question was imported from moodle.txt.\n\nRead as Moodle reads them:\n\n"_s
              u"Line 2: a line of one character, skipped as Moodle does\n"_s
              u"Line 7: ANSWER takes B, and ignores what follows it: \"(Paris)\""_s);
}

// A one-character question would be skipped by Moodle, losing the question: it is left out
// and said so, and what is exported reads back as it was saved.
TEST_F(MakerAikenTest, ExportLeavesOutAQuestionMoodleWouldSkip) {
    start();
    newPaper(u"p.qqq"_s);
    for (const Fields& f :
         {Fields{u"T"_s, u"?"_s, u"yes"_s, u"no"_s, u"maybe"_s, u"never"_s, u"no"_s},
          Fields{u"T"_s, QString::fromUtf8("\xC3\xA9"), u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"d"_s}}) {
        fill(f);
        click("NextBtn");
    }
    exportAiken(u"p.txt"_s);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, u"1 question was exported to "_s + folder.file(u"p.txt"_s) +
                                   ". Left out:\n\n"
                                   "Question 1: its question is one character, a line that "
                                   u"Moodle skips"_s);
    EXPECT_EQ(folder.read(u"p.txt"_s).toStdString(),
              "\xC3\xA9\r\nA) a\r\nB) b\r\nC) c\r\nD) d\r\nANSWER: D\r\n");
    MessageBox::clearRecorded();
    importAiken(u"p.txt"_s, u"back.qqq"_s);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(shown(), (Fields{u"p"_s, QString::fromUtf8("\xC3\xA9"), u"a"_s, u"b"_s, u"c"_s,
                               u"d"_s, u"d"_s}));
}

TEST_F(MakerAikenTest, ExportOfATypedPaperThenImportGivesTheSamePaper) {
    start();
    newPaper(u"typed.qqq"_s);
    const Fields euro{u"Money"_s,  QString::fromUtf8("Which sign is \xE2\x82\xAC?"),
                      u"Euro"_s,   u"Pound"_s,
                      u"Dollar"_s, u"Yen"_s,
                      u"Euro"_s};
    for (const Fields& f : {kScotland, euro, kWales}) {
        fill(f);
        click("NextBtn");
    }
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        MessageBox::clearRecorded();
        exportAiken(u"typed.txt"_s);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text,
                  u"3 questions were exported to "_s + folder.file(u"typed.txt"_s) + u"."_s);
        EXPECT_EQ(boxes()[0].icon, MessageBox::Icon::Information);
    }
    importAiken(u"typed.txt"_s, u"back.qqq"_s);
    QByteArray typed = folder.read(u"typed.qqq"_s);
    typed.replace("Topic=capitals", "Topic=typed");
    EXPECT_EQ(folder.read(u"back.qqq"_s), typed);
}

TEST_F(MakerAikenTest, ExportWithoutPaperOrQuestionsWritesNothing) {
    start();
    // A dialog asked for by mistake would take this answer and write the file.
    const auto exportCancelledOrWritten = [this] {
        FileDialog::setNextFileName(folder.file(u"out.txt"_s));
        form->ExportAikenMM->trigger();
        FileDialog::clearNextAnswers();
    };
    exportCancelledOrWritten();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, u"Create or open a paper before exporting it."_s);
    openPaper(u"empty.qqq"_s);
    MessageBox::clearRecorded();
    exportCancelledOrWritten();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, u"No question of this paper can be exported."_s);
    folder.write(u"gap.qqq"_s,
                 "[Main]\r\nQuestions=3\r\n[Q1]\r\nQuestion=A) x\r\nAnswer1=a\r\n"
                 "Answer2=b\r\nAnswer3=c\r\nAnswer4=d\r\nCorrect=a\r\n");
    openPaper(u"gap.qqq"_s);
    MessageBox::clearRecorded();
    exportCancelledOrWritten();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text,
              u"No question of this paper can be exported.\n\n"
              "Question 1: its question would read as an option (a capital letter, then \")\" "
              "or \".\")\n"
              "Question 2: not in the paper, nor those after it up to 3, the paper's count"_s);
    EXPECT_EQ(QDir(folder.path()).entryList({u"*.txt"_s}, QDir::Files), QStringList{});
}

TEST_F(MakerAikenTest, ExportThatCannotBeWrittenIsReported) {
    folder.write(u"p.qqq"_s, numberedPaper(1));
    start();
    openPaper(u"p.qqq"_s);
    exportAiken(u"missing/p.txt"_s);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, u"Unable to write to "_s + folder.file(u"missing/p.txt"_s) + u"."_s);
    EXPECT_FALSE(QFile::exists(folder.file(u"missing"_s)));
    exportAiken(u"p.txt"_s);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, u"1 question was exported to "_s + folder.file(u"p.txt"_s) + u"."_s);
}

TEST_F(MakerAikenTest, LongReportsAreCounted) {
    QByteArray file;
    for (int k = 0; k < 45; ++k) {
        file += "Q?\nA) a\nANSWER: A\n";
    }
    file += "Q?\nA) a\nB) b\nC) c\nD) d\nANSWER: A\n";
    folder.write(u"many.txt"_s, file);
    start();
    importAiken(u"many.txt"_s, u"many.qqq"_s);
    ASSERT_EQ(boxes().size(), 1u);
    const QStringList text = boxes()[0].text.split(u'\n');
    EXPECT_EQ(text.value(2),
              u"Line 1: a question with 1 option; a paper question has exactly four"_s);
    EXPECT_EQ(text.value(31),
              u"Line 88: a question with 1 option; a paper question has exactly four"_s);
    EXPECT_EQ(text.value(32), u"... and 15 more."_s);
    EXPECT_EQ(text.size(), 33);
}

// Files whose folder and names are Latin-1 bytes: imported from, into, and exported to, each
// by its own bytes, and named in the boxes as text.
TEST_F(MakerAikenTest, NamesThatAreNotUtf8KeepTheirBytes) {
    const std::string named = folder.bytesPath(u""_s) + "/caf\xe9";
    makeBytesFolder(named);
    writeBytesFile(named + "/caf\xe9.txt", kCapitals);
    start();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        MessageBox::clearRecorded();
        FileDialog::setNextFileName(PathName::fromBytes(named + "/caf\xe9.txt"));
        FileDialog::setNextFileName(PathName::fromBytes(named + "/caf\xe9.qqq"));
        form->ImportAikenMM->trigger();
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text,
                  u"2 questions were imported from caf\uFFFD.txt. Left out:\n\nLine 8: a question "
                  "with 3 options; a paper question has exactly four"_s)
            << boxes()[0].text.toStdString();
        EXPECT_TRUE(readBytesFile(named + "/caf\xe9.qqq").contains("Topic=caf\xe9"));
        MessageBox::clearRecorded();
        exportAikenTo(PathName::fromBytes(named + "/out\xe9.txt"));
        EXPECT_EQ(readBytesFile(named + "/out\xe9.txt").count("ANSWER:"), 2);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, u"2 questions were exported to "_s +
                                       PathName::display(PathName::fromBytes(named)) +
                                       u"/out\uFFFD.txt."_s);
    }
    EXPECT_EQ(entryNames(named),
              (std::vector<std::string>{"caf\xe9.qqq", "caf\xe9.txt", "out\xe9.txt"}));
}
}  // namespace
