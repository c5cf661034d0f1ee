#include "dialogs/FileDialog.h"

#include "app/MessageBox.h"
#include "ByteNames.h"
#include "DialogWait.h"
#include "TestFolder.h"
#include "app/PathName.h"
#include "dialogs/OpenSaveDialog.h"
#include "dialogs/TypedPath.h"

#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The folder the dialog opens in when it is shown again, cancelled there.
QString folderShownNext(FileDialog& fileDialog) {
    QString shown;
    whenDialogShows([&](OpenSaveDialog* dialog) {
        shown = dialog->folder();
        dialog->reject();
    });
    EXPECT_FALSE(fileDialog.Execute());
    return shown;
}

TEST(FileDialog, QueuedAnswersAreGivenWithoutShowingADialog) {
    FileDialog dialog(FileDialog::Kind::Open, nullptr);
    FileDialog::setNextFileName("/tmp/a.qqq");
    FileDialog::setNextCancel();
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/tmp/a.qqq");
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/tmp/a.qqq");
}

// What a dialog offers, as the teacher sees it.
struct Offered {
    QString objectName;
    FileDialog::Kind kind;
    QString filter;
    QString typeShown;
    QString suffix;
    QString acceptText;
    bool sizeGrip;
    bool qtsDialog;
};

Offered offeredBy(OpenSaveDialog* dialog) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    const bool save = dialog->kind() == FileDialog::Kind::Save;
    return {dialog->objectName(),
            dialog->kind(),
            dialog->filter(),
            dialog->findChild<QComboBox*>("fileTypeCombo")->currentText(),
            dialog->defaultSuffix(),
            buttons->button(save ? QDialogButtonBox::Save : QDialogButtonBox::Open)->text(),
            dialog->isSizeGripEnabled(),
            qobject_cast<QFileDialog*>(dialog) != nullptr};
}

TEST(FileDialog, SaveDialogHasTheFilterSuffixAndOptions) {
    TestFolder folder;
    FileDialog saveTo(FileDialog::Kind::Save, nullptr);
    Offered offered{};
    whenDialogShows([&](OpenSaveDialog* dialog) {
        offered = offeredBy(dialog);
        dialog->setFolder(folder.path());
        typeAndEnter(dialog, "paper");
    });
    ASSERT_TRUE(saveTo.Execute());
    EXPECT_EQ(offered.objectName, "SaveTo");
    EXPECT_EQ(offered.kind, FileDialog::Kind::Save);
    EXPECT_EQ(offered.filter, "Question Files (*.qqq)");
    EXPECT_EQ(offered.typeShown, "Question Files (*.qqq)");
    EXPECT_EQ(offered.suffix, "qqq");
    EXPECT_EQ(offered.acceptText, "Save");
    EXPECT_TRUE(offered.sizeGrip);
    EXPECT_FALSE(offered.qtsDialog);
    EXPECT_EQ(saveTo.FileName(), folder.file("paper.qqq"));
}

TEST(FileDialog, SaveDialogRefusesAFolderThatDoesNotExist) {
    TestFolder folder;
    MessageBox::startRecording();
    FileDialog saveTo(FileDialog::Kind::Save, nullptr);
    bool stayedOpen = false;
    whenDialogShows([&](OpenSaveDialog* dialog) {
        typeAndEnter(dialog, folder.file("missing/paper.qqq"));
        stayedOpen = dialog->isVisible();
        dialog->reject();
    });
    EXPECT_FALSE(saveTo.Execute());
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text,
              folder.file("missing") +
                  "\nFolder not found.\nPlease verify the correct folder name was given.");
    EXPECT_EQ(MessageBox::recorded()[0].icon, MessageBox::Icon::Warning);
    MessageBox::stopRecording();
}

TEST(FileDialog, OpenDialogWantsAnExistingFileAndRemembersItsFolder) {
    TestFolder folder;
    folder.write("exists.qqq", "[Main]\r\n");
    FileDialog openFile(FileDialog::Kind::Open, nullptr);
    Offered offered{};
    whenDialogShows([&](OpenSaveDialog* dialog) {
        offered = offeredBy(dialog);
        typeAndEnter(dialog, folder.file("exists.qqq"));
    });
    ASSERT_TRUE(openFile.Execute());
    EXPECT_EQ(offered.objectName, "OpenFile");
    EXPECT_EQ(offered.kind, FileDialog::Kind::Open);
    EXPECT_EQ(offered.filter, "Question Files (*.qqq)");
    EXPECT_EQ(offered.typeShown, "Question Files (*.qqq)");
    EXPECT_EQ(offered.acceptText, "Open");
    EXPECT_TRUE(offered.sizeGrip);
    EXPECT_FALSE(offered.qtsDialog);
    EXPECT_EQ(openFile.FileName(), folder.file("exists.qqq"));
    EXPECT_EQ(folderShownNext(openFile), folder.path());
    EXPECT_EQ(openFile.FileName(), folder.file("exists.qqq"));
}

// The folder of the file chosen last, gone since: the dialog opens in its nearest parent that
// is still there, each time.
TEST(FileDialog, OpensAgainInTheNearestFolderStillThere) {
    TestFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.file("term/week")));
    FileDialog saveTo(FileDialog::Kind::Save, nullptr);
    whenDialogShows(
        [&](OpenSaveDialog* dialog) { typeAndEnter(dialog, folder.file("term/week/p")); });
    ASSERT_TRUE(saveTo.Execute());
    ASSERT_TRUE(QDir(folder.file("term")).removeRecursively());
    EXPECT_EQ(folderShownNext(saveTo), folder.path());
    EXPECT_EQ(folderShownNext(saveTo), folder.path());
}

// A name shown with U+FFFD, typed or pasted back, stands for the entry it shows: every byte as
// the folder holds it.
TEST(FileDialog, RealPathOfMapsNamesAsTheyShowToTheEntries) {
    TestFolder folder;
    const std::string base = QFile::encodeName(folder.path()).toStdString();
    makeBytesFolder(base + "/d\xe9j\xe0");
    writeBytesFile(base + "/d\xe9j\xe0/x\xff.qqq", "");
    writeBytesFile(base + "/caf\xe9.qqq", "");
    writeBytesFile(base + "/caf\xe8.qqq", "");
    const QString r(QChar(0xFFFD));
    const struct {
        const char* what;
        QString shown;
        std::string real;
    } cases[] = {
        {"a name that holds every byte", folder.path() + "/plain.qqq", base + "/plain.qqq"},
        {"names that show alike: the first by its bytes", folder.path() + "/caf" + r + ".qqq",
         base + "/caf\xe8.qqq"},
        {"a folder and a file", folder.path() + "/d" + r + "j" + r + "/x" + r + ".qqq",
         base + "/d\xe9j\xe0/x\xff.qqq"},
        {"a new file in such a folder", folder.path() + "/d" + r + "j" + r + "/new.qqq",
         base + "/d\xe9j\xe0/new.qqq"},
        {"a name that matches nothing stays", folder.path() + "/n" + r + ".qqq",
         base + "/n\xef\xbf\xbd.qqq"},
        {"dots and doubled separators",
         folder.path() + "//./d" + r + "j" + r + "/../caf" + r + ".qqq", base + "/caf\xe8.qqq"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PathName::toBytes(RealPathOf(c.shown)), c.real);
        EXPECT_EQ(PathName::toBytes(TypedPath::resolve("/elsewhere", c.shown)), c.real);
    }
}

class FileDialogNotUtf8 : public ::testing::Test {
protected:
    TestFolder folder;
    const std::string base = QFile::encodeName(folder.path()).toStdString();
    const std::string pupils = base + "/\xc9l\xe8ves";
    const QString r = QString(QChar(0xFFFD));
    const QString pupilsShown = r + "l" + r + "ves";

    void SetUp() override {
        makeBytesFolder(pupils);
        writeBytesFile(pupils + "/quiz.qqq", "[Main]\r\n");
        writeBytesFile(pupils + "/caf\xe9.qqq", "[Main]\r\n");
        // Shows as the one above; sorts before it.
        writeBytesFile(pupils + "/caf\xe8.qqq", "[Main]\r\n");
    }
};

// Typed as it shows, the path reaches the file; the dialog opens again in that very folder.
TEST_F(FileDialogNotUtf8, TypedPathGivesTheFileAndTheDialogOpensAgainInItsFolder) {
    FileDialog openFile(FileDialog::Kind::Open, nullptr);
    whenDialogShows([&](OpenSaveDialog* dialog) {
        typeAndEnter(dialog, folder.path() + "/" + pupilsShown + "/quiz.qqq");
    });
    ASSERT_TRUE(openFile.Execute());
    EXPECT_EQ(PathName::toBytes(openFile.FileName()), pupils + "/quiz.qqq");
    EXPECT_EQ(PathName::toBytes(folderShownNext(openFile)), pupils);
}

// Through the list: into the folder, its paper picked (of two that show alike, the one
// clicked), and back there next time.
TEST_F(FileDialogNotUtf8, ListBrowsesIntoTheFolderAndPicksThePaper) {
    FileDialog openFile(FileDialog::Kind::Open, nullptr);
    QStringList inside;
    QString caption;
    whenDialogShows([&](OpenSaveDialog* dialog) {
        dialog->setFolder(folder.path());
        doubleClickRow(dialog, pupilsShown);
        inside = shownNames(dialog);
        caption = dialog->findChild<QComboBox*>("lookInCombo")->currentText();
        clickRowAt(dialog, 1);
        QTest::keyClick(listOf(dialog), Qt::Key_Return);
    });
    ASSERT_TRUE(openFile.Execute());
    EXPECT_EQ(inside, QStringList({"caf" + r + ".qqq", "caf" + r + ".qqq", "quiz.qqq"}));
    EXPECT_EQ(caption, folder.path() + "/" + pupilsShown);
    EXPECT_EQ(PathName::toBytes(openFile.FileName()), pupils + "/caf\xe9.qqq");
    EXPECT_EQ(PathName::toBytes(folderShownNext(openFile)), pupils);
}

}  // namespace
