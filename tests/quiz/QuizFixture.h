#pragma once

#include "TestFolder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class QWidget;
class QColor;
class TTeachersForm;
class TStudentsForm;

// The red of the countdown and the messages in the shade that reads on the widget's ground
// (the pure red itself is too light for text on a light grey).
QColor readableRed(const QWidget* on);

// One question of a paper written by a test.
struct PaperQuestion {
    std::string question;
    std::string answers[4];
    std::string correct;
};

// The text of a paper in Windows-1252 with CR LF lines.
QByteArray PaperText(const std::string& topic, int count,
                     const std::vector<PaperQuestion>& questions);

// Each test: its own folder with a "bin" folder as the program's folder and as the current
// folder, fresh process-wide state, message boxes recorded, and the windows destroyed at
// the end.
class QuizFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the windows as start-up does, with the given arguments after the program.
    void start(const QStringList& arguments = {});
    void stop();
    // Starts the windows if needed, selects the paper, sets the time limit and presses
    // Start, so that the quiz window shows question 1.
    void runQuiz(const QString& paper, int limit);

    TTeachersForm* setup() const;
    TStudentsForm* quiz() const;

    // Writes a file in the program's folder (or under it) and gives its path.
    QString write(const QString& name, const QByteArray& content) const;
    QByteArray settingsFile() const;
    QString binPath() const { return folder.file(QStringLiteral("bin")); }

    TestFolder folder;

    // Root may read and write whatever the file modes say. A check of a refusal that runs as
    // root calls this and returns: it runs the same test again in a child process as the
    // user "nobody" and fails when the child fails. Skips when the child cannot be started.
    static bool rerunUnprivileged();

private:
    QString m_oldCurrent;
    bool m_started = false;
};
