// Every text fits its room in any font, and the window fits the screen it opens on.
#include "maker/Maker.h"

#include "maker/MakerLayout.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <utility>

using namespace MakerLayout;

namespace {

int textWidth(const QLabel* label) {
    return label->sizeHint().width();
}

}  // namespace

// Labels as wide as their texts, edits as high as their font, buttons as wide as their
// captions; at the sizes the window is drawn for, nothing moves.
void TMakerForm::fitControls() {
    const int rowHeight =
        std::clamp(QuestionEd->sizeHint().height(), kRowHeight, kRowSpacing - kGap);
    const int topRow = std::min(kTopRow, (kTopHeight - rowHeight) / 2);
    const int topicLabel = std::max(kTopicLabelWidth, textWidth(TopicLbl));
    TopicLbl->setGeometry(kLabelLeft, topRow, topicLabel, rowHeight);
    const int topicLeft = std::max(kTopicLeft, kLabelLeft + topicLabel + kGap);
    TopicNameEd->setGeometry(topicLeft, topRow, kTopicRight - topicLeft, rowHeight);
    const int numberLabel = std::max(kNumberLabelWidth, textWidth(NumberLbl));
    const int numberLabelLeft = std::min(kNumberLabelLeft, kNumberLeft - kGap - numberLabel);
    NumberLbl->setGeometry(numberLabelLeft, topRow, numberLabel, rowHeight);
    NoQuestionsEd->setGeometry(kNumberLeft, topRow, kNumberWidth, rowHeight);

    const std::pair<QLabel*, QLineEdit*> rows[] = {
        {QuestionLbl, QuestionEd}, {Answer1Lbl, Answer1Ed}, {Answer2Lbl, Answer2Ed},
        {Answer3Lbl, Answer3Ed},   {Answer4Lbl, Answer4Ed}, {CorrectAnswerLbl, CorrectAnswerEd}};
    int labelWidth = kLabelWidth;
    for (const auto& [label, edit] : rows) {
        labelWidth = std::max(labelWidth, textWidth(label));
    }
    const int editLeft = std::max(kEditLeft, kLabelLeft + labelWidth + kGap);
    for (const auto& [label, edit] : rows) {
        // Each row keeps its middle.
        const int top = edit->y() + (edit->height() - rowHeight) / 2;
        edit->setGeometry(editLeft, top, kEditRight - editLeft, rowHeight);
        label->setGeometry(kLabelLeft, top, labelWidth, rowHeight);
    }
    fitButtons();
}

void TMakerForm::fitButtons() {
    int width = kButtonWidth;
    int height = kButtonHeight;
    for (const QPushButton* button : {ExitBtn, BackBtn, SaveBtn, NextBtn}) {
        width = std::max(width, button->sizeHint().width());
        height = std::max(height, button->sizeHint().height());
    }
    ExitBtn->setGeometry(kLabelLeft, kButtonTop, width, height);
    BackBtn->setGeometry(kEditRight - 3 * width - 16, kButtonTop, width, height);
    SaveBtn->setGeometry(kEditRight - 2 * width - 8, kButtonTop, width, height);
    NextBtn->setGeometry(kEditRight - width, kButtonTop, width, height);
}

void TMakerForm::changeEvent(QEvent* event) {
    // Not before the constructor has made every control.
    if (m_built && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
        fitControls();
    }
    QMainWindow::changeEvent(event);
}

// Centred on the screen. A window wider than the screen loses its right margin, down to the
// width that still shows every control; one that is still larger opens at the screen's top
// left corner, so that its title bar, its menu and its buttons are on the screen.
void TMakerForm::placeOnScreen() {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    const QScreen* shown = screen();
    if (!shown) {
        adjustSize();
        return;
    }
    const QRect room = shown->availableGeometry();
    adjustSize();
    const int frameWidth = frameGeometry().width() - centralWidget()->width();
    const int clientWidth =
        std::clamp(room.width() - frameWidth - kFrameAllowance, kNarrowestClient, kClientWidth);
    setClientWidth(clientWidth);
    adjustSize();
    QRect frame = frameGeometry();
    frame.moveCenter(room.center());
    frame.moveLeft(std::max(frame.left(), room.left()));
    frame.moveTop(std::max(frame.top(), room.top()));
    move(frame.topLeft());
}

void TMakerForm::setClientWidth(int width) {
    centralWidget()->setFixedSize(width, kClientHeight);
    PanelTop->setGeometry(0, 0, width, kTopHeight);
    PanelBottom->setGeometry(0, kTopHeight, width, kClientHeight - kTopHeight);
    StatusBar1->setGeometry(0, PanelBottom->height() - kStatusHeight, width, kStatusHeight);
}
