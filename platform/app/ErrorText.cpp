#include "app/ErrorText.h"

#include <QCoreApplication>

#include <array>

using namespace Qt::StringLiterals;

namespace ErrorText {
namespace {

// Each as it is raised, "%1" the path or value it names. A form that begins as another does
// stands before it.
constexpr std::array kForms{
    QT_TRANSLATE_NOOP("Error", "Unable to write to %1"),
    QT_TRANSLATE_NOOP("Error", "Unable to read %1"),
    QT_TRANSLATE_NOOP("Error", "Failed to set data for '%1'"),
    QT_TRANSLATE_NOOP("Error", "'%1' is not a valid integer value"),
    QT_TRANSLATE_NOOP("Error", "Cannot select %1: no such file"),
    QT_TRANSLATE_NOOP("Error", "Cannot select %1: not a file"),
    QT_TRANSLATE_NOOP("Error", "Cannot select %1: not listed"),
};

}  // namespace

QString translated(const QString& message) {
    for (const char* form : kForms) {
        const QString english = QString::fromLatin1(form);
        const qsizetype at = english.indexOf(u"%1"_s);
        const QString before = english.left(at);
        const QString after = english.mid(at + 2);
        if (message.size() >= before.size() + after.size() && message.startsWith(before) &&
            message.endsWith(after)) {
            const QString value =
                message.mid(before.size(), message.size() - before.size() - after.size());
            return QCoreApplication::translate("Error", form).arg(value);
        }
    }
    return message;
}

}  // namespace ErrorText
