#include "QuizIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

using Drawing = std::function<void(QPainter&, qreal size)>;

QIcon drawn(const Drawing& draw) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, size);
        icon.addPixmap(pixmap);
    }
    return icon;
}

void drawQuestionTile(QPainter& painter, qreal size) {
    const QRectF tile(size * 0.04, size * 0.04, size * 0.92, size * 0.92);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 255));
    painter.drawRoundedRect(tile, size * 0.18, size * 0.18);
    QFont font("Tahoma");
    font.setBold(true);
    font.setPixelSize(qRound(size * 0.78));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(tile, Qt::AlignCenter, "?");
}

void drawBook(QPainter& painter, qreal size) {
    const qreal s = size / 16.0;
    painter.setPen(QPen(QColor(0, 0, 128), qMax(1.0, s * 0.8)));
    painter.setBrush(QColor(64, 96, 224));
    painter.drawRect(QRectF(2 * s, 1.5 * s, 11 * s, 13 * s));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4 * s, 3 * s, 8 * s, 4 * s));
    painter.setPen(QPen(QColor(255, 220, 0), qMax(1.0, s * 1.4)));
    painter.drawLine(QPointF(13.5 * s, 3 * s), QPointF(13.5 * s, 13 * s));
}

}  // namespace

QIcon VezuIcon() {
    return drawn(drawQuestionTile);
}

QIcon HelpBookIcon() {
    return drawn(drawBook);
}
