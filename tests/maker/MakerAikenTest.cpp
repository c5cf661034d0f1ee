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

const Fields kScotland{"capitals",  "Which city is the capital of Scotland?",
                       "Edinburgh", "London",
                       "Dublin",    "Belfast",
                       "Edinburgh"};
const Fields kWales{"capitals", "Which city is the capital of Wales?",
                    "Swansea",  QString::fromUtf8("Caf\xC3\xA9"),
                    "Newport",  "Cardiff",
                    "Cardiff"};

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
    folder.write("capitals.txt", kCapitals);
    start();
    Shown from, into, to;
    whenDialogShows(noteAndAnswer(from, folder.file("capitals.txt"), [&] {
        whenDialogShows(noteAndAnswer(into, folder.file("imported")));
    }));
    form->ImportAikenMM->trigger();
    EXPECT_EQ(from.filter, "Aiken Files (*.txt)");
    EXPECT_EQ(from.suffix, "txt");
    EXPECT_EQ(from.kind, FileDialog::Kind::Open);
    EXPECT_EQ(into.filter, "Question Files (*.qqq)");
    EXPECT_EQ(into.kind, FileDialog::Kind::Save);
    EXPECT_EQ(caption(), "Tallowick - " + folder.file("imported.qqq"));
    MessageBox::clearRecorded();

    whenDialogShows(noteAndAnswer(to, folder.file("out")));
    form->ExportAikenMM->trigger();
    EXPECT_EQ(to.filter, "Aiken Files (*.txt)");
    EXPECT_EQ(to.suffix, "txt");
    EXPECT_EQ(to.kind, FileDialog::Kind::Save);
    EXPECT_TRUE(folder.read("out.txt").startsWith("Which city is the capital of Scotland?\r\n"));
}

TEST_F(MakerAikenTest, ImportMakesThePaperReportsTheRestAndOpensQuestionOne) {
    folder.write("capitals.txt", kCapitals);
    start();
    importAiken("capitals.txt", "capitals.qqq");

    EXPECT_EQ(folder.read("capitals.qqq").toStdString(),
              "[Main]\r\nTopic=capitals\r\nQuestions=2\r\n"
              "[Q1]\r\nQuestion=Which city is the capital of Scotland?\r\nAnswer1=Edinburgh\r\n"
              "Answer2=London\r\nAnswer3=Dublin\r\nAnswer4=Belfast\r\nCorrect=Edinburgh\r\n"
              "[Q2]\r\nQuestion=Which city is the capital of Wales?\r\nAnswer1=Swansea\r\n"
              "Answer2=Caf\xE9\r\nAnswer3=Newport\r\nAnswer4=Cardiff\r\nCorrect=Cardiff\r\n");
    EXPECT_EQ(caption(), "Tallowick - " + folder.file("capitals.qqq"));
    EXPECT_EQ(shown(), kScotland);
    EXPECT_EQ(number(), "1");
    EXPECT_TRUE(edit("QuestionEd")->isVisible());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].caption, "Import Aiken");
    EXPECT_EQ(boxes()[0].icon, MessageBox::Icon::Warning);
    EXPECT_EQ(boxes()[0].text,
              "2 questions were imported from capitals.txt. Left out:\n\n"
              "Line 8: a question with 3 options; a paper question has exactly four");

    // The paper is open as Open opens one: Next walks its stored questions.
    click("NextBtn");
    EXPECT_EQ(shown(), kWales);
    EXPECT_EQ(number(), "2");
    click("NextBtn");
    EXPECT_EQ(number(), "3");
    EXPECT_EQ(edit("QuestionEd")->text(), "");
}

// The file the editor's own saves would write, byte for byte.
TEST_F(MakerAikenTest, ImportedPaperEqualsTheOneTheEditorSaves) {
    folder.write("capitals.txt", kCapitals);
    start();
    newPaper("typed.qqq");
    for (const Fields& f : {kScotland, kWales}) {
        fill(f);
        click("NextBtn");
    }
    importAiken("capitals.txt", "imported.qqq");
    EXPECT_EQ(folder.read("imported.qqq"), folder.read("typed.qqq"));
}

TEST_F(MakerAikenTest, CleanImportShowsNoBox) {
    folder.write("one.txt", aiken({"Q?", "A. a", "B. b", "C. c", "D. d", "ANSWER: C"}, "\r"));
    start();
    importAiken("one.txt", "one.qqq");
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(shown(), (Fields{"one", "Q?", "a", "b", "c", "d", "c"}));
}

TEST_F(MakerAikenTest, DamagedUtf8IsImportedAndSaidSo) {
    folder.write("mixed.txt", aiken({"Caf\xC3\xA9?", "A) a", "B) b", "C) c", "D) \xE9", "ANSWER: A",
                                     "", "Q?", "A) a", "ANSWER: A"}));
    start();
    importAiken("mixed.txt", "mixed.qqq");
    EXPECT_EQ(shown().question, QString::fromLatin1("Caf\xC3\xA9?"));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text,
              "1 question was imported from mixed.txt. Line 5 is not UTF-8, so the whole file "
              "was read as Windows-1252: check the letters beyond A to Z. Left out:\n\n"
              "Line 8: a question with 1 option; a paper question has exactly four");
}

TEST_F(MakerAikenTest, NothingTakeableGivesAMessageAndNoFile) {
    folder.write("bad.txt", aiken({"True?", "A) yes", "B) no", "ANSWER: A", "", "Q?", "A) a"}));
    start();
    FileDialog::setNextFileName(folder.file("bad.txt"));
    FileDialog::setNextFileName(folder.file("first.qqq"));
    FileDialog::setNextFileName(folder.file("second.qqq"));
    form->ImportAikenMM->trigger();
    EXPECT_EQ(caption(), "Tallowick");
    EXPECT_FALSE(edit("QuestionEd")->isVisible());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text,
              "No question in bad.txt can become a paper question, so no paper was made.\n\n"
              "Line 1: a question with 2 options; a paper question has exactly four\n"
              "Line 6: a question without an ANSWER line");
    EXPECT_FALSE(QFile::exists(folder.file("first.qqq")));
    // No save dialog was asked for: its answer is still waiting.
    form->NewFileMM->trigger();
    EXPECT_EQ(caption(), "Tallowick - " + folder.file("first.qqq"));
}

TEST_F(MakerAikenTest, CancelledDialogsChangeNothing) {
    folder.write("capitals.txt", kCapitals);
    start();
    openPaper("open.qqq");
    for (bool cancelSave : {false, true}) {
        SCOPED_TRACE(cancelSave);
        if (cancelSave) {
            FileDialog::setNextFileName(folder.file("capitals.txt"));
        }
        FileDialog::setNextCancel();
        form->ImportAikenMM->trigger();
        EXPECT_EQ(caption(), "Tallowick - " + folder.file("open.qqq"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"capitals.txt"});
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_F(MakerAikenTest, ImportReplacesAChosenFileWhole) {
    folder.write("capitals.txt", kCapitals);
    folder.write("old.qqq", numberedPaper(5));
    start();
    importAiken("capitals.txt", "old.qqq");
    const QByteArray paper = folder.read("old.qqq");
    EXPECT_TRUE(paper.startsWith("[Main]\r\nTopic=capitals\r\nQuestions=2\r\n"));
    EXPECT_FALSE(paper.contains("[Q3]"));
    EXPECT_FALSE(paper.contains("Question 1"));
}

TEST_F(MakerAikenTest, ImportTwiceOpensTheSecondPaper) {
    folder.write("capitals.txt", kCapitals);
    folder.write("one.txt", aiken({"Q?", "A) a", "B) b", "C) c", "D) d", "ANSWER: B"}));
    start();
    importAiken("capitals.txt", "capitals.qqq");
    click("NextBtn");
    importAiken("one.txt", "one.qqq");
    EXPECT_EQ(caption(), "Tallowick - " + folder.file("one.qqq"));
    EXPECT_EQ(shown(), (Fields{"one", "Q?", "a", "b", "c", "d", "b"}));
    EXPECT_EQ(number(), "1");
    click("NextBtn");
    EXPECT_EQ(number(), "2");
    EXPECT_EQ(edit("QuestionEd")->text(), "");
    EXPECT_EQ(stored("one.qqq", "Main", "Questions"), "1");
}

TEST_F(MakerAikenTest, PaperThatCannotBeWrittenIsReportedAndTheOldOneStays) {
    folder.write("capitals.txt", kCapitals);
    start();
    openPaper("open.qqq");
    importAiken("capitals.txt", "missing/new.qqq");
    EXPECT_EQ(caption(), "Tallowick - " + folder.file("open.qqq"));
    EXPECT_EQ(EditorState.PaperPath, folder.file("open.qqq"));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Unable to write to " + folder.file("missing/new.qqq") + ".");
    EXPECT_EQ(boxes()[0].icon, MessageBox::Icon::Error);
}

TEST_F(MakerAikenTest, FileThatCannotBeReadIsReported) {
    QDir(folder.path()).mkdir("folder.txt");
    start();
    for (const char* name : {"folder.txt", "gone.txt"}) {
        SCOPED_TRACE(name);
        MessageBox::clearRecorded();
        importAiken(name, "p.qqq");
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, "Unable to read " + folder.file(name) + ".");
        EXPECT_FALSE(QFile::exists(folder.file("p.qqq")));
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
        folder.write("h.txt", file);
        QFile::remove(folder.file("h.qqq"));
        MessageBox::clearRecorded();
        importAiken("h.txt", "h.qqq");
        FileDialog::clearNextAnswers();
        ASSERT_LE(boxes().size(), 1u);
        if (!QFile::exists(folder.file("h.qqq"))) {
            continue;
        }
        ++papers;
        const QuestionPaper paper = ReadPaper(TIniFile(folder.bytesPath("h.qqq")));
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
        EXPECT_EQ(number(), "1");
    }
    EXPECT_GT(papers, 0);  // the pieces do make questions now and then
}

TEST_F(MakerAikenTest, ExportWritesTheSavedQuestionsAndReportsTheRest) {
    QByteArray paper = numberedPaper(3);
    paper.replace("Correct=A2.2", "Correct=a2.2");
    folder.write("p.qqq", paper);
    start();
    openPaper("p.qqq");
    edit("QuestionEd")->setText("typed, not saved");
    exportAiken("p.txt");
    EXPECT_EQ(folder.read("p.txt").toStdString(),
              "Question 1\r\nA) A1.1\r\nB) A1.2\r\nC) A1.3\r\nD) A1.4\r\nANSWER: B\r\n\r\n"
              "Question 3\r\nA) A3.1\r\nB) A3.2\r\nC) A3.3\r\nD) A3.4\r\nANSWER: B\r\n");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].caption, "Export Aiken");
    EXPECT_EQ(boxes()[0].text, "2 questions were exported to " + folder.file("p.txt") +
                                   ". Left out:\n\n"
                                   "Question 2: its correct answer matches none of its answers");
    // Exporting changes nothing in the editor.
    EXPECT_EQ(edit("QuestionEd")->text(), "typed, not saved");
    EXPECT_EQ(number(), "1");
}

TEST_F(MakerAikenTest, ExportOfATypedPaperThenImportGivesTheSamePaper) {
    start();
    newPaper("typed.qqq");
    const Fields euro{
        "Money", QString::fromUtf8("Which sign is \xE2\x82\xAC?"), "Euro", "Pound", "Dollar", "Yen",
        "Euro"};
    for (const Fields& f : {kScotland, euro, kWales}) {
        fill(f);
        click("NextBtn");
    }
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        MessageBox::clearRecorded();
        exportAiken("typed.txt");
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text,
                  "3 questions were exported to " + folder.file("typed.txt") + ".");
        EXPECT_EQ(boxes()[0].icon, MessageBox::Icon::Information);
    }
    importAiken("typed.txt", "back.qqq");
    QByteArray typed = folder.read("typed.qqq");
    typed.replace("Topic=capitals", "Topic=typed");
    EXPECT_EQ(folder.read("back.qqq"), typed);
}

TEST_F(MakerAikenTest, ExportWithoutPaperOrQuestionsWritesNothing) {
    start();
    // A dialog asked for by mistake would take this answer and write the file.
    const auto exportCancelledOrWritten = [this] {
        FileDialog::setNextFileName(folder.file("out.txt"));
        form->ExportAikenMM->trigger();
        FileDialog::clearNextAnswers();
    };
    exportCancelledOrWritten();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Create or open a paper before exporting it.");
    openPaper("empty.qqq");
    MessageBox::clearRecorded();
    exportCancelledOrWritten();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "No question of this paper can be exported.");
    folder.write("gap.qqq",
                 "[Main]\r\nQuestions=3\r\n[Q1]\r\nQuestion=A) x\r\nAnswer1=a\r\n"
                 "Answer2=b\r\nAnswer3=c\r\nAnswer4=d\r\nCorrect=a\r\n");
    openPaper("gap.qqq");
    MessageBox::clearRecorded();
    exportCancelledOrWritten();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text,
              "No question of this paper can be exported.\n\n"
              "Question 1: its question would read as an option (a capital letter, then \")\" "
              "or \".\")\n"
              "Question 2: not in the paper, nor those after it up to 3, the paper's count");
    EXPECT_EQ(QDir(folder.path()).entryList({"*.txt"}, QDir::Files), QStringList{});
}

TEST_F(MakerAikenTest, ExportThatCannotBeWrittenIsReported) {
    folder.write("p.qqq", numberedPaper(1));
    start();
    openPaper("p.qqq");
    exportAiken("missing/p.txt");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Unable to write to " + folder.file("missing/p.txt") + ".");
    EXPECT_FALSE(QFile::exists(folder.file("missing")));
    exportAiken("p.txt");
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, "1 question was exported to " + folder.file("p.txt") + ".");
}

TEST_F(MakerAikenTest, LongReportsAreCounted) {
    QByteArray file;
    for (int k = 0; k < 45; ++k) {
        file += "Q?\nA) a\nANSWER: A\n";
    }
    file += "Q?\nA) a\nB) b\nC) c\nD) d\nANSWER: A\n";
    folder.write("many.txt", file);
    start();
    importAiken("many.txt", "many.qqq");
    ASSERT_EQ(boxes().size(), 1u);
    const QStringList text = boxes()[0].text.split('\n');
    EXPECT_EQ(text.value(2), "Line 1: a question with 1 option; a paper question has exactly four");
    EXPECT_EQ(text.value(31),
              "Line 88: a question with 1 option; a paper question has exactly four");
    EXPECT_EQ(text.value(32), "... and 15 more.");
    EXPECT_EQ(text.size(), 33);
}

// Files whose folder and names are Latin-1 bytes: imported from, into, and exported to, each
// by its own bytes, and named in the boxes as text.
TEST_F(MakerAikenTest, NamesThatAreNotUtf8KeepTheirBytes) {
    const std::string named = folder.bytesPath("") + "/caf\xe9";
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
                  "2 questions were imported from caf\uFFFD.txt. Left out:\n\nLine 8: a question "
                  "with 3 options; a paper question has exactly four")
            << boxes()[0].text.toStdString();
        EXPECT_TRUE(readBytesFile(named + "/caf\xe9.qqq").contains("Topic=caf\xe9"));
        MessageBox::clearRecorded();
        exportAikenTo(PathName::fromBytes(named + "/out\xe9.txt"));
        EXPECT_EQ(readBytesFile(named + "/out\xe9.txt").count("ANSWER:"), 2);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, "2 questions were exported to " +
                                       PathName::display(PathName::fromBytes(named)) +
                                       "/out\uFFFD.txt.");
    }
    EXPECT_EQ(entryNames(named),
              (std::vector<std::string>{"caf\xe9.qqq", "caf\xe9.txt", "out\xe9.txt"}));
}
}  // namespace
