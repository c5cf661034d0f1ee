#include "Accessibility.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace Accessibility {

namespace {

QAccessibleInterface* interfaceOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// Roles of the things a user works with, focusable or not (the editor's buttons take no
// focus, yet a screen reader's pointer review still reads them).
bool isControl(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::RadioButton:
        case QAccessible::CheckBox:
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::ComboBox:
        case QAccessible::List:
        case QAccessible::Tree:
        case QAccessible::Table:
        case QAccessible::PageTab:
        case QAccessible::PageTabList:
        case QAccessible::MenuItem:
        case QAccessible::ButtonMenu:
        case QAccessible::Link:
            return true;
        default:
            return false;
    }
}

QString describe(QAccessibleInterface* iface) {
    QString what = u"role 0x%1"_s.arg(int(iface->role()), 0, 16);
    if (QObject* object = iface->object()) {
        what += u" %1 \"%2\""_s.arg(QLatin1StringView(object->metaObject()->className()),
                                    object->objectName());
    }
    return what;
}

void collect(QAccessibleInterface* iface, int depth, std::vector<std::string>& unnamed) {
    if (iface == nullptr || depth > 12) {
        return;
    }
    const QAccessible::State state = iface->state();
    if ((state.focusable || isControl(iface->role())) &&
        iface->text(QAccessible::Name).trimmed().isEmpty()) {
        unnamed.push_back(describe(iface).toStdString());
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        collect(iface->child(i), depth + 1, unnamed);
    }
}

}  // namespace

QString name(QWidget* widget) {
    QAccessibleInterface* iface = interfaceOf(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QAccessible::State state(QWidget* widget) {
    QAccessibleInterface* iface = interfaceOf(widget);
    return iface ? iface->state() : QAccessible::State();
}

QStringList labelledBy(QWidget* widget) {
    QStringList labels;
    QAccessibleInterface* iface = interfaceOf(widget);
    if (iface == nullptr) {
        return labels;
    }
    for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
        labels << label->text(QAccessible::Name);
    }
    return labels;
}

std::vector<std::string> unnamedControls(QWidget* window) {
    std::vector<std::string> unnamed;
    collect(interfaceOf(window), 0, unnamed);
    return unnamed;
}

}  // namespace Accessibility
