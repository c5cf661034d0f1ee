#pragma once

#include <QString>

class QAbstractButton;
class QLabel;

// Texts that fit the room their control gives them. A text that does not fit is cut with an
// ellipsis at its end; the whole text is then the control's tool tip and what a screen
// reader says. A text that fits is shown as it is, with no tool tip.
namespace FittedText {

// A word-wrapped label: as many lines as its height holds.
void showWrapped(QLabel* label, const QString& text);
// A label of one line.
void showLine(QLabel* label, const QString& text);
// A radio button or check box: its caption beside its mark. "&" is shown as written.
void showCaption(QAbstractButton* button, const QString& text);

// The whole text of a control that showed it cut, or its text as shown.
QString wholeText(const QLabel* label);

}  // namespace FittedText
