#pragma once

#include "help/chm/ChmFile.h"
#include "help/chm/Sitemap.h"

#include <QWidget>

#include <sys/types.h>

#include <memory>

class HelpPageView;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The window of one help file, owned by no other window: Back and Forward, a Contents tab
// with the tree of the file's contents, an Index tab with its keywords and a field that finds
// a keyword as one types, and the page view. The file is read by the help reader while the
// window shows "Loading…"; one that cannot be read shows why in the page view.
class HelpWindow : public QWidget {
public:
    explicit HelpWindow(const QString& path);
    ~HelpWindow() override;

    QString path() const { return m_path; }
    // True when the file could be opened.
    bool opened() const { return m_file != nullptr; }
    // False once the reading has failed and the file is no longer the one that failed: a
    // file that could not be read is read again only after it has changed.
    bool worthKeeping() const;

    void showContents();
    // With a keyword, the index finds it as if it had been typed.
    void showIndex(const QString& keyword = {});

private:
    // What identifies one version of the file: it changes when the file is written or
    // replaced.
    struct Stamp {
        bool valid = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modified = 0;  // ns
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const QString& path);

    enum class Request { None, Contents, Index };

    void buildWindow();
    QWidget* navigationBar();
    QWidget* contentsTab();
    QWidget* indexTab();
    void fileRead(std::unique_ptr<ChmFile> file, ChmFile::Failure failure);
    void fillContents(const std::vector<SitemapEntry>& entries, QTreeWidgetItem* parent);
    void fillIndex(const std::vector<SitemapEntry>& entries, int depth);
    bool readSitemap(const std::string& name, std::vector<SitemapEntry>& entries) const;
    void loadContents();
    void loadIndex();
    void showFailure(ChmFile::Failure failure);
    void showFirstPage();
    void showLocal(const QString& local);
    void findKeyword(const QString& text);
    void showIndexItem(QListWidgetItem* item);
    void tabChosen(int index);

    QString m_path;
    Stamp m_stamp;
    bool m_loading = true;
    ChmFile::Failure m_failure = ChmFile::Failure::None;
    Request m_request = Request::None;
    QString m_requestKeyword;
    std::unique_ptr<ChmFile> m_file;
    QTabWidget* m_tabs;
    QTreeWidget* m_contentsTree;
    QLineEdit* m_indexFind;
    QLabel* m_indexStatus;
    QListWidget* m_indexList;
    QToolButton* m_back;
    QToolButton* m_forward;
    HelpPageView* m_pageView;
    QString m_contentsProblem;
    QString m_indexProblem;
};
