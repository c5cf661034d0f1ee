// The results window's CSV export and its print, with preview and PDF.
#include "maker/ResultsForm.h"

#include "common/AnsiText.h"

#include "dialogs/FileDialog.h"
#include "files/SafeFile.h"
#include "ini/VezuError.h"
#include "results/Csv.h"

#include <QFileInfo>
#include <QLabel>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include <cmath>

namespace {

constexpr char kCsvFilter[] = "CSV Files (*.csv)";
constexpr char kPdfFilter[] = "PDF Files (*.pdf)";

std::string answerMark(const Results::AttemptRecord& attempt, std::size_t k,
                       const std::vector<std::string>& questions, std::string& chosen) {
    for (const Results::AnswerRecord& answer : attempt.answers) {
        if (answer.number == static_cast<int32_t>(k + 1)) {
            chosen = answer.chosen;
            if (answer.question != questions[k]) {
                return "changed";
            }
            return answer.right ? "1" : "0";
        }
    }
    chosen.clear();
    return "";
}

QString escaped(const std::string& utf8) {
    return QString::fromStdString(utf8).toHtmlEscaped();
}

QString htmlTable(const QStringList& headers, const QList<QStringList>& rows) {
    QString html = "<table border='1' cellspacing='0' cellpadding='3'><tr>";
    for (const QString& header : headers) {
        html += "<th>" + header.toHtmlEscaped() + "</th>";
    }
    html += "</tr>";
    for (const QStringList& row : rows) {
        html += "<tr>";
        for (const QString& field : row) {
            html += "<td>" + field + "</td>";
        }
        html += "</tr>";
    }
    return html + "</table>";
}

QString figure(double value, int decimals) {
    return std::isnan(value) ? QString("-") : QString::number(value, 'f', decimals);
}

void writeFile(const QString& path, const std::string& bytes) {
    const std::string name = AnsiText::pathBytes(path);
    if (!SafeFile::mayWrite(name) || !SafeFile::replace(name, bytes)) {
        throw EVezuError("Unable to write to " + name);
    }
}

}  // namespace

std::string TResultsForm::csvText() const {
    std::vector<std::string> header = {"Student", "Full name", "Computer",   "When",
                                       "Score",   "Out of",    "Percentage", "Band"};
    for (std::size_t k = 1; k <= m_questions.size(); ++k) {
        header.push_back("Q" + std::to_string(k));
        header.push_back("Q" + std::to_string(k) + " answer");
    }
    std::string csv = std::string(Results::kUtf8Bom) + Results::csvRow(header);
    for (const Results::AttemptRecord& a : m_attempts) {
        char percent[32];
        std::snprintf(percent, sizeof percent, "%.2f", a.percentage);
        std::vector<std::string> row = {a.login,
                                        a.fullName,
                                        a.computer,
                                        a.when,
                                        std::to_string(a.score),
                                        std::to_string(a.count),
                                        percent,
                                        a.band};
        for (std::size_t k = 0; k < m_questions.size(); ++k) {
            std::string chosen;
            row.push_back(answerMark(a, k, m_questions, chosen));
            row.push_back(chosen);
        }
        csv += Results::csvRow(row);
    }
    return csv;
}

void TResultsForm::ExportCsvBtnClick() {
    FileDialog dialog(FileDialog::Kind::Save, this, kCsvFilter, "csv");
    if (dialog.Execute()) {
        writeFile(dialog.FileName(), csvText());
    }
}

std::unique_ptr<QTextDocument> TResultsForm::report() const {
    QList<QStringList> attempts;
    for (const Results::AttemptRecord& a : m_attempts) {
        attempts.append({escaped(a.login), escaped(a.fullName), escaped(a.computer),
                         escaped(a.when), QString::number(a.score), QString::number(a.count),
                         figure(a.percentage, 0) + "%", escaped(a.band)});
    }
    QList<QStringList> questions;
    for (const Results::QuestionStats& q : m_stats) {
        questions.append({QString::number(q.number), escaped(q.question),
                          QString::number(q.attempts), figure(q.facility * 100, 0) + "%",
                          figure(q.discrimination, 2), QString::number(q.timeOuts),
                          figure(q.meanSeconds, 1), escaped(q.commonWrong),
                          QString::number(q.changed)});
    }
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(
        "<h2>" + escaped(m_topic) + "</h2><p>" + SummaryLbl->text().toHtmlEscaped() +
        "</p><h3>Attempts</h3>" +
        htmlTable(
            {"Student", "Full name", "Computer", "When", "Score", "Out of", "Percentage", "Band"},
            attempts) +
        "<h3>Questions</h3>" +
        htmlTable({"No.", "Question", "Answers", "Facility", "Discrimination", "Time-outs",
                   "Mean seconds", "Most chosen wrong answer", "Left out"},
                  questions));
    return document;
}

void TResultsForm::PrintBtnClick() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName("ResultsPreview");
    const std::unique_ptr<QTextDocument> document = report();
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&document](QPrinter* target) { document->print(target); });
    preview.exec();
}

void TResultsForm::writePdf(const QString& path) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageOrientation(QPageLayout::Landscape);
    report()->print(&printer);
    if (QFileInfo(path).size() == 0) {
        throw EVezuError("Unable to write to " + AnsiText::pathBytes(path));
    }
}

void TResultsForm::SavePdfBtnClick() {
    FileDialog dialog(FileDialog::Kind::Save, this, kPdfFilter, "pdf");
    if (dialog.Execute()) {
        writePdf(dialog.FileName());
    }
}
