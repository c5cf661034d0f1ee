// Creating and opening papers: New, Open, the command line, and what a paper reads as.
#include "MakerFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

const QString kCaption = u"Tallowick - "_s;

TEST_F(MakerTest, CommandLineOpensQuestionOneOfThePaper) {
    folder.write(u"caps.qqq"_s, numberedPaper(3));
    start({folder.file(u"caps.qqq"_s)});
    EXPECT_EQ(form->windowTitle(), kCaption + folder.file(u"caps.qqq"_s));
    EXPECT_FALSE(edit("QuestionEd")->isHidden());
    EXPECT_EQ(shown(), numberedQuestion(1));
    EXPECT_EQ(number(), u"1"_s);
    EXPECT_EQ(EditorState.ExistingQuestions, 3);
    EXPECT_TRUE(EditorState.EditingExisting);
    EXPECT_EQ(EditorState.SectionName, "Q1");
    EXPECT_TRUE(EditorState.SaveFailed);
}

TEST_F(MakerTest, CaptionShowsThePathExactlyAsWritten) {
    for (const char* name : {"plain.qqq", "mark [*].qqq", "[*][*].qqq"}) {
        SCOPED_TRACE(name);
        start({folder.file(QString::fromUtf8(name))});
        ASSERT_NE(form->windowHandle(), nullptr);
        EXPECT_EQ(form->windowHandle()->title(), kCaption + folder.file(QString::fromUtf8(name)));
        form.reset();
    }
}

TEST_F(MakerTest, EmptyCommandLineArgumentOpensNothing) {
    start({u""_s});
    EXPECT_EQ(form->windowTitle(), u"Tallowick"_s);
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
    folder.write(u"odd.qqq"_s, c.content);
    start({folder.file(u"odd.qqq"_s)});
    EXPECT_EQ(shown(), c.expected);
    EXPECT_EQ(EditorState.ExistingQuestions, c.existing);
    EXPECT_EQ(folder.read(u"odd.qqq"_s), c.content);
}

INSTANTIATE_TEST_SUITE_P(
    Maker, OddPaper,
    ::testing::Values(
        PaperCase{"NoMain",
                  paperText({"[Q1]", "Question=Q", "Answer1=a", "Answer2=b", "Answer3=c",
                             "Answer4=d", "Correct=a"}),
                  {u""_s, u"Q"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"a"_s},
                  0},
        PaperCase{"CountNotANumber",
                  paperText({"[Main]", "Topic=T", "Questions=five"}),
                  {u"T"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s},
                  0},
        PaperCase{"CountInHex", paperText({"[Main]", "Questions=0x0A"}), {}, 10},
        PaperCase{"OtherLetterCase",
                  paperText({"[MAIN]", "topic=T", "QUESTIONS=2", "[q1]", "question=Q", "ANSWER1=a",
                             "answer2=b", "Answer3=c", "aNSWER4=d", "correct=d"}),
                  {u"T"_s, u"Q"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"d"_s},
                  2},
        PaperCase{"ValuesOverTheLimits",
                  "[Main]\r\nTopic=" + QByteArray(40, 't') + "\r\n[Q1]\r\nQuestion=" +
                      QByteArray(200, 'q') + "\r\nAnswer1=" + QByteArray(80, 'a') +
                      "\r\nCorrect=" + QByteArray(80, 'c') + "\r\n",
                  {QString(30, u't'), QString(149, u'q'), QString(59, u'a'), u""_s, u""_s, u""_s,
                   QString(59, u'c')},
                  0},
        PaperCase{"Windows1252Text",
                  paperText({"[Main]", "Topic=Caf\xE9 \x80", "[Q1]", "Question=\x93Hi\x94"}),
                  {QString::fromUtf8("Café €"), QString::fromUtf8("“Hi”"), u""_s, u""_s, u""_s,
                   u""_s, u""_s},
                  0},
        PaperCase{"BinaryGarbage", QByteArray("\x00\xFF\x1A[\x01=\x02\r\n\xC0\xC1", 12), {}, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MakerTest, MissingCommandLinePaperIsCreatedByTheFirstSave) {
    start({folder.file(u"new.qqq"_s)});
    EXPECT_EQ(form->windowTitle(), kCaption + folder.file(u"new.qqq"_s));
    EXPECT_EQ(shown(), Fields{});
    EXPECT_EQ(EditorState.ExistingQuestions, 0);
    EXPECT_FALSE(QFile::exists(folder.file(u"new.qqq"_s)));
    fill(numberedQuestion(1));
    click("NextBtn");
    EXPECT_EQ(stored(u"new.qqq"_s, "Main", "Questions"), "1");
    EXPECT_EQ(number(), u"2"_s);
    EXPECT_EQ(shown(), (Fields{u"Topic"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s}));
}

// Each row: a command-line path that cannot be written; the save is reported and stops.
class UnwritablePath : public MakerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnwritablePath, SaveReportsTheErrorAndNextStays) {
    QDir(folder.path()).mkdir(u"folder.qqq"_s);
    folder.write(u"file"_s, "not a folder");
    const QString path = folder.file(QString::fromUtf8(GetParam()));
    start({path});
    fill(numberedQuestion(1));
    click("NextBtn");
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text, u"Unable to write to "_s + path + u"."_s);
    EXPECT_EQ(MessageBox::recorded()[0].caption, u"Vezu - Tallowick"_s);
    EXPECT_EQ(MessageBox::recorded()[0].icon, MessageBox::Icon::Error);
    EXPECT_EQ(number(), u"1"_s);
    EXPECT_EQ(shown(), numberedQuestion(1));
    EXPECT_TRUE(EditorState.SaveFailed);
    EXPECT_TRUE(form->isVisible());
    click("SaveBtn");
    EXPECT_EQ(MessageBox::recorded().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Maker, UnwritablePath,
                         ::testing::Values("folder.qqq", "missing/p.qqq", "file/p.qqq"));

TEST_F(MakerTest, FailedSaveAfterASuccessfulOneStillStopsNext) {
    start({folder.file(u"p.qqq"_s)});
    fill(numberedQuestion(1));
    click("SaveBtn");
    EXPECT_FALSE(EditorState.SaveFailed);
    QFile::remove(folder.file(u"p.qqq"_s));
    QDir(folder.path()).mkdir(u"p.qqq"_s);
    click("NextBtn");
    EXPECT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_TRUE(EditorState.SaveFailed);
    EXPECT_EQ(number(), u"1"_s);
}

TEST_F(MakerTest, ReadOnlyPaperStaysUnchanged) {
    folder.write(u"ro.qqq"_s, numberedPaper(1));
    const QString path = folder.file(u"ro.qqq"_s);
    if (QProcess::execute(u"chattr"_s, {u"+i"_s, path}) != 0) {
        GTEST_SKIP() << "chattr +i is not supported here";
    }
    start({path});
    edit("QuestionEd")->setText(u"Changed"_s);
    click("SaveBtn");
    QProcess::execute(u"chattr"_s, {u"-i"_s, path});
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text, u"Unable to write to "_s + path + u"."_s);
    EXPECT_EQ(folder.read(u"ro.qqq"_s), numberedPaper(1));
}

TEST_F(MakerTest, PaperInAFolderThatMayNotBeWrittenIsNotCreated) {
    QDir(folder.path()).mkdir(u"ro"_s);
    const QString path = folder.file(u"ro/p.qqq"_s);
    if (QProcess::execute(u"chattr"_s, {u"+i"_s, folder.file(u"ro"_s)}) != 0) {
        GTEST_SKIP() << "chattr +i is not supported here";
    }
    start({path});
    fill(numberedQuestion(1));
    click("NextBtn");
    const bool created = QFile::exists(path);
    const QStringList left = QDir(folder.file(u"ro"_s))
                                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QProcess::execute(u"chattr"_s, {u"-i"_s, folder.file(u"ro"_s)});
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text, u"Unable to write to "_s + path + u"."_s);
    EXPECT_FALSE(created);
    EXPECT_TRUE(left.isEmpty());
    EXPECT_EQ(number(), u"1"_s);
    EXPECT_EQ(shown(), numberedQuestion(1));
}

TEST_F(MakerTest, PaperChangedOrDeletedBetweenSavesIsMetAsItIs) {
    folder.write(u"p.qqq"_s, numberedPaper(3));
    start({folder.file(u"p.qqq"_s)});
    TIniFile(folder.bytesPath(u"p.qqq"_s)).WriteString("Q2", "Question", "Changed elsewhere");
    click("NextBtn");
    EXPECT_EQ(edit("QuestionEd")->text(), u"Changed elsewhere"_s);
    QFile::remove(folder.file(u"p.qqq"_s));
    click("NextBtn");
    EXPECT_EQ(number(), u"3"_s);
    EXPECT_EQ(stored(u"p.qqq"_s, "Main", "Questions"), "2");
    EXPECT_EQ(stored(u"p.qqq"_s, "Q2", "Question"), "Changed elsewhere");
    EXPECT_EQ(stored(u"p.qqq"_s, "Q1", "Question"), "<none>");
    // The recreated paper has no question 3: it shows the texts last read, question 2's.
    Fields expected = numberedQuestion(2);
    expected.question = u"Changed elsewhere"_s;
    EXPECT_EQ(shown(), expected);
}

TEST_F(MakerTest, NewRightAfterStartBeginsAtQuestionOne) {
    start();
    newPaper(u"new.qqq"_s);
    EXPECT_EQ(form->windowTitle(), kCaption + folder.file(u"new.qqq"_s));
    EXPECT_EQ(EditorState.PaperPath, folder.file(u"new.qqq"_s));
    EXPECT_FALSE(edit("TopicNameEd")->isHidden());
    EXPECT_EQ(shown(), Fields{});
    EXPECT_EQ(number(), u"1"_s);
    EXPECT_FALSE(QFile::exists(folder.file(u"new.qqq"_s)));
    EXPECT_NE(form->PaperFile, nullptr);
}

TEST_F(MakerTest, NewOnAnExistingPaperKeepsItsSectionsUntilSavesOverwriteThem) {
    folder.write(u"old.qqq"_s, numberedPaper(3));
    start();
    newPaper(u"old.qqq"_s);
    EXPECT_EQ(shown(), Fields{});
    EXPECT_EQ(folder.read(u"old.qqq"_s), numberedPaper(3));
    fill({u"New"_s, u"N1"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"a"_s});
    click("NextBtn");
    EXPECT_EQ(stored(u"old.qqq"_s, "Q1", "Question"), "N1");
    EXPECT_EQ(stored(u"old.qqq"_s, "Main", "Questions"), "1");
    EXPECT_EQ(stored(u"old.qqq"_s, "Q3", "Question"), "Question 3");
    // A new paper is filled from question 1 on: question 2 comes up empty.
    EXPECT_EQ(shown(), (Fields{u"New"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s}));
}

// After another paper was walked to question 4, a new paper still starts at question 1 with
// no questions taken as stored.
TEST_F(MakerTest, NewAfterEditingAnotherPaperStartsOver) {
    folder.write(u"first.qqq"_s, numberedPaper(5));
    start({folder.file(u"first.qqq"_s)});
    for (int k = 1; k < 4; ++k) {
        click("NextBtn");
    }
    ASSERT_EQ(number(), u"4"_s);
    form->StatusBar1->showMessage(u"kept"_s);
    newPaper(u"second.qqq"_s);
    EXPECT_EQ(number(), u"1"_s);
    EXPECT_EQ(EditorState.SectionName, "Q1");
    EXPECT_EQ(EditorState.ExistingQuestions, 0);
    EXPECT_FALSE(EditorState.EditingExisting);
    EXPECT_EQ(status(), u"kept"_s);
    EXPECT_EQ(shown(), Fields{});
    fill(numberedQuestion(1));
    click("NextBtn");
    EXPECT_EQ(stored(u"second.qqq"_s, "Main", "Questions"), "1");
    EXPECT_EQ(stored(u"second.qqq"_s, "Q1", "Question"), "Question 1");
    EXPECT_EQ(number(), u"2"_s);
    EXPECT_EQ(edit("QuestionEd")->text(), u""_s);
}

TEST_F(MakerTest, CancelledDialogsBeforeAnyPaperChangeNothing) {
    start();
    FileDialog::setNextCancel();
    form->NewFileMM->trigger();
    FileDialog::setNextCancel();
    form->OpenFileMM->trigger();
    EXPECT_EQ(form->windowTitle(), u"Tallowick"_s);
    EXPECT_TRUE(edit("QuestionEd")->isHidden());
    EXPECT_EQ(form->PaperFile, nullptr);
    EXPECT_TRUE(EditorState.PaperPath.isEmpty());
    EXPECT_FALSE(EditorState.EditingExisting);
}

TEST_F(MakerTest, CancelledOpenAfterAPaperReadsQuestionOneAfresh) {
    folder.write(u"p.qqq"_s, numberedPaper(3));
    start({folder.file(u"p.qqq"_s)});
    click("NextBtn");
    edit("QuestionEd")->setText(u"typed, not saved"_s);
    FileDialog::setNextCancel();
    form->OpenFileMM->trigger();
    EXPECT_EQ(number(), u"1"_s);
    EXPECT_EQ(shown(), numberedQuestion(1));
    EXPECT_EQ(EditorState.PaperPath, folder.file(u"p.qqq"_s));
}

TEST_F(MakerTest, CancelledNewAfterAPaperEmptiesTheFieldsOfTheSameFile) {
    folder.write(u"p.qqq"_s, numberedPaper(3));
    start({folder.file(u"p.qqq"_s)});
    FileDialog::setNextCancel();
    form->NewFileMM->trigger();
    EXPECT_EQ(shown(), Fields{});
    EXPECT_EQ(form->windowTitle(), kCaption + folder.file(u"p.qqq"_s));
    EXPECT_EQ(folder.read(u"p.qqq"_s), numberedPaper(3));
}

TEST_F(MakerTest, OpeningASecondPaperShowsItsFirstQuestion) {
    folder.write(u"first.qqq"_s, numberedPaper(5));
    folder.write(u"second.qqq"_s,
                 paperText({"[Main]", "Topic=Second", "Questions=2", "[Q1]", "Question=S1",
                            "Answer1=x", "Answer2=y", "Answer3=z", "Answer4=w", "Correct=w"}));
    start({folder.file(u"first.qqq"_s)});
    for (int k = 1; k < 4; ++k) {
        click("NextBtn");
    }
    ASSERT_EQ(edit("QuestionEd")->text(), u"Question 4"_s);
    openPaper(u"second.qqq"_s);
    EXPECT_EQ(form->windowTitle(), kCaption + folder.file(u"second.qqq"_s));
    EXPECT_EQ(shown(), (Fields{u"Second"_s, u"S1"_s, u"x"_s, u"y"_s, u"z"_s, u"w"_s, u"w"_s}));
    EXPECT_EQ(number(), u"1"_s);
    EXPECT_EQ(EditorState.ExistingQuestions, 2);
    edit("QuestionEd")->setText(u"S1 again"_s);
    click("SaveBtn");
    EXPECT_EQ(stored(u"second.qqq"_s, "Q1", "Question"), "S1 again");
    EXPECT_EQ(stored(u"first.qqq"_s, "Main", "Questions"), "3");
}

TEST_F(MakerTest, KeysMissingFromAPaperShowTheTextsLastRead) {
    folder.write(u"first.qqq"_s, numberedPaper(1));
    folder.write(u"second.qqq"_s, paperText({"[Q1]", "Question=Only a question"}));
    start({folder.file(u"first.qqq"_s)});
    openPaper(u"second.qqq"_s);
    Fields expected = numberedQuestion(1);
    expected.question = u"Only a question"_s;
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(EditorState.ExistingQuestions, 1);
    // Emptying the fields does not change what a later read falls back on.
    FileDialog::setNextCancel();
    form->NewFileMM->trigger();
    openPaper(u"second.qqq"_s);
    EXPECT_EQ(shown(), expected);
}

}  // namespace
