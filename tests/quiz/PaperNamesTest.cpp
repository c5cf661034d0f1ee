// Papers named on the command line and chosen in the lists whatever bytes or characters
// their names hold, through the real windows.
#include "QuizFixture.h"

#include "quiz/QuizState.h"
#include "quiz/Students.h"
#include "quiz/TeachersForm.h"

#include "ByteNames.h"
#include "app/MessageBox.h"
#include "app/PathName.h"
#include "app/ProgramDirectory.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/TFileListBox.h"
#include "widgets/TSpinEdit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using PaperNames = QuizFixture;

const QByteArray kPaper =
    PaperText("Caf\xe9s", 1, {{"Which drink?", {"Tea", "Coffee", "Milk", "Water"}, "Coffee"}});

std::string bytesOf(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// A Latin-1 name, as Windows archives hold it: named on the command line, listed, selected
// and run; and chosen again from the list after moving away.
TEST_F(PaperNames, PaperNamedInLatin1IsListedSelectedAndRun) {
    const std::string folderBytes = bytesOf(binPath()) + "/papers";
    makeBytesFolder(folderBytes);
    const std::string paper = folderBytes + "/" + kLatin1Paper;
    writeBytesFile(paper, kPaper);
    start({PathName::fromBytes(paper)});
    EXPECT_TRUE(MessageBox::recorded().empty());
    ASSERT_EQ(setup()->FileList->count(), 1);
    EXPECT_EQ(setup()->FileList->model()->index(0, 0).data().toString(),
              u"caf"_s + QString(QChar(0xFFFD)) + u".qqq"_s);
    EXPECT_EQ(PathName::toBytes(setup()->FileList->FileName()), paper);
    EXPECT_EQ(PathName::toBytes(QuizState.PaperPath), paper);
    EXPECT_EQ(setup()->TopicName->text(), QString::fromLatin1("Caf\xe9s"));
    EXPECT_EQ(QuizState.QuestionCount, 1);

    setup()->BeginQuiz();
    ASSERT_TRUE(quiz()->isVisible());
    EXPECT_EQ(quiz()->TextLbl->text(), u"Which drink?"_s);
    EXPECT_EQ(quiz()->Answer2RBtn->text(), u"Coffee"_s);
    stop();

    // From the list: another folder first, then back and a click on the paper.
    start();
    setup()->DirectoryList->setDirectory(PathName::fromBytes(folderBytes));
    ASSERT_EQ(setup()->FileList->count(), 1);
    EXPECT_TRUE(QuizState.PaperPath.isEmpty());
    TFileListBox* list = setup()->FileList;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_EQ(PathName::toBytes(QuizState.PaperPath), paper);
    EXPECT_EQ(setup()->TopicName->text(), QString::fromLatin1("Caf\xe9s"));
    setup()->BeginQuiz();
    EXPECT_EQ(quiz()->TextLbl->text(), u"Which drink?"_s);
}

// A folder whose name is not UTF-8, on the command line and as the program's folder.
TEST_F(PaperNames, FoldersNamedInLatin1HoldPapersAndSettings) {
    const std::string folderBytes = bytesOf(binPath()) + "/\xc9l\xe8ves";
    makeBytesFolder(folderBytes);
    writeBytesFile(folderBytes + "/settings.dat", "Y\r\nY\r\n17\r\n");
    writeBytesFile(folderBytes + "/quiz.qqq", kPaper);
    SetProgramDirectoryForTesting(PathName::fromBytes(folderBytes));
    start({PathName::fromBytes(folderBytes + "/quiz.qqq")});
    EXPECT_EQ(setup()->TimeSelect->value(), 17);
    EXPECT_TRUE(setup()->UseCustomText->isChecked());
    EXPECT_EQ(PathName::toBytes(setup()->FileList->FileName()), folderBytes + "/quiz.qqq");
    EXPECT_EQ(currentFolderBytes(), folderBytes);
    setup()->TimeSelect->setValue(22);
    setup()->UseCustomText->trigger();
    setup()->ExitProgram();
    EXPECT_EQ(readBytesFile(folderBytes + "/settings.dat"), "N\r\nY\r\n22\r\n");
    EXPECT_EQ(entryNames(folderBytes), (std::vector<std::string>{"quiz.qqq", "settings.dat"}));
}

// A command-line paper whose name the mask leaves out is listed alone and selected, whatever
// its name holds: none of its characters works as a mask character.
TEST_F(PaperNames, CommandLinePaperOutsideTheMaskIsListedAloneWhateverItsName) {
    const struct {
        const char* name;
        std::vector<const char*> others;  // what a mask made of the name would let in
    } cases[] = {
        {"we;ird.txt", {"we", "ird.txt"}},
        {"p*.txt", {"paper.txt", "plan.txt"}},
        {"q?.txt", {"qa.txt", "qb.txt"}},
        {"[ab].txt", {"a.txt", "b.txt"}},
        {"x[!a]", {"xb", "x["}},
        {"*", {"anything.qqq"}},
        {"caf\xe9;*.txt", {"caf\xe9", "caf\xe8.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuizState = QuizStateRecord{};
        MessageBox::clearRecorded();
        const std::string sub = bytesOf(binPath()) + "/sub";
        QDir(binPath() + u"/sub"_s).removeRecursively();
        makeBytesFolder(sub);
        writeBytesFile(sub + "/" + c.name, PaperText("Named alone", 3, {}));
        for (const char* other : c.others) {
            writeBytesFile(sub + "/" + other, PaperText("Other", 1, {}));
        }
        // The path as a user types it, relative to the current folder.
        start({PathName::fromBytes(std::string("sub/") + c.name)});
        EXPECT_TRUE(MessageBox::recorded().empty())
            << (MessageBox::recorded().empty() ? "" : MessageBox::recorded()[0].text.toStdString());
        ASSERT_EQ(setup()->FileList->count(), 1);
        EXPECT_EQ(PathName::toBytes(setup()->FileList->itemName(0)), c.name);
        EXPECT_EQ(PathName::toBytes(setup()->FileList->FileName()), sub + "/" + c.name);
        EXPECT_EQ(setup()->TopicName->text(), u"Named alone"_s);
        EXPECT_EQ(QuizState.QuestionCount, 3);
        stop();
        QDir::setCurrent(binPath());
    }
}

}  // namespace
