#include "app/MessageBox.h"

#include "Accessibility.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Shows a real box and looks at it from the event loop before pressing its OK button.
void showAndLook(const QString& text, const QString& caption, MessageBox::Icon icon,
                 const std::function<void(QMessageBox*)>& look) {
    bool looked = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        EXPECT_NE(box, nullptr);
        if (box == nullptr) {
            if (QWidget* other = QApplication::activeModalWidget()) {
                other->close();
            }
            return;
        }
        looked = true;
        look(box);
        box->button(QMessageBox::Ok)->click();
    });
    MessageBox::show(nullptr, text, caption, icon);
    EXPECT_TRUE(looked);
}

TEST(MessageBoxText, MarkupShowsAsWritten) {
    const QString texts[] = {
        u"Unable to write to /tmp/<b>big</b><br>x.qqq."_s,
        u"<html><body><h1>Topic</h1></body></html>"_s,
        u"Fish & Chips <i>&amp;</i> peas"_s,
        u"<img src=\"/etc/passwd\">"_s,
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        showAndLook(text, u"Vezu <b>Reader</b>"_s, MessageBox::Icon::Error, [&](QMessageBox* box) {
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->text(), text);
            auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_EQ(label->text(), text);
            EXPECT_EQ(box->windowTitle(), u"Vezu <b>Reader</b>"_s);
        });
    }
}

TEST(MessageBoxText, EveryControlHasAName) {
    for (const MessageBox::Icon icon : {MessageBox::Icon::None, MessageBox::Icon::Error}) {
        showAndLook(u"You Must Select A File"_s, u"File Not Found"_s, icon, [](QMessageBox* box) {
            EXPECT_EQ(Accessibility::unnamedControls(box), std::vector<std::string>());
            EXPECT_EQ(Accessibility::name(box->button(QMessageBox::Ok)), u"OK"_s);
            EXPECT_EQ(Accessibility::name(box), u"File Not Found"_s);
        });
    }
}

}  // namespace
