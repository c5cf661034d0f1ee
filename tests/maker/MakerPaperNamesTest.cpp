// Papers whose names are not UTF-8: opened from the command line and from the real open and
// save dialogs, edited and saved in place, never beside under another name.
#include "MakerFixture.h"

#include "ByteNames.h"
#include "DialogWait.h"
#include "app/PathName.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kPaper =
    paperText({"[Main]", "Topic=Caf\xe9s", "Questions=1", "[Q1]", "Question=Which drink?",
               "Answer1=Tea", "Answer2=Coffee", "Answer3=Milk", "Answer4=Water", "Correct=Coffee"});

// Answers the next file dialog by typing (pasting) its name as the dialog shows it, then
// pressing Enter.
void answerDialogWith(const QString& shownName, std::function<void()> meanwhile = {}) {
    whenDialogShows([shownName, meanwhile](OpenSaveDialog* dialog) {
        if (meanwhile) {
            meanwhile();
        }
        typeAndEnter(dialog, shownName);
    });
}

class MakerPaperNames : public MakerTest {
protected:
    void SetUp() override {
        MakerTest::SetUp();
        makeBytesFolder(folderBytes());
    }
    // A folder of papers alone (the dialogs keep their own settings beside it).
    QString papers() const { return folder.file(u"papers"_s); }
    std::string folderBytes() const { return QFile::encodeName(papers()).toStdString(); }
    std::string paper() const { return folderBytes() + "/" + kLatin1Paper; }
    const QString shownName = u"caf"_s + QString(QChar(0xFFFD)) + u".qqq"_s;

    // The topic and the question changed, saved, and looked at in the very file.
    void editAndSaveInPlace() {
        EXPECT_EQ(edit("TopicNameEd")->text(), QString::fromLatin1("Caf\xe9s"));
        EXPECT_EQ(edit("QuestionEd")->text(), u"Which drink?"_s);
        edit("TopicNameEd")->setText(u"Drinks"_s);
        edit("QuestionEd")->setText(u"Which hot drink?"_s);
        click("SaveBtn");
        EXPECT_FALSE(EditorState.SaveFailed) << status().toStdString();
        const QByteArray written = readBytesFile(paper());
        EXPECT_TRUE(written.contains("Topic=Drinks\r\n")) << written.toStdString();
        EXPECT_TRUE(written.contains("Question=Which hot drink?\r\n"));
        EXPECT_EQ(entryNames(folderBytes()), std::vector<std::string>{kLatin1Paper});
    }
};

TEST_F(MakerPaperNames, CommandLineOpensAndSavesThePaperInPlace) {
    writeBytesFile(paper(), kPaper);
    start({PathName::fromBytes(paper())});
    EXPECT_EQ(PathName::toBytes(EditorState.PaperPath), paper());
    EXPECT_EQ(form->windowTitle(), u"Tallowick - "_s + papers() + u"/"_s + shownName);
    EXPECT_EQ(EditorState.ExistingQuestions, 1);
    editAndSaveInPlace();
}

TEST_F(MakerPaperNames, OpenDialogGivesTheRealFile) {
    writeBytesFile(paper(), kPaper);
    // Another name that shows alike, which Qt's dialog cannot tell apart from the first: the
    // name whose bytes sort first is taken.
    writeBytesFile(folderBytes() + "/caf\xfa.qqq", "[Main]\r\nTopic=Other\r\n");
    start();
    FileDialog::clearNextAnswers();
    answerDialogWith(papers() + u"/"_s + shownName);
    form->OpenFileMM->trigger();
    EXPECT_EQ(PathName::toBytes(EditorState.PaperPath), paper());
    ASSERT_FALSE(edit("QuestionEd")->isHidden());
    EXPECT_EQ(edit("QuestionEd")->text(), u"Which drink?"_s);
    ::unlink((folderBytes() + "/caf\xfa.qqq").c_str());
    editAndSaveInPlace();
}

// A folder whose name is not UTF-8, browsed through the open dialog's list: into the folder,
// the paper double-clicked; the editor opens the very file, and the dialog opens there again.
TEST_F(MakerPaperNames, OpenDialogBrowsesIntoAFolderNotUtf8) {
    const std::string pupils = folderBytes() + "/\xc9l\xe8ves";
    makeBytesFolder(pupils);
    writeBytesFile(pupils + "/" + kLatin1Paper, kPaper);
    const QString r(QChar(0xFFFD));
    start();
    FileDialog::clearNextAnswers();
    QString shownAgain;
    for (int round = 0; round < 2; ++round) {
        whenDialogShows([&, round](OpenSaveDialog* dialog) {
            if (round == 0) {
                dialog->setFolder(papers());
                doubleClickRow(dialog, r + u"l"_s + r + u"ves"_s);
            }
            shownAgain = dialog->folder();
            doubleClickRow(dialog, shownName);
        });
        form->OpenFileMM->trigger();
        EXPECT_EQ(PathName::toBytes(EditorState.PaperPath), pupils + "/" + kLatin1Paper);
        EXPECT_EQ(PathName::toBytes(shownAgain), pupils);
        EXPECT_EQ(edit("QuestionEd")->text(), u"Which drink?"_s);
    }
}

TEST_F(MakerPaperNames, SaveDialogOnTheRealFileAsksAndKeepsItsName) {
    writeBytesFile(paper(), kPaper);
    start();
    FileDialog::clearNextAnswers();
    std::shared_ptr<QString> asked;
    answerDialogWith(papers() + u"/"_s + shownName,
                     [&asked] { asked = answerQuestion(QMessageBox::Yes); });
    form->NewFileMM->trigger();
    ASSERT_TRUE(asked);
    EXPECT_EQ(*asked, shownName + u" already exists.\nDo you want to replace it?"_s)
        << "replacing a file asks first";
    EXPECT_EQ(PathName::toBytes(EditorState.PaperPath), paper());
    fill({u"New topic"_s, u"Q"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"a"_s});
    click("SaveBtn");
    EXPECT_FALSE(EditorState.SaveFailed) << status().toStdString();
    EXPECT_TRUE(readBytesFile(paper()).contains("Topic=New topic\r\n"));
    EXPECT_EQ(entryNames(folderBytes()), std::vector<std::string>{kLatin1Paper});
}

}  // namespace
