#include "maker/PaperSheet.h"

#include "common/PaperText.h"

#include <QCoreApplication>
#include <QFont>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// Large enough to read on paper at arm's length.
constexpr int kPointSize = 12;

constexpr char kAnswerKey[] = QT_TRANSLATE_NOOP("PaperSheet", "Answer Key");
constexpr char kNoneOfTheAnswers[] = QT_TRANSLATE_NOOP("PaperSheet", "none of the answers (%1)");

QString translated(const char* source) {
    return QCoreApplication::translate("PaperSheet", source);
}

QString shown(const std::string& paperText) {
    return PaperText::toQString(paperText).toHtmlEscaped();
}

QString topicHeading(const QuestionPaper& paper, const QString& suffix) {
    const QString topic = shown(paper.Topic.str());
    const QString heading =
        topic.isEmpty() ? suffix : topic + (suffix.isEmpty() ? QString() : u" - "_s + suffix);
    return u"<h2>"_s + heading + u"</h2>"_s;
}

QString sheet(const QuestionPaper& paper) {
    QString html = topicHeading(paper, QString());
    int number = 0;
    for (const QuestionRecord& q : paper.Questions) {
        html += u"<p><b>%1.</b> %2</p><p style=\"margin-left: 24px\">"_s.arg(++number).arg(
            shown(q.Question.str()));
        for (int k = 1; k <= 4; ++k) {
            html += u"%1. %2<br>"_s.arg(QChar(u'A' + k - 1)).arg(shown(q.answer(k).str()));
        }
        html += u"</p>"_s;
    }
    return html;
}

QString answerKey(const QuestionPaper& paper) {
    QString html = topicHeading(paper, translated(kAnswerKey));
    int number = 0;
    for (const QuestionRecord& q : paper.Questions) {
        const char letter = PaperSheet::correctLetter(q);
        const QString answer =
            letter ? u"%1. %2"_s.arg(QLatin1Char(letter)).arg(shown(q.Correct.str()))
                   : translated(kNoneOfTheAnswers).arg(shown(q.Correct.str()));
        html += u"<p><b>%1.</b> %2</p>"_s.arg(++number).arg(answer);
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
    return u"<html><body>"_s + sheet(paper) + u"<div style=\"page-break-before: always\"></div>"_s +
           answerKey(paper) + u"</body></html>"_s;
}

std::unique_ptr<QTextDocument> document(const QuestionPaper& paper) {
    auto document = std::make_unique<QTextDocument>();
    // Printed black on white whatever the screen's theme.
    document->setDefaultStyleSheet(u"body { color: black; background: white; }"_s);
    QFont font = document->defaultFont();
    font.setPointSize(kPointSize);
    document->setDefaultFont(font);
    document->setHtml(html(paper));
    return document;
}

}  // namespace PaperSheet
