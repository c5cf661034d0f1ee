#pragma once

#include <QString>

#include <memory>
#include <vector>

class QMessageBox;
class QWidget;

// Modal message boxes with one OK button, and questions answered Yes, No or Cancel. Tests
// switch on recording, so that a box is noted instead of shown and nothing waits for a click;
// a question recorded so is answered with the answer queued for it, or Cancel.
class MessageBox {
public:
    enum class Icon { None, Information, Warning, Error };

    enum class Answer { Yes, No, Cancel };

    struct Record {
        QString text;
        QString caption;
        Icon icon;
    };

    // Shows the box and returns when it is closed. The text is shown as plain text.
    static void show(QWidget* parent, const QString& text, const QString& caption, Icon icon);

    // A question with Yes (the default), No and Cancel (Escape); the answer clicked.
    static Answer ask(QWidget* parent, const QString& text, const QString& caption);
    // While recording: the answer of the next question.
    static void setNextAnswer(Answer answer);
    // The box that show() runs, made but not shown: wide enough for its caption.
    static std::unique_ptr<QMessageBox> make(QWidget* parent, const QString& text,
                                             const QString& caption, Icon icon);

    static void startRecording();
    static void stopRecording();
    static bool recording();
    static const std::vector<Record>& recorded();
    static void clearRecorded();
};
