#pragma once

#include <QDialog>
#include <QString>

#include <vector>

class QPushButton;
class QTreeWidget;

// One question of the last run as the student answered it.
struct AnsweredQuestion {
    QString question;
    QString chosen;  // empty: no answer chosen
    QString correct;
    bool right = false;
};

// The result window's review: each question of the run with the answer chosen and the
// right one, the wrong ones marked, for going over the mistakes.
class TReviewBox : public QDialog {
    Q_OBJECT

public:
    explicit TReviewBox(QWidget* parent);

    // Fills the list with the run's questions, in the order they were put.
    void showAnswers(const std::vector<AnsweredQuestion>& answers);

    QTreeWidget* ReviewList;
    QPushButton* OKButton;
};
