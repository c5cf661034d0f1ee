#pragma once

#include "results/AttemptRecord.h"
#include "results/ClassStats.h"
#include "results/ResultFolders.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QTableWidget;
class QTextDocument;
class QTimer;

// The results of one paper for the teacher: every attempt, one attempt's answers, and the
// figures of each question, read from this user's results folder and from the paper's
// shared folder, and read again every two seconds for new records.
class TResultsForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 2000;

    explicit TResultsForm(QWidget* parent = nullptr);
    ~TResultsForm() override;

    // Shows the results of the paper at this path; rereads its questions.
    void OpenPaper(const QString& paperPath);

    QLabel* SummaryLbl;
    QTableView* AttemptsView;
    QTableWidget* AnswersView;
    QTableWidget* QuestionsView;
    QPushButton* ExportCsvBtn;
    QPushButton* PrintBtn;
    QPushButton* SavePdfBtn;
    QPushButton* CloseBtn;
    QTimer* RefreshTimer;

    // Reads the folders again and shows what changed.
    void RefreshTimerTimer();
    void ExportCsvBtnClick();
    void PrintBtnClick();
    void SavePdfBtnClick();

    // The attempts shown, in the order they were read; the CSV's and the print's rows.
    const std::vector<Results::AttemptRecord>& attempts() const { return m_attempts; }
    std::string csvText() const;
    void writePdf(const QString& path) const;

private:
    void buildControls();
    void wireHandlers();
    void readPaper();
    void showAttempts();
    void showQuestions();
    void showAnswers();
    void showSummary();
    void takeReading();
    std::unique_ptr<QTextDocument> report() const;
    const Results::AttemptRecord* selectedAttempt() const;

    QString m_paperPath;
    std::string m_topic;
    std::vector<std::string> m_questions;
    std::unique_ptr<Results::ResultReader> m_reader;
    std::vector<Results::AttemptRecord> m_attempts;
    std::vector<Results::QuestionStats> m_stats;
    int64_t m_otherPapers = 0;
    QStandardItemModel* m_attemptModel;
    QSortFilterProxyModel* m_sorted;
};
