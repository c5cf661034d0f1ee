// The file dialogs in each language: title, labels, buttons and their tips, the places, the
// file type offered and the boxes the dialog shows, none left in English where a translation
// exists and each no wider than its room. Under "C" and English every text as written.
#include "DialogWait.h"
#include "LanguageWalk.h"
#include "TestFolder.h"
#include "app/MessageBox.h"
#include "dialogs/OpenSaveDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

class FileDialogTranslated : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        useLanguage(GetParam(), "platform");
        folder.write(u"exists.qqq"_s, "[Main]\r\n");
        MessageBox::startRecording();
    }
    void TearDown() override {
        MessageBox::stopRecording();
        leaveLanguage();
    }
    QString expected(const char* source) const {
        return expectedText(GetParam(), "OpenSaveDialog", source);
    }
    std::unique_ptr<OpenSaveDialog> shown(FileDialog::Kind kind) {
        auto dialog = std::make_unique<OpenSaveDialog>(nullptr, kind, FileDialog::kFilter,
                                                       FileDialog::kDefaultSuffix, folder.path());
        dialog->show();
        EXPECT_TRUE(waitUntilListed(dialog.get()));
        return dialog;
    }
    TestFolder folder;
};

TEST_P(FileDialogTranslated, EveryTextIsInTheLanguageAndFitsItsRoom) {
    for (const FileDialog::Kind kind : {FileDialog::Kind::Open, FileDialog::Kind::Save}) {
        const bool save = kind == FileDialog::Kind::Save;
        SCOPED_TRACE(save ? "Save" : "Open");
        const auto dialog = shown(kind);
        EXPECT_EQ(dialog->windowTitle(), expected(save ? "Save As" : "Open"));
        QStringList labels;
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty()) {
                labels << label->text();
                expectFits(label->fontMetrics(), label->text().remove(u'&'), label->width());
            }
        }
        for (const char* source : {"Look &in:", "File &name:", "Files of &type:"}) {
            EXPECT_TRUE(labels.contains(expected(source))) << source;
        }
        const struct {
            const char* name;
            const char* tip;
        } tools[] = {{"backButton", "Back"},
                     {"toParentButton", "Parent Directory"},
                     {"newFolderButton", "Create New Folder"}};
        for (const auto& t : tools) {
            auto* button = dialog->findChild<QToolButton*>(QLatin1StringView(t.name));
            ASSERT_NE(button, nullptr) << t.name;
            EXPECT_EQ(button->toolTip(), expected(t.tip));
        }
        auto* places = dialog->findChild<QListWidget*>(u"sidebar"_s);
        ASSERT_NE(places, nullptr);
        ASSERT_GE(places->count(), 2);
        for (int row = 0; row < 2; ++row) {
            const QString text = places->item(row)->text();
            EXPECT_EQ(text, expected(row == 0 ? "Home" : "Computer"));
            expectFits(places->fontMetrics(), text,
                       places->viewport()->width() - places->iconSize().width() - 8);
        }
        auto* type = dialog->findChild<QComboBox*>(u"fileTypeCombo"_s);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->currentText(),
                  expectedText(GetParam(), "FileDialog", "Question Files (*.qqq)"));
        expectFits(type->fontMetrics(), type->currentText(), type->width() - 24);
        // The buttons are Qt's own, in its translation.
        auto* box = dialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
        ASSERT_NE(box, nullptr);
        for (QPushButton* button : box->findChildren<QPushButton*>()) {
            const QString text = button->text().remove(u'&');
            EXPECT_EQ(QStringList({u"Open"_s, u"Save"_s, u"Cancel"_s}).contains(text),
                      isEnglish(GetParam()))
                << text.toStdString();
            expectFits(button->fontMetrics(), text, button->width() - 8);
        }
        dialog->reject();
    }
}

// A name that is not there, typed into Open, and a folder that is not there: said in the
// language, with the name.
TEST_P(FileDialogTranslated, NamesNotFoundAreSaidInTheLanguage) {
    const auto dialog = shown(FileDialog::Kind::Open);
    typeAndEnter(dialog.get(), u"gone.qqq"_s);
    typeAndEnter(dialog.get(), u"nowhere/"_s);
    ASSERT_EQ(MessageBox::recorded().size(), 2u);
    EXPECT_EQ(MessageBox::recorded()[0].text,
              expected("%1\nFile not found.\nPlease verify the correct file name was given.")
                  .arg(u"gone.qqq"_s));
    EXPECT_EQ(MessageBox::recorded()[1].text,
              expected("%1\nFolder not found.\nPlease verify the correct folder name was given.")
                  .arg(folder.file(u"nowhere"_s)));
    EXPECT_EQ(MessageBox::recorded()[0].caption, expected("Open"));
    dialog->reject();
}

INSTANTIATE_TEST_SUITE_P(Languages, FileDialogTranslated, ::testing::ValuesIn(kWalkedLanguages),
                         walkedLanguageName);

}  // namespace
