#include "quiz/Review.h"

#include "quiz/Contrast.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kCaption = u"Review"_s;
const QString kRight = u"Right"_s;
const QString kWrong = u"Wrong"_s;
const QString kNoAnswer = u"(no answer)"_s;
const QStringList kColumns = {u"No."_s, u"Question"_s, u"Your answer"_s, u"Right answer"_s,
                              u"Result"_s};
enum Column { Number, Question, Chosen, Correct, Result };

}  // namespace

TReviewBox::TReviewBox(QWidget* parent) : QDialog(parent) {
    setObjectName("ReviewBox");
    setWindowTitle(kCaption);
    ReviewList = new QTreeWidget(this);
    ReviewList->setObjectName("ReviewList");
    ReviewList->setAccessibleName(kCaption);
    ReviewList->setColumnCount(kColumns.size());
    ReviewList->setHeaderLabels(kColumns);
    ReviewList->setRootIsDecorated(false);
    ReviewList->setWordWrap(true);
    ReviewList->setUniformRowHeights(false);
    ReviewList->setTextElideMode(Qt::ElideNone);
    Contrast::mendSelection(ReviewList);
    ReviewList->header()->setStretchLastSection(false);
    ReviewList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ReviewList->header()->setSectionResizeMode(Question, QHeaderView::Stretch);
    OKButton = new QPushButton(u"OK"_s, this);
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
        row->setText(Chosen, answer.chosen.isEmpty() ? kNoAnswer : answer.chosen);
        row->setText(Correct, answer.correct);
        row->setText(Result, answer.right ? kRight : kWrong);
        // The whole text stays at hand where a column is too narrow for it.
        for (int column = Question; column <= Correct; ++column) {
            row->setToolTip(column, row->text(column));
        }
    }
    if (ReviewList->topLevelItemCount() > 0) {
        ReviewList->setCurrentItem(ReviewList->topLevelItem(0));
    }
}
