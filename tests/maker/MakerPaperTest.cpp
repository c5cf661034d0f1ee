// Creating and opening papers: New, Open, the command line, and what a paper reads as.
#include "MakerFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QWindow>

namespace {

const QString kCaption = "Tallowick - ";

TEST_F(MakerTest, CommandLineOpensQuestionOneOfThePaper) {
    folder.write("caps.qqq", numberedPaper(3));
    start({folder.file("caps.qqq")});
    EXPECT_EQ(form->windowTitle(), kCaption + folder.file("caps.qqq"));
    EXPECT_FALSE(edit("QuestionEd")->isHidden());
    EXPECT_EQ(shown(), numberedQuestion(1));
    EXPECT_EQ(number(), "1");
    EXPECT_EQ(EditorState.ExistingQuestions, 3);
    EXPECT_TRUE(EditorState.EditingExisting);
    EXPECT_EQ(EditorState.SectionName, "Q1");
    EXPECT_TRUE(EditorState.SaveFailed);
}

TEST_F(MakerTest, CaptionShowsThePathExactlyAsWritten) {
    for (const char* name : {"plain.qqq", "mark [*].qqq", "[*][*].qqq"}) {
        SCOPED_TRACE(name);
        start({folder.file(name)});
        ASSERT_NE(form->windowHandle(), nullptr);
        EXPECT_EQ(form->windowHandle()->title(), kCaption + folder.file(name));
        form.reset();
    }
}

TEST_F(MakerTest, EmptyCommandLineArgumentOpensNothing) {
    start({""});
    EXPECT_EQ(form->windowTitle(), "Tallowick");
    EXPECT_TRUE(edit("QuestionEd")->isHidden());
    EXPECT_EQ(form->PaperFile, nullptr);
}

// Each row: a paper as another program may have left it, named on the command line.
struct PaperCase {
    const char* name;
    QByteArray content;
    Fields expected;
    int existing;
};

void PrintTo(const PaperCase& c, std::ostream* out) {
    *out << c.name;
}

class OddPaper : public MakerTest, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(OddPaper, OpensWithoutLosingAnything) {
    const PaperCase& c = GetParam();
    folder.write("odd.qqq", c.content);
    start({folder.file("odd.qqq")});
    EXPECT_EQ(shown(), c.expected);
    EXPECT_EQ(EditorState.ExistingQuestions, c.existing);
    EXPECT_EQ(folder.read("odd.qqq"), c.content);
}

INSTANTIATE_TEST_SUITE_P(
    Maker, OddPaper,
    ::testing::Values(
        PaperCase{"NoMain",
                  paperText({"[Q1]", "Question=Q", "Answer1=a", "Answer2=b", "Answer3=c",
                             "Answer4=d", "Correct=a"}),
                  {"", "Q", "a", "b", "c", "d", "a"},
                  0},
        PaperCase{"CountNotANumber",
                  paperText({"[Main]", "Topic=T", "Questions=five"}),
                  {"T", "", "", "", "", "", ""},
                  0},
        PaperCase{"CountInHex", paperText({"[Main]", "Questions=0x0A"}), {}, 10},
        PaperCase{"OtherLetterCase",
                  paperText({"[MAIN]", "topic=T", "QUESTIONS=2", "[q1]", "question=Q", "ANSWER1=a",
                             "answer2=b", "Answer3=c", "aNSWER4=d", "correct=d"}),
                  {"T", "Q", "a", "b", "c", "d", "d"},
                  2},
        PaperCase{
            "ValuesOverTheLimits",
            "[Main]\r\nTopic=" + QByteArray(40, 't') + "\r\n[Q1]\r\nQuestion=" +
                QByteArray(200, 'q') + "\r\nAnswer1=" + QByteArray(80, 'a') +
                "\r\nCorrect=" + QByteArray(80, 'c') + "\r\n",
            {QString(30, 't'), QString(149, 'q'), QString(59, 'a'), "", "", "", QString(59, 'c')},
            0},
        PaperCase{"Windows1252Text",
                  paperText({"[Main]", "Topic=Caf\xE9 \x80", "[Q1]", "Question=\x93Hi\x94"}),
                  {QString::fromUtf8("Café €"), QString::fromUtf8("“Hi”"), "", "", "", "", ""},
                  0},
        PaperCase{"BinaryGarbage", QByteArray("\x00\xFF\x1A[\x01=\x02\r\n\xC0\xC1", 12), {}, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MakerTest, MissingCommandLinePaperIsCreatedByTheFirstSave) {
    start({folder.file("new.qqq")});
    EXPECT_EQ(form->windowTitle(), kCaption + folder.file("new.qqq"));
    EXPECT_EQ(shown(), Fields{});
    EXPECT_EQ(EditorState.ExistingQuestions, 0);
    EXPECT_FALSE(QFile::exists(folder.file("new.qqq")));
    fill(numberedQuestion(1));
    click("NextBtn");
    EXPECT_EQ(stored("new.qqq", "Main", "Questions"), "1");
    EXPECT_EQ(number(), "2");
    EXPECT_EQ(shown(), (Fields{"Topic", "", "", "", "", "", ""}));
}

// Each row: a command-line path that cannot be written; the save is reported and stops.
class UnwritablePath : public MakerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnwritablePath, SaveReportsTheErrorAndNextStays) {
    QDir(folder.path()).mkdir("folder.qqq");
    folder.write("file", "not a folder");
    const QString path = folder.file(GetParam());
    start({path});
    fill(numberedQuestion(1));
    click("NextBtn");
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text, "Unable to write to " + path + ".");
    EXPECT_EQ(MessageBox::recorded()[0].caption, "Vezu - Tallowick");
    EXPECT_EQ(MessageBox::recorded()[0].icon, MessageBox::Icon::Error);
    EXPECT_EQ(number(), "1");
    EXPECT_EQ(shown(), numberedQuestion(1));
    EXPECT_TRUE(EditorState.SaveFailed);
    EXPECT_TRUE(form->isVisible());
    click("SaveBtn");
    EXPECT_EQ(MessageBox::recorded().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Maker, UnwritablePath,
                         ::testing::Values("folder.qqq", "missing/p.qqq", "file/p.qqq"));

TEST_F(MakerTest, FailedSaveAfterASuccessfulOneStillStopsNext) {
    start({folder.file("p.qqq")});
    fill(numberedQuestion(1));
    click("SaveBtn");
    EXPECT_FALSE(EditorState.SaveFailed);
    QFile::remove(folder.file("p.qqq"));
    QDir(folder.path()).mkdir("p.qqq");
    click("NextBtn");
    EXPECT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_TRUE(EditorState.SaveFailed);
    EXPECT_EQ(number(), "1");
}

TEST_F(MakerTest, ReadOnlyPaperStaysUnchanged) {
    folder.write("ro.qqq", numberedPaper(1));
    const QString path = folder.file("ro.qqq");
    if (QProcess::execute("chattr", {"+i", path}) != 0) {
        GTEST_SKIP() << "chattr +i is not supported here";
    }
    start({path});
    edit("QuestionEd")->setText("Changed");
    click("SaveBtn");
    QProcess::execute("chattr", {"-i", path});
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text, "Unable to write to " + path + ".");
    EXPECT_EQ(folder.read("ro.qqq"), numberedPaper(1));
}

TEST_F(MakerTest, PaperInAFolderThatMayNotBeWrittenIsNotCreated) {
    QDir(folder.path()).mkdir("ro");
    const QString path = folder.file("ro/p.qqq");
    if (QProcess::execute("chattr", {"+i", folder.file("ro")}) != 0) {
        GTEST_SKIP() << "chattr +i is not supported here";
    }
    start({path});
    fill(numberedQuestion(1));
    click("NextBtn");
    const bool created = QFile::exists(path);
    const QStringList left =
        QDir(folder.file("ro")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QProcess::execute("chattr", {"-i", folder.file("ro")});
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text, "Unable to write to " + path + ".");
    EXPECT_FALSE(created);
    EXPECT_TRUE(left.isEmpty());
    EXPECT_EQ(number(), "1");
    EXPECT_EQ(shown(), numberedQuestion(1));
}

TEST_F(MakerTest, PaperChangedOrDeletedBetweenSavesIsMetAsItIs) {
    folder.write("p.qqq", numberedPaper(3));
    start({folder.file("p.qqq")});
    TIniFile(folder.bytesPath("p.qqq")).WriteString("Q2", "Question", "Changed elsewhere");
    click("NextBtn");
    EXPECT_EQ(edit("QuestionEd")->text(), "Changed elsewhere");
    QFile::remove(folder.file("p.qqq"));
    click("NextBtn");
    EXPECT_EQ(number(), "3");
    EXPECT_EQ(stored("p.qqq", "Main", "Questions"), "2");
    EXPECT_EQ(stored("p.qqq", "Q2", "Question"), "Changed elsewhere");
    EXPECT_EQ(stored("p.qqq", "Q1", "Question"), "<none>");
    // The recreated paper has no question 3: it shows the texts last read, question 2's.
    Fields expected = numberedQuestion(2);
    expected.question = "Changed elsewhere";
    EXPECT_EQ(shown(), expected);
}

TEST_F(MakerTest, NewRightAfterStartBeginsAtQuestionOne) {
    start();
    newPaper("new.qqq");
    EXPECT_EQ(form->windowTitle(), kCaption + folder.file("new.qqq"));
    EXPECT_EQ(EditorState.PaperPath, folder.file("new.qqq"));
    EXPECT_FALSE(edit("TopicNameEd")->isHidden());
    EXPECT_EQ(shown(), Fields{});
    EXPECT_EQ(number(), "1");
    EXPECT_FALSE(QFile::exists(folder.file("new.qqq")));
    EXPECT_NE(form->PaperFile, nullptr);
}

TEST_F(MakerTest, NewOnAnExistingPaperKeepsItsSectionsUntilSavesOverwriteThem) {
    folder.write("old.qqq", numberedPaper(3));
    start();
    newPaper("old.qqq");
    EXPECT_EQ(shown(), Fields{});
    EXPECT_EQ(folder.read("old.qqq"), numberedPaper(3));
    fill({"New", "N1", "a", "b", "c", "d", "a"});
    click("NextBtn");
    EXPECT_EQ(stored("old.qqq", "Q1", "Question"), "N1");
    EXPECT_EQ(stored("old.qqq", "Main", "Questions"), "1");
    EXPECT_EQ(stored("old.qqq", "Q3", "Question"), "Question 3");
    // A new paper is filled from question 1 on: question 2 comes up empty.
    EXPECT_EQ(shown(), (Fields{"New", "", "", "", "", "", ""}));
}

// After another paper was walked to question 4, a new paper still starts at question 1 with
// no questions taken as stored.
TEST_F(MakerTest, NewAfterEditingAnotherPaperStartsOver) {
    folder.write("first.qqq", numberedPaper(5));
    start({folder.file("first.qqq")});
    for (int k = 1; k < 4; ++k) {
        click("NextBtn");
    }
    ASSERT_EQ(number(), "4");
    form->StatusBar1->showMessage("kept");
    newPaper("second.qqq");
    EXPECT_EQ(number(), "1");
    EXPECT_EQ(EditorState.SectionName, "Q1");
    EXPECT_EQ(EditorState.ExistingQuestions, 0);
    EXPECT_FALSE(EditorState.EditingExisting);
    EXPECT_EQ(status(), "kept");
    EXPECT_EQ(shown(), Fields{});
    fill(numberedQuestion(1));
    click("NextBtn");
    EXPECT_EQ(stored("second.qqq", "Main", "Questions"), "1");
    EXPECT_EQ(stored("second.qqq", "Q1", "Question"), "Question 1");
    EXPECT_EQ(number(), "2");
    EXPECT_EQ(edit("QuestionEd")->text(), "");
}

TEST_F(MakerTest, CancelledDialogsBeforeAnyPaperChangeNothing) {
    start();
    FileDialog::setNextCancel();
    form->NewFileMM->trigger();
    FileDialog::setNextCancel();
    form->OpenFileMM->trigger();
    EXPECT_EQ(form->windowTitle(), "Tallowick");
    EXPECT_TRUE(edit("QuestionEd")->isHidden());
    EXPECT_EQ(form->PaperFile, nullptr);
    EXPECT_TRUE(EditorState.PaperPath.isEmpty());
    EXPECT_FALSE(EditorState.EditingExisting);
}

TEST_F(MakerTest, CancelledOpenAfterAPaperReadsQuestionOneAfresh) {
    folder.write("p.qqq", numberedPaper(3));
    start({folder.file("p.qqq")});
    click("NextBtn");
    edit("QuestionEd")->setText("typed, not saved");
    FileDialog::setNextCancel();
    form->OpenFileMM->trigger();
    EXPECT_EQ(number(), "1");
    EXPECT_EQ(shown(), numberedQuestion(1));
    EXPECT_EQ(EditorState.PaperPath, folder.file("p.qqq"));
}

TEST_F(MakerTest, CancelledNewAfterAPaperEmptiesTheFieldsOfTheSameFile) {
    folder.write("p.qqq", numberedPaper(3));
    start({folder.file("p.qqq")});
    FileDialog::setNextCancel();
    form->NewFileMM->trigger();
    EXPECT_EQ(shown(), Fields{});
    EXPECT_EQ(form->windowTitle(), kCaption + folder.file("p.qqq"));
    EXPECT_EQ(folder.read("p.qqq"), numberedPaper(3));
}

TEST_F(MakerTest, OpeningASecondPaperShowsItsFirstQuestion) {
    folder.write("first.qqq", numberedPaper(5));
    folder.write("second.qqq",
                 paperText({"[Main]", "Topic=Second", "Questions=2", "[Q1]", "Question=S1",
                            "Answer1=x", "Answer2=y", "Answer3=z", "Answer4=w", "Correct=w"}));
    start({folder.file("first.qqq")});
    for (int k = 1; k < 4; ++k) {
        click("NextBtn");
    }
    ASSERT_EQ(edit("QuestionEd")->text(), "Question 4");
    openPaper("second.qqq");
    EXPECT_EQ(form->windowTitle(), kCaption + folder.file("second.qqq"));
    EXPECT_EQ(shown(), (Fields{"Second", "S1", "x", "y", "z", "w", "w"}));
    EXPECT_EQ(number(), "1");
    EXPECT_EQ(EditorState.ExistingQuestions, 2);
    edit("QuestionEd")->setText("S1 again");
    click("SaveBtn");
    EXPECT_EQ(stored("second.qqq", "Q1", "Question"), "S1 again");
    EXPECT_EQ(stored("first.qqq", "Main", "Questions"), "3");
}

TEST_F(MakerTest, KeysMissingFromAPaperShowTheTextsLastRead) {
    folder.write("first.qqq", numberedPaper(1));
    folder.write("second.qqq", paperText({"[Q1]", "Question=Only a question"}));
    start({folder.file("first.qqq")});
    openPaper("second.qqq");
    Fields expected = numberedQuestion(1);
    expected.question = "Only a question";
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(EditorState.ExistingQuestions, 1);
    // Emptying the fields does not change what a later read falls back on.
    FileDialog::setNextCancel();
    form->NewFileMM->trigger();
    openPaper("second.qqq");
    EXPECT_EQ(shown(), expected);
}

}  // namespace
