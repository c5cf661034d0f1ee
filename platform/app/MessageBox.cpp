#include "app/MessageBox.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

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

// Room in a title bar beside its caption: the window's icon, the close box, the margins.
constexpr int kTitleBarButtons = 120;

// A box is as wide as its text needs, which for a short text left its caption cut in the
// title bar ("File ... und"). It is made wide enough for the caption in a title bar's type,
// which desktops draw bold and larger than the text's.
void fitCaption(QMessageBox& box, const QString& caption) {
    QFont title = box.font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.25);
    const int needed = QFontMetrics(title).horizontalAdvance(caption) + kTitleBarButtons;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

}  // namespace

void MessageBox::show(QWidget* parent, const QString& text, const QString& caption, Icon icon) {
    if (recorder().on) {
        recorder().records.push_back({text, caption, icon});
        return;
    }
    make(parent, text, caption, icon)->exec();
}

std::unique_ptr<QMessageBox> MessageBox::make(QWidget* parent, const QString& text,
                                              const QString& caption, Icon icon) {
    auto box = std::make_unique<QMessageBox>(qtIcon(icon), caption, text, QMessageBox::Ok, parent);
    box->setObjectName("MessageBox");
    // Texts carry paths and papers' words, never markup: Qt would guess "<b>" is some.
    box->setTextFormat(Qt::PlainText);
    fitCaption(*box, caption);
    return box;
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
