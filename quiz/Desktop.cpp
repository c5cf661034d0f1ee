#include "quiz/Desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void CentreOnDesktop(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        QRect place = window->frameGeometry();
        place.moveCenter(room.center());
        // A window larger than the screen at its scale keeps its title bar on the screen.
        place.moveTopLeft(
            QPoint(std::max(place.left(), room.left()), std::max(place.top(), room.top())));
        window->move(place.topLeft());
    }
}
