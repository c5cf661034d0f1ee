#include "help/viewer/HelpWindow.h"

#include "help/viewer/HelpPageView.h"
#include "help/reader/HelpReader.h"
#include "app/PathName.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <dlfcn.h>
#include <sys/stat.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int LocalRole = Qt::UserRole;

// The reader program lies beside this library.
QString readerPath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&readerPath), &info) == 0 || info.dli_fname == nullptr) {
        return QLatin1StringView(HelpReaderFileName);
    }
    const QString library = PathName::fromBytes(info.dli_fname);
    return library.left(library.lastIndexOf(u'/') + 1) + QLatin1StringView(HelpReaderFileName);
}

QString failureText(ChmFile::Failure failure) {
    switch (failure) {
        case ChmFile::Failure::Missing:
            return QCoreApplication::translate("HelpWindow", "The file does not exist.");
        case ChmFile::Failure::Folder:
            return QCoreApplication::translate("HelpWindow", "This is a folder, not a help file.");
        case ChmFile::Failure::Empty:
            return QCoreApplication::translate("HelpWindow", "The file is empty.");
        case ChmFile::Failure::Damaged:
            return QCoreApplication::translate("HelpWindow",
                                               "The file is damaged: its contents cannot be read.");
        case ChmFile::Failure::NoReader:
            return QCoreApplication::translate(
                       "HelpWindow",
                       "The help reader \"%1\" is missing, so no help file can be read.")
                .arg(PathName::display(readerPath()));
        case ChmFile::Failure::NotHelp:
        case ChmFile::Failure::None:
            break;
    }
    return QCoreApplication::translate("HelpWindow",
                                       "The file is not a compiled help file (.chm).");
}

// A screen reader names a control by its label; these show none of their own.
void nameControls(QTabWidget* tabs, QTreeWidget* contents, QLineEdit* find, QListWidget* index,
                  QTextBrowser* page) {
    tabs->setAccessibleName(QCoreApplication::translate("HelpWindow", "Contents and Index"));
    contents->setAccessibleName(QCoreApplication::translate("HelpWindow", "Contents"));
    find->setAccessibleName(find->placeholderText());
    index->setAccessibleName(QCoreApplication::translate("HelpWindow", "Index"));
    page->setAccessibleName(QCoreApplication::translate("HelpWindow", "Page"));
}

}  // namespace

HelpWindow::HelpWindow(const QString& path)
    : QWidget(nullptr), m_path(path), m_stamp(stampOf(path)) {
    setObjectName("HelpWindow");
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Vezu Help"));
    resize(780, 540);
    // Centred, as the window owns no place beside a program window of its own.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    buildWindow();
    m_tabs->setEnabled(false);
    setProperty("loading", true);
    m_pageView->showMessage(QCoreApplication::translate("HelpWindow", "Loading…"),
                            QCoreApplication::translate("HelpWindow", "Reading \"%1\".")
                                .arg(PathName::display(m_path)));
    StartHelpReading(path, readerPath(), this,
                     [this](std::unique_ptr<ChmFile> file, ChmFile::Failure failure) {
                         fileRead(std::move(file), failure);
                     });
}

HelpWindow::~HelpWindow() {
    StopHelpReading(this);
}

HelpWindow::Stamp HelpWindow::stampOf(const QString& path) {
    struct stat info {};
    if (stat(PathName::toBytes(path).c_str(), &info) != 0) {
        return {};
    }
    return {true, info.st_dev, info.st_ino, info.st_size,
            static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

bool HelpWindow::worthKeeping() const {
    if (m_loading || opened()) {
        return true;
    }
    // Nothing was read when the file or the reader was missing: look again each time.
    return m_failure != ChmFile::Failure::NoReader && m_stamp.valid && m_stamp == stampOf(m_path);
}

void HelpWindow::fileRead(std::unique_ptr<ChmFile> file, ChmFile::Failure failure) {
    m_loading = false;
    setProperty("loading", false);
    m_file = std::move(file);
    m_failure = failure;
    m_pageView->setFile(m_file.get());
    m_pageView->clear();
    if (!m_file) {
        showFailure(failure);
        return;
    }
    m_tabs->setEnabled(true);
    const std::string& title = m_file->system().title;
    setWindowTitle(title.empty() ? PathName::display(m_path.mid(m_path.lastIndexOf(u'/') + 1))
                                 : HelpText(title));
    loadContents();
    loadIndex();
    const Request request = std::exchange(m_request, Request::None);
    if (request == Request::Index) {
        showIndex(m_requestKeyword);
    } else {
        showContents();
    }
}

void HelpWindow::buildWindow() {
    m_tabs = new QTabWidget;
    m_tabs->setObjectName("HelpTabs");
    m_tabs->addTab(contentsTab(), QCoreApplication::translate("HelpWindow", "Contents"));
    m_tabs->addTab(indexTab(), QCoreApplication::translate("HelpWindow", "Index"));
    connect(m_tabs, &QTabWidget::currentChanged, this, &HelpWindow::tabChosen);
    m_pageView = new HelpPageView(m_file.get(), nullptr);
    auto* splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_pageView);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({270, 510});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(navigationBar());
    layout->addWidget(splitter, 1);
    nameControls(m_tabs, m_contentsTree, m_indexFind, m_indexList, m_pageView);
}

QWidget* HelpWindow::navigationBar() {
    const auto button = [this](const QString& name, const QString& text,
                               QStyle::StandardPixmap icon) {
        auto* b = new QToolButton;
        b->setObjectName(name);
        b->setText(text);
        b->setAccessibleName(text);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        b->setEnabled(false);
        return b;
    };
    m_back = button(u"BackBtn"_s, QCoreApplication::translate("HelpWindow", "Back"),
                    QStyle::SP_ArrowBack);
    m_back->setToolTip(
        QCoreApplication::translate("HelpWindow", "Back to the page before (Alt+Left)"));
    m_forward = button(u"ForwardBtn"_s, QCoreApplication::translate("HelpWindow", "Forward"),
                       QStyle::SP_ArrowForward);
    m_forward->setToolTip(
        QCoreApplication::translate("HelpWindow", "Forward to the next page (Alt+Right)"));
    connect(m_back, &QToolButton::clicked, this, [this] { m_pageView->backward(); });
    connect(m_forward, &QToolButton::clicked, this, [this] { m_pageView->forward(); });
    connect(m_pageView, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_pageView, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_back);
    layout->addWidget(m_forward);
    layout->addStretch();
    return bar;
}

QWidget* HelpWindow::contentsTab() {
    m_contentsTree = new QTreeWidget;
    m_contentsTree->setObjectName("ContentsTree");
    m_contentsTree->setHeaderHidden(true);
    connect(m_contentsTree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { showLocal(item->data(0, LocalRole).toString()); });
    connect(m_contentsTree, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { showLocal(item->data(0, LocalRole).toString()); });
    return m_contentsTree;
}

QWidget* HelpWindow::indexTab() {
    auto* tab = new QWidget;
    tab->setObjectName("IndexTab");
    m_indexFind = new QLineEdit;
    m_indexFind->setObjectName("IndexFind");
    m_indexFind->setPlaceholderText(
        QCoreApplication::translate("HelpWindow", "Type the keyword to find"));
    m_indexStatus = new QLabel;
    m_indexStatus->setObjectName("IndexStatus");
    m_indexStatus->setTextFormat(Qt::PlainText);
    m_indexStatus->setWordWrap(true);
    m_indexStatus->hide();
    m_indexList = new QListWidget;
    m_indexList->setObjectName("IndexList");
    connect(m_indexFind, &QLineEdit::textEdited, this, &HelpWindow::findKeyword);
    connect(m_indexFind, &QLineEdit::returnPressed, this,
            [this] { showIndexItem(m_indexList->currentItem()); });
    connect(m_indexList, &QListWidget::itemClicked, this, &HelpWindow::showIndexItem);
    connect(m_indexList, &QListWidget::itemActivated, this, &HelpWindow::showIndexItem);
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_indexFind);
    layout->addWidget(m_indexStatus);
    layout->addWidget(m_indexList);
    return tab;
}

void HelpWindow::showFailure(ChmFile::Failure failure) {
    m_tabs->setEnabled(false);
    m_pageView->showMessage(
        QCoreApplication::translate("HelpWindow", "The help file cannot be opened"),
        u"\"%1\": %2"_s.arg(PathName::display(m_path), failureText(failure)));
}

bool HelpWindow::readSitemap(const std::string& name, std::vector<SitemapEntry>& entries) const {
    std::string bytes;
    if (!m_file->read('/' + name, bytes)) {
        return false;
    }
    entries = ParseSitemap(bytes);
    return true;
}

void HelpWindow::loadContents() {
    const std::string& name = m_file->system().contentsFile;
    std::vector<SitemapEntry> entries;
    if (name.empty()) {
        m_contentsProblem =
            QCoreApplication::translate("HelpWindow", "This help file has no table of contents.");
    } else if (!readSitemap(name, entries)) {
        m_contentsProblem = QCoreApplication::translate(
            "HelpWindow", "The table of contents cannot be read: the help file is damaged.");
    } else if (entries.empty()) {
        m_contentsProblem = QCoreApplication::translate(
            "HelpWindow", "The table of contents of this help file is empty.");
    }
    fillContents(entries, nullptr);
    if (!m_contentsProblem.isEmpty()) {
        auto* item = new QTreeWidgetItem(m_contentsTree, {m_contentsProblem});
        item->setFlags(Qt::NoItemFlags);
    }
    m_contentsTree->expandToDepth(0);
}

void HelpWindow::loadIndex() {
    const std::string& name = m_file->system().indexFile;
    std::vector<SitemapEntry> entries;
    if (name.empty()) {
        m_indexProblem = QCoreApplication::translate("HelpWindow", "This help file has no index.");
    } else if (!readSitemap(name, entries)) {
        m_indexProblem = QCoreApplication::translate(
            "HelpWindow", "The index cannot be read: the help file is damaged.");
    } else if (entries.empty()) {
        m_indexProblem =
            QCoreApplication::translate("HelpWindow", "The index of this help file is empty.");
    }
    fillIndex(entries, 0);
    if (!m_indexProblem.isEmpty()) {
        m_indexList->addItem(m_indexProblem);
        m_indexList->item(0)->setFlags(Qt::NoItemFlags);
        m_indexFind->setEnabled(false);
    }
}

void HelpWindow::fillContents(const std::vector<SitemapEntry>& entries, QTreeWidgetItem* parent) {
    for (const SitemapEntry& entry : entries) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_contentsTree);
        item->setText(0, HelpText(entry.name));
        item->setData(0, LocalRole, HelpText(entry.local));
        fillContents(entry.children, item);
    }
}

void HelpWindow::fillIndex(const std::vector<SitemapEntry>& entries, int depth) {
    for (const SitemapEntry& entry : entries) {
        auto* item = new QListWidgetItem(QString(depth * 4, u' ') + HelpText(entry.name));
        item->setData(LocalRole, HelpText(entry.local));
        m_indexList->addItem(item);
        fillIndex(entry.children, depth + 1);
    }
}

void HelpWindow::showContents() {
    m_tabs->setCurrentIndex(0);
    if (m_loading) {
        m_request = Request::Contents;
    }
    if (!opened()) {
        return;
    }
    if (!m_contentsProblem.isEmpty()) {
        m_pageView->showMessage(QCoreApplication::translate("HelpWindow", "No contents"),
                                m_contentsProblem);
        return;
    }
    if (m_pageView->source().isEmpty()) {
        showFirstPage();
    }
}

void HelpWindow::showIndex(const QString& keyword) {
    m_tabs->setCurrentIndex(1);
    if (m_loading) {
        m_request = Request::Index;
        m_requestKeyword = keyword;
    }
    if (!opened()) {
        return;
    }
    if (!m_indexProblem.isEmpty()) {
        m_pageView->showMessage(QCoreApplication::translate("HelpWindow", "No index"),
                                m_indexProblem);
        return;
    }
    m_indexFind->setFocus();
    if (!keyword.isEmpty()) {
        m_indexFind->setText(keyword);
        findKeyword(keyword);
    }
    if (m_pageView->source().isEmpty()) {
        showFirstPage();
    }
}

void HelpWindow::showFirstPage() {
    QString local = HelpText(m_file->system().defaultTopic);
    if (local.isEmpty() && m_contentsTree->topLevelItemCount() > 0) {
        local = m_contentsTree->topLevelItem(0)->data(0, LocalRole).toString();
    }
    if (local.isEmpty()) {
        m_pageView->showMessage(QCoreApplication::translate("HelpWindow", "No page to show"),
                                QCoreApplication::translate(
                                    "HelpWindow", "This help file names no page to show first."));
        return;
    }
    showLocal(local);
}

void HelpWindow::showLocal(const QString& local) {
    if (local.isEmpty()) {
        return;
    }
    m_pageView->setSource(HelpPageView::pageUrl(local), QTextDocument::HtmlResource);
}

void HelpWindow::findKeyword(const QString& text) {
    const QString wanted = text.trimmed();
    m_indexStatus->hide();
    for (int row = 0; row < m_indexList->count() && !wanted.isEmpty(); ++row) {
        QListWidgetItem* item = m_indexList->item(row);
        if (item->text().trimmed().startsWith(wanted, Qt::CaseInsensitive)) {
            m_indexList->setCurrentItem(item);
            m_indexList->scrollToItem(item, QAbstractItemView::PositionAtTop);
            return;
        }
    }
    // No keyword left chosen, so that Enter cannot show a page that does not match.
    m_indexList->setCurrentItem(nullptr);
    m_indexList->clearSelection();
    if (!wanted.isEmpty()) {
        m_indexStatus->setText(
            QCoreApplication::translate("HelpWindow", "No keyword begins with \"%1\".")
                .arg(wanted));
        m_indexStatus->show();
    }
}

void HelpWindow::tabChosen(int index) {
    if (index == 1 && m_indexFind->isEnabled()) {
        m_indexFind->setFocus();
    }
}

void HelpWindow::showIndexItem(QListWidgetItem* item) {
    if (item != nullptr) {
        showLocal(item->data(LocalRole).toString());
    }
}
