// The tables of the results window, filled from the attempts and the question figures.
#include "maker/ResultsForm.h"

#include "results/ClassStats.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>

#include <cmath>
#include <set>

using namespace Qt::StringLiterals;

namespace {

const char* const kAttemptHeaders[] = {
    QT_TRANSLATE_NOOP("TResultsForm", "Student"),    QT_TRANSLATE_NOOP("TResultsForm", "Full name"),
    QT_TRANSLATE_NOOP("TResultsForm", "Computer"),   QT_TRANSLATE_NOOP("TResultsForm", "When"),
    QT_TRANSLATE_NOOP("TResultsForm", "Score"),      QT_TRANSLATE_NOOP("TResultsForm", "Out of"),
    QT_TRANSLATE_NOOP("TResultsForm", "Percentage"), QT_TRANSLATE_NOOP("TResultsForm", "Band"),
    QT_TRANSLATE_NOOP("TResultsForm", "Changed")};
constexpr int kIdRole = Qt::UserRole + 1;

// A count with its noun. A translation gives its language's plural forms for "%n ..."; the
// English text keeps its own two forms.
QString counted(int64_t n, const char* numerus, const char* one, const char* many) {
    const QString translated =
        QCoreApplication::translate("TResultsForm", numerus, nullptr, static_cast<int>(n));
    if (translated != QString::fromLatin1(numerus).replace(u"%n"_s, QString::number(n))) {
        return translated;
    }
    return QString(u"%1 %2"_s).arg(n).arg(QLatin1String(n == 1 ? one : many));
}

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString percentText(double fraction) {
    return std::isnan(fraction) ? QString(u"-"_s)
                                : QString::number(std::round(fraction * 100)) + u"%"_s;
}

QString fixedText(double value, int decimals) {
    if (std::isnan(value)) {
        return u"-"_s;
    }
    const QString shown = QString::number(value, 'f', decimals);
    // A small negative value is shown as zero, without its sign.
    return shown.toDouble() == 0.0 ? QString::number(0.0, 'f', decimals) : shown;
}

// An item shown as text and sorted by the value given.
QStandardItem* cell(const QString& shown, const QVariant& sortValue) {
    auto* item = new QStandardItem(shown);
    item->setData(sortValue, Qt::UserRole);
    return item;
}

std::string questionText(const std::vector<std::string>& questions, int32_t number) {
    return number >= 1 && static_cast<std::size_t>(number) <= questions.size()
               ? questions[static_cast<std::size_t>(number) - 1]
               : std::string();
}

void setRow(QTableWidget* table, int row, const QStringList& cells) {
    for (int column = 0; column < cells.size(); ++column) {
        table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

}  // namespace

void TResultsForm::showAttempts() {
    const Results::AttemptRecord* selected = selectedAttempt();
    const std::string keep = selected ? selected->id : std::string();
    m_attemptModel->clear();
    QStringList headers;
    for (const char* header : kAttemptHeaders) {
        headers.append(tr(header));
    }
    m_attemptModel->setHorizontalHeaderLabels(headers);
    for (const Results::AttemptRecord& a : m_attempts) {
        const bool changed = Results::attemptChanged(a, m_questions);
        QList<QStandardItem*> row = {cell(text(a.login), text(a.login).toLower()),
                                     cell(text(a.fullName), text(a.fullName).toLower()),
                                     cell(text(a.computer), text(a.computer).toLower()),
                                     cell(text(a.when), text(a.when)),
                                     cell(QString::number(a.score), a.score),
                                     cell(QString::number(a.count), a.count),
                                     cell(percentText(a.percentage / 100), a.percentage),
                                     cell(text(a.band), a.percentage),
                                     cell(changed ? tr("yes") : QString(), changed ? 1 : 0)};
        row[0]->setData(text(a.id), kIdRole);
        m_attemptModel->appendRow(row);
    }
    AttemptsView->resizeColumnsToContents();
    for (int row = 0; row < m_sorted->rowCount(); ++row) {
        if (m_sorted->index(row, 0).data(kIdRole).toString().toStdString() == keep) {
            AttemptsView->selectRow(row);
        }
    }
    showAnswers();
}

const Results::AttemptRecord* TResultsForm::selectedAttempt() const {
    const QModelIndexList rows = AttemptsView->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return nullptr;
    }
    const std::string id = rows.first().data(kIdRole).toString().toStdString();
    for (const Results::AttemptRecord& a : m_attempts) {
        if (a.id == id) {
            return &a;
        }
    }
    return nullptr;
}

void TResultsForm::showAnswers() {
    const Results::AttemptRecord* attempt = selectedAttempt();
    AnswersView->setRowCount(0);
    if (attempt == nullptr) {
        AnswersView->resizeColumnsToContents();  // so that each heading shows whole
        return;
    }
    AnswersView->setRowCount(static_cast<int>(attempt->answers.size()));
    int row = 0;
    for (const Results::AnswerRecord& answer : attempt->answers) {
        setRow(
            AnswersView, row++,
            {QString::number(answer.number), text(answer.question),
             answer.chosenIndex ? text(answer.chosen) : tr("(none)"),
             answer.right ? tr("right") : tr("wrong"), answer.timedOut ? tr("yes") : QString(),
             QString::number(static_cast<double>(answer.millis) / 1000.0, 'f', 1),
             answer.question == questionText(m_questions, answer.number) ? QString() : tr("yes")});
    }
    AnswersView->resizeColumnsToContents();
}

void TResultsForm::showQuestions() {
    QuestionsView->setRowCount(static_cast<int>(m_stats.size()));
    int row = 0;
    for (const Results::QuestionStats& q : m_stats) {
        const QString wrong =
            q.commonWrongCount
                ? QString(u"%1 (%2)"_s).arg(text(q.commonWrong)).arg(q.commonWrongCount)
                : QString();
        setRow(
            QuestionsView, row++,
            {QString::number(q.number), text(q.question), QString::number(q.attempts),
             percentText(q.facility), fixedText(q.discrimination, 2), QString::number(q.timeOuts),
             std::isnan(q.meanSeconds) ? QString(u"-"_s) : fixedText(q.meanSeconds, 1) + u" s"_s,
             wrong, q.changed ? tr("%1 (question changed)").arg(q.changed) : QString()});
    }
    QuestionsView->resizeColumnsToContents();
}

void TResultsForm::showSummary() {
    std::set<std::string> students;
    double total = 0;
    for (const Results::AttemptRecord& a : m_attempts) {
        students.insert(a.login);
        total += a.percentage;
    }
    QString summary = tr("%1: %2 by %3")
                          .arg(text(m_topic),
                               counted(static_cast<int64_t>(m_attempts.size()),
                                       QT_TRANSLATE_N_NOOP("TResultsForm", "%n attempt(s)"),
                                       "attempt", "attempts"),
                               counted(static_cast<int64_t>(students.size()),
                                       QT_TRANSLATE_N_NOOP("TResultsForm", "%n student(s)"),
                                       "student", "students"));
    if (!m_attempts.empty()) {
        summary += tr(", mean %1").arg(percentText(total / 100 / m_attempts.size()));
    }
    const Results::FolderReading& reading = m_reader->reading();
    if (reading.skippedLines || reading.skippedFiles) {
        summary +=
            tr(". Skipped as unreadable: %1, %2")
                .arg(counted(reading.skippedLines,
                             QT_TRANSLATE_N_NOOP("TResultsForm", "%n line(s)"), "line", "lines"),
                     counted(reading.skippedFiles,
                             QT_TRANSLATE_N_NOOP("TResultsForm", "%n file(s)"), "file", "files"));
    }
    if (m_otherPapers) {
        summary += tr(". Records of other papers: %1").arg(m_otherPapers);
    }
    SummaryLbl->setText(summary + u"."_s);
}
