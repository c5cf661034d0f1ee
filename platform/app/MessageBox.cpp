#include "app/MessageBox.h"

#include <QMessageBox>

namespace {

struct Recorder {
    bool on = false;
    std::vector<MessageBox::Record> records;
    std::vector<MessageBox::Answer> answers;
};

Recorder& recorder() {
    static Recorder instance;
    return instance;
}

QMessageBox::Icon qtIcon(MessageBox::Icon icon) {
    switch (icon) {
        case MessageBox::Icon::Information:
            return QMessageBox::Information;
        case MessageBox::Icon::Warning:
            return QMessageBox::Warning;
        case MessageBox::Icon::Error:
            return QMessageBox::Critical;
        case MessageBox::Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void MessageBox::show(QWidget* parent, const QString& text, const QString& caption, Icon icon) {
    if (recorder().on) {
        recorder().records.push_back({text, caption, icon});
        return;
    }
    QMessageBox box(qtIcon(icon), caption, text, QMessageBox::Ok, parent);
    box.setObjectName("MessageBox");
    // Texts carry paths and papers' words, never markup: Qt would guess "<b>" is some.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

MessageBox::Answer MessageBox::ask(QWidget* parent, const QString& text, const QString& caption) {
    if (recorder().on) {
        recorder().records.push_back({text, caption, Icon::Warning});
        std::vector<Answer>& answers = recorder().answers;
        if (answers.empty()) {
            return Answer::Cancel;
        }
        const Answer next = answers.front();
        answers.erase(answers.begin());
        return next;
    }
    QMessageBox box(QMessageBox::Warning, caption, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setObjectName("MessageBox");
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;
    }
}

void MessageBox::setNextAnswer(Answer answer) {
    recorder().answers.push_back(answer);
}

void MessageBox::startRecording() {
    recorder().on = true;
    recorder().records.clear();
    recorder().answers.clear();
}

void MessageBox::stopRecording() {
    recorder().on = false;
    recorder().records.clear();
    recorder().answers.clear();
}

bool MessageBox::recording() {
    return recorder().on;
}

const std::vector<MessageBox::Record>& MessageBox::recorded() {
    return recorder().records;
}

void MessageBox::clearRecorded() {
    recorder().records.clear();
}
