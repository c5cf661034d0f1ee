#include "widgets/TSpinEdit.h"

#include <QGuiApplication>
#include <QLineEdit>

#include <optional>

namespace {

std::optional<QFont>& lentApplicationFont() {
    static std::optional<QFont> font;
    return font;
}

// Qt's spin box makes its line edit as it is made, and the line edit lays out its empty text
// in the application's default font before it takes its own: a font the window may not use
// at all, loaded before its first frame. While the spin box is made the application's font
// is its parent's, which the window has loaded already.
QWidget* lendParentFont(QWidget* parent) {
    if (parent != nullptr && QGuiApplication::font() != parent->font()) {
        lentApplicationFont() = QGuiApplication::font();
        QGuiApplication::setFont(parent->font());
    }
    return parent;
}

void returnApplicationFont() {
    if (lentApplicationFont()) {
        QGuiApplication::setFont(*lentApplicationFont());
        lentApplicationFont().reset();
    }
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(lendParentFont(parent)) {
    returnApplicationFont();
}

bool TSpinEdit::EditorEnabled() const {
    return !lineEdit()->isReadOnly();
}

void TSpinEdit::setEditorEnabled(bool enabled) {
    // The spin box itself stays writable, so that stepping still works; only its text
    // refuses changes.
    lineEdit()->setReadOnly(!enabled);
}
