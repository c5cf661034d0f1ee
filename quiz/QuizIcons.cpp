#include "quiz/QuizIcons.h"

#include "widgets/LazyIcon.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <future>

namespace {

using Drawing = std::function<void(QPainter&, qreal size)>;

constexpr int kSizes[] = {16, 24, 32, 48, 64};

// Drawn into images, which any thread may paint.
QList<QImage> drawnPictures(const Drawing& draw) {
    QList<QImage> pictures;
    for (int size : kSizes) {
        QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, size);
        painter.end();
        pictures << picture;
    }
    return pictures;
}

QIcon iconOf(const QList<QImage>& pictures) {
    QIcon icon;
    for (const QImage& picture : pictures) {
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

QIcon drawn(const Drawing& draw) {
    return iconOf(drawnPictures(draw));
}

// The question mark is drawn as lines, not as text: a font's first use at five sizes would
// cost the setup window's first frame several milliseconds.
void drawQuestionTile(QPainter& painter, qreal size) {
    const QRectF tile(size * 0.04, size * 0.04, size * 0.92, size * 0.92);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 255));
    painter.drawRoundedRect(tile, size * 0.18, size * 0.18);
    QPainterPath hook;
    const QRectF bow(size * 0.32, size * 0.18, size * 0.36, size * 0.34);
    hook.arcMoveTo(bow, 160);
    hook.arcTo(bow, 160, -230);
    hook.quadTo(QPointF(size * 0.5, size * 0.52), QPointF(size * 0.5, size * 0.64));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, size * 0.13, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(size * 0.5, size * 0.8), size * 0.08, size * 0.08);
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

QIcon& vezuIcon() {
    static QIcon icon;
    return icon;
}

QIcon& bookIcon() {
    static QIcon icon;
    return icon;
}

// The copies go with the application, before Qt's painting machinery does.
void clearAtExit() {
    static const bool registered = [] {
        qAddPostRoutine([] {
            vezuIcon() = QIcon();
            bookIcon() = QIcon();
        });
        return true;
    }();
    (void)registered;
}

// Each icon is drawn once a run: drawing text at five sizes costs more than a window's
// first frame can spare, and the program and its setup window share one icon.
const QIcon& once(QIcon& icon, const Drawing& draw) {
    if (icon.isNull()) {
        icon = drawn(draw);
        clearAtExit();
    }
    return icon;
}

std::future<QList<QImage>>& vezuPictures() {
    static std::future<QList<QImage>> pictures;
    return pictures;
}

}  // namespace

void StartDrawingVezuIcon() {
    if (vezuIcon().isNull() && !vezuPictures().valid()) {
        vezuPictures() = std::async(std::launch::async, DrawVezuIconPictures);
    }
}

QList<QImage> DrawVezuIconPictures() {
    return drawnPictures(drawQuestionTile);
}

QIcon VezuIcon() {
    if (vezuIcon().isNull() && vezuPictures().valid()) {
        vezuIcon() = iconOf(vezuPictures().get());
        clearAtExit();
    }
    return once(vezuIcon(), drawQuestionTile);
}

// The book shows only in the Help menu, so it is drawn when the menu first opens.
QIcon HelpBookIcon() {
    if (bookIcon().isNull()) {
        QList<QSize> sizes;
        for (int size : kSizes) {
            sizes << QSize(size, size);
        }
        bookIcon() = LazyIcon([] { return drawn(drawBook); }, sizes);
        clearAtExit();
    }
    return bookIcon();
}
