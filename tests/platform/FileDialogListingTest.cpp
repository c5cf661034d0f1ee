// What the open dialog lists in a folder, with the icon provider and list view it is made
// with: folders first, papers in natural order, links as what they lead to, hidden and other
// files left out; the same again when the dialog moves away and back and when it opens again.
#include "dialogs/FileDialog.h"

#include "DialogWait.h"
#include "TestFolder.h"
#include "dialogs/PaperFileDialog.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QStyledItemDelegate>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// One row as the teacher sees it: name, the icon drawn (folder or file) and the type shown in
// the detail view.
struct Row {
    QString name;
    bool folderIcon;
    QString type;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.name.toStdString() << (row.folderIcon ? " [folder icon] " : " [file icon] ")
               << row.type.toStdString();
}

std::vector<Row> shownRows(QFileDialog* dialog) {
    auto* view = dialog->findChild<QListView*>("listView");
    const QAbstractItemModel* model = view->model();
    const QModelIndex root = view->rootIndex();
    const qint64 folderIcon =
        dialog->iconProvider()->icon(QAbstractFileIconProvider::Folder).cacheKey();
    std::vector<Row> rows;
    for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex name = model->index(row, 0, root);
        rows.push_back({name.data().toString(),
                        name.data(Qt::DecorationRole).value<QIcon>().cacheKey() == folderIcon,
                        model->index(row, 2, root).data().toString()});
    }
    return rows;
}

// Qt reads the folder on a thread and sorts it after; this waits until the list is as
// expected or ten seconds have gone, so a wrong list fails instead of hanging.
std::vector<Row> rowsOnceListed(QFileDialog* dialog, const std::vector<Row>& expected) {
    QElapsedTimer limit;
    limit.start();
    std::vector<Row> rows = shownRows(dialog);
    while (rows != expected && limit.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        rows = shownRows(dialog);
    }
    return rows;
}

void moveTo(QFileDialog* dialog, const QString& path) {
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
}

void link(const QString& target, const QString& path) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()),
              0);
}

class FileDialogListing : public ::testing::Test {
protected:
    // Names sort as in a teacher's locale, numbers by their value (the C locale compares them
    // character by character).
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ASSERT_TRUE(QDir().mkpath(papers + "/sub"));
        for (const char* name : {"paper10.qqq", "paper9.qqq", "Capitals.qqq", "ALPS.QQQ",
                                 "notes.txt", ".hidden.qqq", "README", "sub/inner.qqq"}) {
            write(name);
        }
        for (const char* name : {"Archive", ".cache"}) {
            QDir(papers).mkdir(name);
        }
        link(at("Capitals.qqq"), at("linked.qqq"));
        link(at("Archive"), at("shortcut"));
        link(at("gone.qqq"), at("broken.qqq"));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QString at(const QString& name) const { return papers + "/" + name; }
    void write(const QString& name) const { folder.write("papers/" + name, "[Main]\r\n"); }

    TestFolder folder;  // also holds the dialog's settings, beside the papers
    const QString papers = folder.file("papers");
    const std::vector<Row> top = {
        {"Archive", true, "Folder"},
        {"shortcut", true, "Folder"},
        {"sub", true, "Folder"},
        {"ALPS.QQQ", false, "QQQ File"},
        {"Capitals.qqq", false, "QQQ File"},
        {"linked.qqq", false, "QQQ File"},
        {"paper9.qqq", false, "QQQ File"},
        {"paper10.qqq", false, "QQQ File"},
    };
    const std::vector<Row> sub = {{"inner.qqq", false, "QQQ File"}};
};

TEST_F(FileDialogListing, FolderListsTheSameAfterMovingAwayAndBackAndWhenOpenedAgain) {
    FileDialog openFile(FileDialog::Kind::Open, nullptr);
    whenDialogShows([&](QFileDialog* dialog) {
        moveTo(dialog, papers);
        EXPECT_EQ(rowsOnceListed(dialog, top), top);
        moveTo(dialog, at("sub"));
        EXPECT_EQ(rowsOnceListed(dialog, sub), sub);
        moveTo(dialog, papers);
        EXPECT_EQ(rowsOnceListed(dialog, top), top);
        moveTo(dialog, at("sub"));
        EXPECT_EQ(rowsOnceListed(dialog, sub), sub);
        moveTo(dialog, at("linked.qqq"));
    });
    ASSERT_TRUE(openFile.Execute());
    // A link to a paper is chosen as the link, so saving through it keeps the link.
    EXPECT_EQ(openFile.FileName(), at("linked.qqq"));
    whenDialogShows([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->directory().absolutePath(), papers);
        EXPECT_EQ(rowsOnceListed(dialog, top), top);
        moveTo(dialog, "paper9.qqq");
    });
    ASSERT_TRUE(openFile.Execute());
    EXPECT_EQ(openFile.FileName(), at("paper9.qqq"));
}

std::vector<QRect> layoutWith(QListView* view, QAbstractItemDelegate* delegate) {
    view->setItemDelegate(delegate);
    view->doItemsLayout();
    std::vector<QRect> rects;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
        rects.push_back(view->visualRect(view->model()->index(row, 0, view->rootIndex())));
    }
    return rects;
}

// The list view remembers each name's size; it lays the names out as Qt's own delegate would,
// in another folder and back, and with another font.
TEST_F(FileDialogListing, ListViewLaysOutNamesAsQtsDelegateDoes) {
    const QString longName = "A paper with a much longer name than the others.qqq";
    write(longName);
    PaperFileDialog dialog(nullptr, FileDialog::Kind::Open, FileDialog::kFilter,
                           FileDialog::kDefaultSuffix);
    dialog.setViewMode(QFileDialog::List);
    dialog.show();
    auto* view = dialog.findChild<QListView*>("listView");
    QAbstractItemDelegate* remembering = view->itemDelegate();
    QStyledItemDelegate qts;
    std::vector<Row> expected = top;
    expected.insert(expected.begin() + 3, {longName, false, "QQQ File"});
    for (const int pointSize : {0, 18, 0}) {
        SCOPED_TRACE(pointSize);
        if (pointSize > 0) {
            QFont font = view->font();
            font.setPointSize(pointSize);
            view->setFont(font);
        } else {
            view->setFont(QFont());
        }
        moveTo(&dialog, papers);
        ASSERT_EQ(rowsOnceListed(&dialog, expected), expected);
        const std::vector<QRect> measured = layoutWith(view, &qts);
        EXPECT_EQ(layoutWith(view, remembering), measured);
        // No name is cut.
        EXPECT_GE(measured[3].width(), QFontMetrics(view->font()).horizontalAdvance(longName));
        moveTo(&dialog, at("sub"));
        ASSERT_EQ(rowsOnceListed(&dialog, sub), sub);
        EXPECT_EQ(layoutWith(view, remembering), layoutWith(view, &qts));
    }
    view->setItemDelegate(remembering);
}

TEST_F(FileDialogListing, IconsAndTypesFollowWhatEachEntryIs) {
    const SharedFileIcons icons("qqq");
    const qint64 file = icons.icon(QAbstractFileIconProvider::File).cacheKey();
    const qint64 dir = icons.icon(QAbstractFileIconProvider::Folder).cacheKey();
    const qint64 drive = icons.icon(QAbstractFileIconProvider::Drive).cacheKey();
    EXPECT_NE(file, dir);
    EXPECT_NE(dir, drive);
    const struct {
        QString path;
        qint64 icon;
        QString type;
    } cases[] = {
        {at("Capitals.qqq"), file, "QQQ File"},
        {at("ALPS.QQQ"), file, "QQQ File"},
        {at("linked.qqq"), file, "QQQ File"},
        {at("broken.qqq"), file, "QQQ File"},
        {at("notes.txt"), file, "TXT File"},
        {at("README"), file, "File"},
        {at("sub"), dir, "Folder"},
        {at("shortcut"), dir, "Folder"},
        {"/", drive, "Folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QFileInfo info(c.path);
        EXPECT_EQ(icons.icon(info).cacheKey(), c.icon);
        EXPECT_EQ(icons.type(info), c.type);
    }
    // Another dialog's provider, for Aiken files, names its own suffix the same way.
    EXPECT_EQ(SharedFileIcons("txt").type(QFileInfo(at("notes.txt"))), "TXT File");
    EXPECT_EQ(SharedFileIcons("txt").type(QFileInfo(at("ALPS.QQQ"))), "QQQ File");
}

}  // namespace
