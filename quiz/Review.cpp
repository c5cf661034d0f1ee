#include "quiz/Review.h"

#include "quiz/Contrast.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Texts the user sees, translated where they are shown (context "TReviewBox").
constexpr char kCaption[] = QT_TRANSLATE_NOOP("TReviewBox", "Review");
constexpr char kRight[] = QT_TRANSLATE_NOOP("TReviewBox", "Right");
constexpr char kWrong[] = QT_TRANSLATE_NOOP("TReviewBox", "Wrong");
constexpr char kNoAnswer[] = QT_TRANSLATE_NOOP("TReviewBox", "(no answer)");
constexpr const char* kColumns[] = {
    QT_TRANSLATE_NOOP("TReviewBox", "No."), QT_TRANSLATE_NOOP("TReviewBox", "Question"),
    QT_TRANSLATE_NOOP("TReviewBox", "Your answer"), QT_TRANSLATE_NOOP("TReviewBox", "Right answer"),
    QT_TRANSLATE_NOOP("TReviewBox", "Result")};

QString text(const char* source) {
    return QCoreApplication::translate("TReviewBox", source);
}

QStringList columnTitles() {
    QStringList titles;
    for (const char* title : kColumns) {
        titles << text(title);
    }
    return titles;
}
enum Column { Number, Question, Chosen, Correct, Result };

}  // namespace

TReviewBox::TReviewBox(QWidget* parent) : QDialog(parent) {
    setObjectName("ReviewBox");
    setWindowTitle(text(kCaption));
    ReviewList = new QTreeWidget(this);
    ReviewList->setObjectName("ReviewList");
    ReviewList->setAccessibleName(text(kCaption));
    ReviewList->setColumnCount(static_cast<int>(std::size(kColumns)));
    ReviewList->setHeaderLabels(columnTitles());
    ReviewList->setRootIsDecorated(false);
    ReviewList->setWordWrap(true);
    ReviewList->setUniformRowHeights(false);
    ReviewList->setTextElideMode(Qt::ElideNone);
    Contrast::mendSelection(ReviewList);
    ReviewList->header()->setStretchLastSection(false);
    ReviewList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ReviewList->header()->setSectionResizeMode(Question, QHeaderView::Stretch);
    OKButton = new QPushButton(text(QT_TRANSLATE_NOOP("TReviewBox", "OK")), this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ReviewList);
    layout->addWidget(OKButton, 0, Qt::AlignRight);
    resize(720, 420);
}

void TReviewBox::showAnswers(const std::vector<AnsweredQuestion>& answers) {
    ReviewList->clear();
    int number = 0;
    for (const AnsweredQuestion& answer : answers) {
        auto* row = new QTreeWidgetItem(ReviewList);
        row->setText(Number, QString::number(++number));
        row->setText(Question, answer.question);
        row->setText(Chosen, answer.chosen.isEmpty() ? text(kNoAnswer) : answer.chosen);
        row->setText(Correct, answer.correct);
        row->setText(Result, text(answer.right ? kRight : kWrong));
        // The whole text stays at hand where a column is too narrow for it.
        for (int column = Question; column <= Correct; ++column) {
            row->setToolTip(column, row->text(column));
        }
    }
    if (ReviewList->topLevelItemCount() > 0) {
        ReviewList->setCurrentItem(ReviewList->topLevelItem(0));
    }
}
