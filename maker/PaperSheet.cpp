#include "maker/PaperSheet.h"

#include "common/AnsiText.h"

#include <QFont>
#include <QTextDocument>

namespace {

// Large enough to read on paper at arm's length.
constexpr int kPointSize = 12;

QString shown(const std::string& paperText) {
    return AnsiText::toQString(paperText).toHtmlEscaped();
}

QString topicHeading(const QuestionPaper& paper, const QString& suffix) {
    const QString topic = shown(paper.Topic.str());
    return "<h2>" + (topic.isEmpty() ? suffix : topic + (suffix.isEmpty() ? "" : " - " + suffix)) +
           "</h2>";
}

QString sheet(const QuestionPaper& paper) {
    QString html = topicHeading(paper, "");
    int number = 0;
    for (const QuestionRecord& q : paper.Questions) {
        html += QString("<p><b>%1.</b> %2</p><p style=\"margin-left: 24px\">")
                    .arg(++number)
                    .arg(shown(q.Question.str()));
        for (int k = 1; k <= 4; ++k) {
            html += QString("%1. %2<br>").arg(QChar('A' + k - 1)).arg(shown(q.answer(k).str()));
        }
        html += "</p>";
    }
    return html;
}

QString answerKey(const QuestionPaper& paper) {
    QString html = topicHeading(paper, "Answer Key");
    int number = 0;
    for (const QuestionRecord& q : paper.Questions) {
        const char letter = PaperSheet::correctLetter(q);
        const QString answer =
            letter ? QString("%1. %2").arg(QChar(letter)).arg(shown(q.Correct.str()))
                   : "none of the answers (" + shown(q.Correct.str()) + ")";
        html += QString("<p><b>%1.</b> %2</p>").arg(++number).arg(answer);
    }
    return html;
}

}  // namespace

namespace PaperSheet {

char correctLetter(const QuestionRecord& question) {
    for (int k = 1; k <= 4; ++k) {
        if (question.answer(k).str() == question.Correct.str()) {
            return static_cast<char>('A' + k - 1);
        }
    }
    return 0;
}

QString html(const QuestionPaper& paper) {
    return "<html><body>" + sheet(paper) + "<div style=\"page-break-before: always\"></div>" +
           answerKey(paper) + "</body></html>";
}

std::unique_ptr<QTextDocument> document(const QuestionPaper& paper) {
    auto document = std::make_unique<QTextDocument>();
    // Printed black on white whatever the screen's theme.
    document->setDefaultStyleSheet("body { color: black; background: white; }");
    QFont font = document->defaultFont();
    font.setPointSize(kPointSize);
    document->setDefaultFont(font);
    document->setHtml(html(paper));
    return document;
}

}  // namespace PaperSheet
