#include "quiz/FullScreen.h"

#include <QEvent>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

namespace {

QFont scaledFont(QFont font, double factor) {
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
    } else {
        font.setPointSizeF(font.pointSizeF() * factor);
    }
    return font;
}

QRect scaledRect(const QRect& rect, double factor, const QPoint& offset) {
    const QPoint topLeft(qRound(rect.x() * factor), qRound(rect.y() * factor));
    const QPoint bottomRight(qRound((rect.x() + rect.width()) * factor),
                             qRound((rect.y() + rect.height()) * factor));
    return QRect(topLeft, bottomRight - QPoint(1, 1)).translated(offset);
}

}  // namespace

FullScreenScaler::FullScreenScaler(QWidget* window) : QObject(window), m_window(window) {
    setObjectName("FullScreenScaler");
    auto* key = new QShortcut(QKeySequence(Qt::Key_F11), window);
    key->setObjectName("FullScreenKey");
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, &FullScreenScaler::toggle);
    window->installEventFilter(this);
}

FullScreenScaler::Kept FullScreenScaler::keptOf(QWidget* widget) {
    return {widget,
            widget->geometry(),
            widget->minimumSize(),
            widget->maximumSize(),
            widget->font(),
            widget->testAttribute(Qt::WA_SetFont)};
}

void FullScreenScaler::toggle() {
    if (m_fullScreen) {
        m_fullScreen = false;
        m_window->showNormal();
        restore();
    } else {
        keep();
        m_fullScreen = true;
        m_window->setMinimumSize(0, 0);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window->showFullScreen();
        // A display without a window manager (a kiosk session on a projector) leaves the
        // size to the program.
        if (const QScreen* screen = m_window->screen()) {
            m_window->setGeometry(screen->geometry());
        }
        scale();
    }
}

void FullScreenScaler::keep() {
    m_windowKept = keptOf(m_window);
    m_kept.clear();
    // Only the window's own controls: a box it owns is a window of its own.
    for (QWidget* widget : m_window->findChildren<QWidget*>()) {
        if (!widget->isWindow() && widget->window() == m_window) {
            m_kept.push_back(keptOf(widget));
        }
    }
}

void FullScreenScaler::scale() {
    const QSize design = m_windowKept.geometry.size();
    if (design.isEmpty()) {
        return;
    }
    const double factor = std::min(double(m_window->width()) / design.width(),
                                   double(m_window->height()) / design.height());
    const QPoint offset((m_window->width() - qRound(design.width() * factor)) / 2,
                        (m_window->height() - qRound(design.height() * factor)) / 2);
    m_window->setFont(scaledFont(m_windowKept.font, factor));
    for (const Kept& kept : m_kept) {
        if (kept.widget.isNull()) {
            continue;
        }
        QWidget* widget = kept.widget;
        widget->setMinimumSize(0, 0);
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const bool onWindow = widget->parentWidget() == m_window;
        widget->setGeometry(scaledRect(kept.geometry, factor, onWindow ? offset : QPoint()));
        if (kept.ownFont) {
            widget->setFont(scaledFont(kept.font, factor));
        }
    }
}

void FullScreenScaler::restore() {
    m_window->setFont(m_windowKept.ownFont ? m_windowKept.font : QFont());
    for (const Kept& kept : m_kept) {
        if (kept.widget.isNull()) {
            continue;
        }
        QWidget* widget = kept.widget;
        widget->setFont(kept.ownFont ? kept.font : QFont());
        widget->setMinimumSize(kept.minimum);
        widget->setMaximumSize(kept.maximum);
        widget->setGeometry(kept.geometry);
    }
    m_window->setMinimumSize(m_windowKept.minimum);
    m_window->setMaximumSize(m_windowKept.maximum);
    m_window->setGeometry(m_windowKept.geometry);
}

bool FullScreenScaler::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize && m_fullScreen) {
        scale();
    }
    return QObject::eventFilter(watched, event);
}
