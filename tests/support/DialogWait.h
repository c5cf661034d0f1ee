#pragma once

// The open and save dialogs driven as a teacher drives them: the dialog found once it shows,
// names typed into "File name:", rows of the list clicked and double-clicked on the screen.
#include "dialogs/OpenSaveDialog.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

// Waits (processing events) until the dialog's list holds the folder it shows, read on its
// thread; false, and the test failed, after five seconds.
inline bool waitUntilListed(OpenSaveDialog* dialog) {
    if (!QTest::qWaitFor([dialog] { return dialog->isListed(); }, 5000)) {
        ADD_FAILURE() << "the dialog's list never came";
        return false;
    }
    return true;
}

// Runs act on the file dialog once it shows and its list holds the folder; act closes it. A
// test that expected a dialog and finds another modal window fails and closes that window, so
// it never waits for ever.
inline void whenDialogShows(std::function<void(OpenSaveDialog*)> act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<OpenSaveDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no file dialog is showing";
            if (QWidget* other = QApplication::activeModalWidget()) {
                other->close();
            }
            return;
        }
        waitUntilListed(dialog);
        act(dialog);
    });
}

inline QLineEdit* nameEditOf(QDialog* dialog) {
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

inline QListView* listOf(QDialog* dialog) {
    return dialog->findChild<QListView*>(QStringLiteral("listView"));
}

// Types the text into "File name:" (replacing what it held) and presses Enter there. Qt Test
// types ASCII alone; other text (a name shown with U+FFFD) is pasted, as a teacher would.
inline void typeAndEnter(QDialog* dialog, const QString& text) {
    QLineEdit* edit = nameEditOf(dialog);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    const bool ascii =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        QTest::keyClicks(edit, text);
    } else {
        edit->insert(text);
    }
    QTest::keyClick(edit, Qt::Key_Return);
}

// The names the list shows, in its order.
inline QStringList shownNames(QDialog* dialog) {
    const QAbstractItemModel* model = listOf(dialog)->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row) {
        names.push_back(model->index(row, 0).data().toString());
    }
    return names;
}

// The centre of the row, scrolled into view.
inline QPoint rowPointAt(QDialog* dialog, int row) {
    QListView* list = listOf(dialog);
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    return list->visualRect(index).center();
}

// The centre of the first row that shows the name; a null point when no row shows it.
inline QPoint rowPoint(QDialog* dialog, const QString& shown) {
    const int row = static_cast<int>(shownNames(dialog).indexOf(shown));
    if (row < 0) {
        ADD_FAILURE() << "no row shows " << shown.toStdString();
        return {};
    }
    return rowPointAt(dialog, row);
}

inline void clickRowAt(QDialog* dialog, int row) {
    QTest::mouseClick(listOf(dialog)->viewport(), Qt::LeftButton, {}, rowPointAt(dialog, row));
}

inline void clickRow(QDialog* dialog, const QString& shown) {
    const QPoint at = rowPoint(dialog, shown);
    if (!at.isNull()) {
        QTest::mouseClick(listOf(dialog)->viewport(), Qt::LeftButton, {}, at);
    }
}

inline void doubleClickRow(QDialog* dialog, const QString& shown) {
    const QPoint at = rowPoint(dialog, shown);
    if (!at.isNull()) {
        QTest::mouseClick(listOf(dialog)->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(listOf(dialog)->viewport(), Qt::LeftButton, {}, at);
    }
}

// Answers the next question box (replace the file?) with the button once it shows; the text
// it asked comes back, empty while no box has shown. Tries for two seconds.
inline std::shared_ptr<QString> answerQuestion(QMessageBox::StandardButton button,
                                               std::shared_ptr<QString> text = nullptr,
                                               int triesLeft = 200) {
    if (!text) {
        text = std::make_shared<QString>();
    }
    QTimer::singleShot(10, [button, text, triesLeft] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *text = box->text();
            box->button(button)->click();
        } else if (triesLeft > 0) {
            answerQuestion(button, text, triesLeft - 1);
        }
    });
    return text;
}
