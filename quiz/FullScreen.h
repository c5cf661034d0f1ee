#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// F11 shows a window full screen and back, for a projector. Full screen, the window's
// controls and their type grow by one factor, as far as the screen allows in both
// directions, and stand centred on it; back, everything is as it was.
class FullScreenScaler : public QObject {
public:
    // Belongs to the window, which it watches for F11 and for its size.
    explicit FullScreenScaler(QWidget* window);

    void toggle();
    bool fullScreen() const { return m_fullScreen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Kept {
        QPointer<QWidget> widget;
        QRect geometry;
        QSize minimum;
        QSize maximum;
        QFont font;
        bool ownFont = false;
    };

    void keep();
    void scale();
    void restore();
    static Kept keptOf(QWidget* widget);

    QWidget* m_window;
    Kept m_windowKept;
    std::vector<Kept> m_kept;
    bool m_fullScreen = false;
};
