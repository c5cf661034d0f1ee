// What the open dialog lists in a folder: folders first, then the papers, each part sorted as
// the setup window's lists sort, links as what they lead to, hidden and other files left out;
// the same again when the dialog moves away and back and when it opens again.
#include "dialogs/FileDialog.h"

#include "DialogWait.h"
#include "TestFolder.h"
#include "dialogs/OpenSaveDialog.h"
#include "dialogs/StyleIcons.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QListView>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// One row as the teacher sees it: name and the icon drawn (folder or file).
struct Row {
    QString name;
    bool folderIcon;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.name.toStdString() << (row.folderIcon ? " [folder icon]" : " [file icon]");
}

std::vector<Row> shownRows(OpenSaveDialog* dialog) {
    const QAbstractItemModel* model = listOf(dialog)->model();
    const qint64 folderIcon = StyleIcons::folder().cacheKey();
    std::vector<Row> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex name = model->index(row, 0);
        rows.push_back({name.data().toString(),
                        name.data(Qt::DecorationRole).value<QIcon>().cacheKey() == folderIcon});
    }
    return rows;
}

void link(const QString& target, const QString& path) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()),
              0);
}

class FileDialogListing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(papers + u"/sub"_s));
        for (const char* name : {"paper10.qqq", "paper9.qqq", "Capitals.qqq", "ALPS.QQQ",
                                 "notes.txt", ".hidden.qqq", "README", "sub/inner.qqq"}) {
            write(QLatin1StringView(name));
        }
        for (const char* name : {"Archive", ".cache"}) {
            QDir(papers).mkdir(QLatin1StringView(name));
        }
        link(at(u"Capitals.qqq"_s), at(u"linked.qqq"_s));
        link(at(u"Archive"_s), at(u"shortcut"_s));
        link(at(u"gone.qqq"_s), at(u"broken.qqq"_s));
    }

    QString at(const QString& name) const { return papers + u"/"_s + name; }
    void write(const QString& name) const { folder.write(u"papers/"_s + name, "[Main]\r\n"); }

    TestFolder folder;
    const QString papers = folder.file(u"papers"_s);
    // Letter case does not count, then the names' code units: "paper10" before "paper9", as
    // the setup window lists them.
    const std::vector<Row> top = {
        {u"Archive"_s, true},      {u"shortcut"_s, true},      {u"sub"_s, true},
        {u"ALPS.QQQ"_s, false},    {u"Capitals.qqq"_s, false}, {u"linked.qqq"_s, false},
        {u"paper10.qqq"_s, false}, {u"paper9.qqq"_s, false},
    };
    const std::vector<Row> sub = {{u"inner.qqq"_s, false}};
};

TEST_F(FileDialogListing, FolderListsTheSameAfterMovingAwayAndBackAndWhenOpenedAgain) {
    FileDialog openFile(FileDialog::Kind::Open, nullptr);
    whenDialogShows([&](OpenSaveDialog* dialog) {
        typeAndEnter(dialog, papers);
        EXPECT_EQ(shownRows(dialog), top);
        typeAndEnter(dialog, at(u"sub"_s));
        EXPECT_EQ(shownRows(dialog), sub);
        typeAndEnter(dialog, papers);
        EXPECT_EQ(shownRows(dialog), top);
        typeAndEnter(dialog, at(u"sub"_s));
        EXPECT_EQ(shownRows(dialog), sub);
        typeAndEnter(dialog, at(u"linked.qqq"_s));
    });
    ASSERT_TRUE(openFile.Execute());
    // A link to a paper is chosen as the link, so saving through it keeps the link.
    EXPECT_EQ(openFile.FileName(), at(u"linked.qqq"_s));
    whenDialogShows([&](OpenSaveDialog* dialog) {
        EXPECT_EQ(dialog->folder(), papers);
        EXPECT_EQ(shownRows(dialog), top);
        typeAndEnter(dialog, u"paper9.qqq"_s);
    });
    ASSERT_TRUE(openFile.Execute());
    EXPECT_EQ(openFile.FileName(), at(u"paper9.qqq"_s));
}

// The Aiken dialogs list their own files, and letter case does not count there either.
TEST_F(FileDialogListing, AnotherFilterListsItsOwnFiles) {
    write(u"MORE.TXT"_s);
    OpenSaveDialog dialog(nullptr, FileDialog::Kind::Open, u"Aiken Files (*.txt)"_s, u"txt"_s);
    dialog.setFolder(papers);
    const std::vector<Row> expected = {{u"Archive"_s, true},
                                       {u"shortcut"_s, true},
                                       {u"sub"_s, true},
                                       {u"MORE.TXT"_s, false},
                                       {u"notes.txt"_s, false}};
    EXPECT_EQ(shownRows(&dialog), expected);
}

// Every row is as high as the others and as wide as the list, so names as long as the list
// is wide show whole, at any font size; the rows follow a change of font.
TEST_F(FileDialogListing, RowsAreAsWideAsTheListAndFollowTheFont) {
    const QString longName = u"A paper with a much longer name than the others.qqq"_s;
    write(longName);
    OpenSaveDialog dialog(nullptr, FileDialog::Kind::Open, FileDialog::kFilter,
                          FileDialog::kDefaultSuffix);
    dialog.resize(900, 500);
    dialog.setFolder(papers);
    dialog.show();
    QListView* view = listOf(&dialog);
    for (const int pointSize : {0, 18, 0}) {
        SCOPED_TRACE(pointSize);
        QFont font;
        if (pointSize > 0) {
            font.setPointSize(pointSize);
        }
        view->setFont(font);
        view->doItemsLayout();
        const int rows = view->model()->rowCount();
        ASSERT_EQ(rows, static_cast<int>(top.size()) + 1);
        const QRect first = view->visualRect(view->model()->index(0, 0));
        EXPECT_GE(first.height(), QFontMetrics(font).height());
        EXPECT_GE(first.width(), QFontMetrics(font).horizontalAdvance(longName));
        for (int row = 1; row < rows; ++row) {
            const QRect rect = view->visualRect(view->model()->index(row, 0));
            EXPECT_EQ(rect.size(), first.size()) << row;
            EXPECT_EQ(rect.top(), first.top() + row * first.height()) << row;
        }
    }
}

TEST_F(FileDialogListing, FolderAndFileIconsAreTheStylesAndTwoApart) {
    EXPECT_NE(StyleIcons::folder().cacheKey(), StyleIcons::file().cacheKey());
    EXPECT_FALSE(StyleIcons::folder().isNull());
    EXPECT_FALSE(StyleIcons::file().isNull());
}

// A folder of 20,000 papers in letter cases of both kinds, with 200 subfolders and 200 other
// files, lists every folder and paper, each once, in its place.
TEST(FileDialogLargeFolder, ListsEveryPaperInItsPlace) {
    TestFolder folder;
    const std::string base = QFile::encodeName(folder.path()).toStdString();
    QStringList folders;
    QStringList files;
    for (int k = 0; k < 20000; ++k) {
        const QString name =
            QString(k % 2 ? u"paper%1.QQQ"_s : u"Paper%1.qqq"_s).arg(k * 7919 % 20000);
        files.push_back(name);
        const int fd = ::open((base + "/" + name.toStdString()).c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    for (int k = 0; k < 200; ++k) {
        folders.push_back(QString(k % 2 ? u"folder%1"_s : u"Folder%1"_s).arg(k));
        ASSERT_TRUE(QDir(folder.path()).mkdir(folders.back()));
        folder.write(u"notes%1.txt"_s.arg(k), "");
    }
    // Letter case not counting, then the name itself.
    const auto byName = [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    // Opened on the folder (read on the dialog's thread), and moved into it (read at once).
    for (const bool openedOnIt : {true, false}) {
        SCOPED_TRACE(openedOnIt ? "opened on the folder" : "moved into the folder");
        OpenSaveDialog dialog(nullptr, FileDialog::Kind::Open, FileDialog::kFilter,
                              FileDialog::kDefaultSuffix, openedOnIt ? folder.path() : QString());
        if (!openedOnIt) {
            dialog.setFolder(folder.path());
        }
        dialog.show();
        ASSERT_TRUE(waitUntilListed(&dialog));
        EXPECT_EQ(shownNames(&dialog), folders + files);
        const std::vector<Row> rows = shownRows(&dialog);
        ASSERT_EQ(rows.size(), 20200U);
        EXPECT_TRUE(rows[199].folderIcon);
        EXPECT_FALSE(rows[200].folderIcon);
        // The last row is reached and drawn where the rows end.
        QListView* view = listOf(&dialog);
        const QModelIndex last = view->model()->index(20199, 0);
        view->scrollTo(last);
        EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(last)));
    }
}

}  // namespace
