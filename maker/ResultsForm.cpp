#include "maker/ResultsForm.h"

#include "common/AnsiText.h"
#include "common/QuestionPaper.h"

#include "app/TApplication.h"
#include "desktop/XdgFolders.h"
#include "ini/TIniFile.h"
#include "results/ResultStore.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QTableWidget* makeTable(QWidget* parent, const char* name, const QStringList& headers) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QCoreApplication::translate("TResultsForm", caption), parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TResultsForm::TResultsForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("ResultsForm");
    resize(900, 620);
    buildControls();
    wireHandlers();
}

TResultsForm::~TResultsForm() = default;

void TResultsForm::buildControls() {
    SummaryLbl = new QLabel(this);
    SummaryLbl->setObjectName("SummaryLbl");
    SummaryLbl->setTextFormat(Qt::PlainText);
    SummaryLbl->setWordWrap(true);

    m_attemptModel = new QStandardItemModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_attemptModel);
    m_sorted->setSortRole(Qt::UserRole);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("ResultsTabs");
    auto* splitter = new QSplitter(Qt::Vertical);
    AttemptsView = new QTableView(splitter);
    AttemptsView->setObjectName("AttemptsView");
    AttemptsView->setModel(m_sorted);
    AttemptsView->setSortingEnabled(true);
    AttemptsView->sortByColumn(3, Qt::AscendingOrder);  // by time, the first attempt first
    AttemptsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AttemptsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    AttemptsView->setSelectionMode(QAbstractItemView::SingleSelection);
    AttemptsView->verticalHeader()->hide();
    AttemptsView->verticalHeader()->setDefaultSectionSize(AttemptsView->fontMetrics().height() + 8);
    AttemptsView->horizontalHeader()->setStretchLastSection(true);
    AnswersView = makeTable(splitter, "AnswersView",
                            {tr("No."), tr("Question"), tr("Answer chosen"), tr("Right"),
                             tr("Time-out"), tr("Seconds"), tr("Question changed since")});
    tabs->addTab(splitter, tr("Attempts"));
    QuestionsView = makeTable(
        tabs, "QuestionsView",
        {tr("No."), tr("Question"), tr("Answers"), tr("Facility"), tr("Discrimination"),
         tr("Time-outs"), tr("Mean time"), tr("Most chosen wrong answer"), tr("Left out")});
    tabs->addTab(QuestionsView, tr("Questions"));

    ExportCsvBtn =
        makeButton(this, "ExportCsvBtn", QT_TRANSLATE_NOOP("TResultsForm", "Export CSV..."));
    PrintBtn = makeButton(this, "PrintBtn", QT_TRANSLATE_NOOP("TResultsForm", "Print..."));
    SavePdfBtn = makeButton(this, "SavePdfBtn", QT_TRANSLATE_NOOP("TResultsForm", "Save PDF..."));
    CloseBtn = makeButton(this, "CloseBtn", QT_TRANSLATE_NOOP("TResultsForm", "Close"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {ExportCsvBtn, PrintBtn, SavePdfBtn}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(CloseBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SummaryLbl);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);

    RefreshTimer = new QTimer(this);
    RefreshTimer->setObjectName("RefreshTimer");
    RefreshTimer->setInterval(kRefreshMs);
}

void TResultsForm::wireHandlers() {
    connect(RefreshTimer, &QTimer::timeout, this,
            [this] { TApplication::guard([this] { RefreshTimerTimer(); }); });
    connect(ExportCsvBtn, &QPushButton::clicked, this,
            [this] { TApplication::guard([this] { ExportCsvBtnClick(); }); });
    connect(PrintBtn, &QPushButton::clicked, this,
            [this] { TApplication::guard([this] { PrintBtnClick(); }); });
    connect(SavePdfBtn, &QPushButton::clicked, this,
            [this] { TApplication::guard([this] { SavePdfBtnClick(); }); });
    connect(CloseBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(AttemptsView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { showAnswers(); });
}

void TResultsForm::OpenPaper(const QString& paperPath) {
    m_paperPath = paperPath;
    readPaper();
    const std::string bytes = AnsiText::pathBytes(paperPath);
    m_reader = std::make_unique<Results::ResultReader>(
        std::vector<std::string>{Results::localResultsFolder(XdgFolders::dataHome().toStdString()),
                                 Results::sharedFolderFor(bytes)});
    setWindowTitle(tr("Results - %1").arg(QString::fromStdString(m_topic)));
    m_reader->refresh();
    takeReading();
    RefreshTimer->start();
}

void TResultsForm::readPaper() {
    const QuestionPaper paper = ReadPaper(TIniFile(AnsiText::pathBytes(m_paperPath)));
    m_topic = paper.Topic.str();
    m_questions.clear();
    for (const QuestionRecord& question : paper.Questions) {
        m_questions.push_back(question.Question.str());
    }
}

void TResultsForm::RefreshTimerTimer() {
    if (m_reader && m_reader->refresh()) {
        takeReading();
    }
}

void TResultsForm::takeReading() {
    const Results::FolderReading& reading = m_reader->reading();
    m_attempts.clear();
    m_otherPapers = 0;
    for (const Results::AttemptRecord& record : reading.records) {
        if (Results::recordOfPaper(record, m_paperPath.toStdString(), m_topic)) {
            m_attempts.push_back(record);
        } else {
            ++m_otherPapers;
        }
    }
    m_stats = Results::questionStats(m_attempts, m_questions);
    showAttempts();
    showQuestions();
    showSummary();
}
