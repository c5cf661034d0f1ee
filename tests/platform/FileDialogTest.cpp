#include "dialogs/FileDialog.h"

#include "app/MessageBox.h"
#include "ByteNames.h"
#include "DialogWait.h"
#include "TestFolder.h"
#include "app/PathName.h"
#include "dialogs/PaperFileDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

void typeAndAccept(QFileDialog* dialog, const QString& name) {
    auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nameEdit, nullptr);
    nameEdit->setText(name);
    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
}

// The folder the dialog opens in when it is shown again, cancelled there.
QString folderShownNext(FileDialog& fileDialog) {
    QString shown;
    whenDialogShows([&](QFileDialog* dialog) {
        shown = dialog->directory().absolutePath();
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

TEST(FileDialog, SaveDialogHasTheFilterSuffixAndOptions) {
    TestFolder folder;
    FileDialog saveTo(FileDialog::Kind::Save, nullptr);
    QString filter;
    whenDialogShows([&](QFileDialog* dialog) {
        filter = dialog->nameFilters().join(';');
        EXPECT_EQ(dialog->objectName(), "SaveTo");
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->defaultSuffix(), "qqq");
        EXPECT_TRUE(dialog->isSizeGripEnabled());
        dialog->setDirectory(folder.path());
        typeAndAccept(dialog, folder.file("paper"));
    });
    ASSERT_TRUE(saveTo.Execute());
    EXPECT_EQ(filter, "Question Files (*.qqq)");
    EXPECT_EQ(saveTo.FileName(), folder.file("paper.qqq"));
}

TEST(FileDialog, SaveDialogRefusesAFolderThatDoesNotExist) {
    TestFolder folder;
    MessageBox::startRecording();
    FileDialog saveTo(FileDialog::Kind::Save, nullptr);
    bool stayedOpen = false;
    whenDialogShows([&](QFileDialog* dialog) {
        typeAndAccept(dialog, folder.file("missing/paper.qqq"));
        stayedOpen = dialog->isVisible();
        dialog->reject();
    });
    EXPECT_FALSE(saveTo.Execute());
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_TRUE(MessageBox::recorded()[0].text.startsWith(folder.file("missing") + "\n"));
    EXPECT_EQ(MessageBox::recorded()[0].icon, MessageBox::Icon::Warning);
    MessageBox::stopRecording();
}

TEST(FileDialog, OpenDialogWantsAnExistingFileAndRemembersItsFolder) {
    TestFolder folder;
    folder.write("exists.qqq", "[Main]\r\n");
    FileDialog openFile(FileDialog::Kind::Open, nullptr);
    whenDialogShows([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), "OpenFile");
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Question Files (*.qqq)"});
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        typeAndAccept(dialog, folder.file("exists.qqq"));
    });
    ASSERT_TRUE(openFile.Execute());
    EXPECT_EQ(openFile.FileName(), folder.file("exists.qqq"));
    EXPECT_EQ(folderShownNext(openFile), folder.path());
    EXPECT_EQ(openFile.FileName(), folder.file("exists.qqq"));
}

// Qt shows a name that is not UTF-8 with U+FFFD and gives it back so; the dialog's answer is
// the entry it stands for, every byte as the folder holds it.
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
    }
}

TEST(FileDialog, OpenDialogInAFolderNotUtf8GivesTheFileAndOpensAgainFromAParentQtReaches) {
    TestFolder folder;
    const std::string base = QFile::encodeName(folder.path()).toStdString();
    makeBytesFolder(base + "/\xc9l\xe8ves");
    writeBytesFile(base + "/\xc9l\xe8ves/quiz.qqq", "[Main]\r\n");
    const QString r(QChar(0xFFFD));
    FileDialog openFile(FileDialog::Kind::Open, nullptr);
    whenDialogShows([&](QFileDialog* dialog) {
        typeAndAccept(dialog, folder.path() + "/" + r + "l" + r + "ves/quiz.qqq");
    });
    ASSERT_TRUE(openFile.Execute());
    EXPECT_EQ(PathName::toBytes(openFile.FileName()), base + "/\xc9l\xe8ves/quiz.qqq");
    EXPECT_EQ(folderShownNext(openFile), folder.path());
}

}  // namespace
