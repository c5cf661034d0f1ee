#include "quiz/FittedText.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace FittedText {
namespace {

const QString kEllipsis = QString(QChar(0x2026));

// The longest start of the text that, with an ellipsis, still fits; found by halving, as
// fitting grows with the length.
QString cut(const QString& text, const std::function<bool(const QString&)>& fits) {
    if (fits(text)) {
        return text;
    }
    qsizetype shortest = 0;
    qsizetype longest = text.size();
    while (shortest < longest) {
        const qsizetype middle = (shortest + longest + 1) / 2;
        if (fits(text.left(middle).trimmed() + kEllipsis)) {
            shortest = middle;
        } else {
            longest = middle - 1;
        }
    }
    return text.left(shortest).trimmed() + kEllipsis;
}

// The whole text where the shown one is cut; nothing where it is whole.
void setWhole(QWidget* control, const QString& shown, const QString& text) {
    const bool whole = shown == text;
    control->setToolTip(whole ? QString() : text);
    control->setAccessibleName(whole ? QString() : text);
}

}  // namespace

void showWrapped(QLabel* label, const QString& text) {
    const QRect room = label->contentsRect();
    const QFontMetrics metrics(label->font());
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    const QString shown = cut(text, [&](const QString& candidate) {
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, candidate);
        return needed.width() <= room.width() && needed.height() <= room.height();
    });
    label->setText(shown);
    setWhole(label, shown, text);
}

void showLine(QLabel* label, const QString& text) {
    const QString shown =
        QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, label->contentsRect().width());
    label->setText(shown);
    setWhole(label, shown, text);
}

void showCaption(QAbstractButton* button, const QString& text) {
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = button->inherits("QRadioButton");
    const int room =
        button->style()
            ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                             &option, button)
            .width();
    const QString shown = QFontMetrics(button->font()).elidedText(text, Qt::ElideRight, room);
    button->setText(QString(shown).replace(u'&', u"&&"_s));
    setWhole(button, shown, text);
}

QString wholeText(const QLabel* label) {
    return label->toolTip().isEmpty() ? label->text() : label->toolTip();
}

}  // namespace FittedText
