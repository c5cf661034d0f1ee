#pragma once

#include <QString>

#include <memory>
#include <vector>

class QMessageBox;
class QWidget;

// Modal message boxes with one OK button. Tests switch on recording, so that a box is
// noted instead of shown and nothing waits for a click.
class MessageBox {
public:
    enum class Icon { None, Information, Warning, Error };

    struct Record {
        QString text;
        QString caption;
        Icon icon;
    };

    // Shows the box and returns when it is closed. The text is shown as plain text.
    static void show(QWidget* parent, const QString& text, const QString& caption, Icon icon);

    // The box that show() runs, made but not shown: wide enough for its caption.
    static std::unique_ptr<QMessageBox> make(QWidget* parent, const QString& text,
                                             const QString& caption, Icon icon);

    static void startRecording();
    static void stopRecording();
    static bool recording();
    static const std::vector<Record>& recorded();
    static void clearRecorded();
};
