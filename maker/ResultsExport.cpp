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

using namespace Qt::StringLiterals;

namespace {

constexpr char kCsvFilter[] = QT_TRANSLATE_NOOP("TResultsForm", "CSV Files (*.csv)");
constexpr char kPdfFilter[] = QT_TRANSLATE_NOOP("TResultsForm", "PDF Files (*.pdf)");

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
    QString html = u"<table border='1' cellspacing='0' cellpadding='3'><tr>"_s;
    for (const QString& header : headers) {
        html += u"<th>"_s + header.toHtmlEscaped() + u"</th>"_s;
    }
    html += u"</tr>"_s;
    for (const QStringList& row : rows) {
        html += u"<tr>"_s;
        for (const QString& field : row) {
            html += u"<td>"_s + field + u"</td>"_s;
        }
        html += u"</tr>"_s;
    }
    return html + u"</table>"_s;
}

QString figure(double value, int decimals) {
    return std::isnan(value) ? QString(u"-"_s) : QString::number(value, 'f', decimals);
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
    FileDialog dialog(FileDialog::Kind::Save, this, tr(kCsvFilter), u"csv"_s);
    if (dialog.Execute()) {
        writeFile(dialog.FileName(), csvText());
    }
}

std::unique_ptr<QTextDocument> TResultsForm::report() const {
    QList<QStringList> attempts;
    for (const Results::AttemptRecord& a : m_attempts) {
        attempts.append({escaped(a.login), escaped(a.fullName), escaped(a.computer),
                         escaped(a.when), QString::number(a.score), QString::number(a.count),
                         figure(a.percentage, 0) + u"%"_s, escaped(a.band)});
    }
    QList<QStringList> questions;
    for (const Results::QuestionStats& q : m_stats) {
        questions.append({QString::number(q.number), escaped(q.question),
                          QString::number(q.attempts), figure(q.facility * 100, 0) + u"%"_s,
                          figure(q.discrimination, 2), QString::number(q.timeOuts),
                          figure(q.meanSeconds, 1), escaped(q.commonWrong),
                          QString::number(q.changed)});
    }
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(u"<h2>"_s + escaped(m_topic) + u"</h2><p>"_s +
                      SummaryLbl->text().toHtmlEscaped() + u"</p><h3>"_s +
                      tr("Attempts").toHtmlEscaped() + u"</h3>"_s +
                      htmlTable({tr("Student"), tr("Full name"), tr("Computer"), tr("When"),
                                 tr("Score"), tr("Out of"), tr("Percentage"), tr("Band")},
                                attempts) +
                      u"<h3>"_s + tr("Questions").toHtmlEscaped() + u"</h3>"_s +
                      htmlTable({tr("No."), tr("Question"), tr("Answers"), tr("Facility"),
                                 tr("Discrimination"), tr("Time-outs"), tr("Mean seconds"),
                                 tr("Most chosen wrong answer"), tr("Left out")},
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
    FileDialog dialog(FileDialog::Kind::Save, this, tr(kPdfFilter), u"pdf"_s);
    if (dialog.Execute()) {
        writePdf(dialog.FileName());
    }
}
