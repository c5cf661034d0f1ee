#pragma once

#include "maker/EditorState.h"
#include "dialogs/FileDialog.h"
#include "maker/Maker.h"
#include "maker/MakerApp.h"
#include "app/MessageBox.h"
#include "TestFolder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The seven texts of the editor's fields, topic first.
struct Fields {
    QString topic, question, answer1, answer2, answer3, answer4, correct;
    bool operator==(const Fields&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Fields& f) {
    return out << '{' << f.topic.toStdString() << '|' << f.question.toStdString() << '|'
               << f.answer1.toStdString() << '|' << f.answer2.toStdString() << '|'
               << f.answer3.toStdString() << '|' << f.answer4.toStdString() << '|'
               << f.correct.toStdString() << '}';
}

// Types text of any characters, one key event each (QTest::keyClicks knows only ASCII).
void typeText(QWidget* widget, const QString& text);

// A paper's text with CR LF lines: "[Main]", "Topic=..." and so on.
QByteArray paperText(std::initializer_list<const char*> lines);
// A paper with the topic "Topic" and questions 1 to count: "Question k", "Ak.1" to "Ak.4",
// correct "Ak.2".
QByteArray numberedPaper(int count);
Fields numberedQuestion(int k);

// The editor's window started as the program starts it, with the process-wide state,
// message boxes and dialog answers reset, in a temporary folder of its own.
class MakerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TMakerForm& start(const QStringList& arguments = {});
    // File, New or File, Open answered with a file of the test folder.
    void newPaper(const QString& name);
    void openPaper(const QString& name);

    QLineEdit* edit(const char* name) const;
    QPushButton* button(const char* name) const;
    void click(const char* buttonName) const;
    void fill(const Fields& fields) const;
    Fields shown() const;
    QString status() const;
    QString number() const;
    // A key of the paper in the test folder, or "<none>".
    std::string stored(const QString& paper, const char* section, const char* key) const;

    TestFolder folder;
    std::unique_ptr<TMakerForm> form;
};
