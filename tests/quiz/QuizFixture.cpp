#include "QuizFixture.h"

#include "quiz/QuizApp.h"
#include "quiz/QuizState.h"
#include "quiz/Students.h"
#include "quiz/Contrast.h"
#include "widgets/TFileListBox.h"
#include "widgets/TSpinEdit.h"
#include "quiz/TeachersForm.h"

#include "common/AnsiText.h"
#include "Unprivileged.h"
#include "app/MessageBox.h"
#include "app/ProgramDirectory.h"

#include <QColor>
#include <QDir>
#include <QPalette>
#include <QWidget>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

QColor readableRed(const QWidget* on) {
    return Contrast::readableOn(QColor(255, 0, 0), on->palette().color(QPalette::Window));
}
using namespace Qt::StringLiterals;

QByteArray PaperText(const std::string& topic, int count,
                     const std::vector<PaperQuestion>& questions) {
    std::string text =
        "[Main]\r\nTopic=" + topic + "\r\nQuestions=" + std::to_string(count) + "\r\n";
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const PaperQuestion& q = questions[i];
        text += "[Q" + std::to_string(i + 1) + "]\r\nQuestion=" + q.question + "\r\n";
        for (int k = 0; k < 4; ++k) {
            text += "Answer" + std::to_string(k + 1) + "=" + q.answers[k] + "\r\n";
        }
        text += "Correct=" + q.correct + "\r\n";
    }
    return QByteArray::fromStdString(text);
}

void QuizFixture::SetUp() {
    m_oldCurrent = QDir::currentPath();
    ASSERT_TRUE(QDir().mkpath(binPath()));
    QDir::setCurrent(binPath());
    SetProgramDirectoryForTesting(binPath());
    QuizState = QuizStateRecord{};
    QuizSettings = QuizSettingsRecord{};
    MessageBox::startRecording();
}

void QuizFixture::TearDown() {
    stop();
    MessageBox::stopRecording();
    SetProgramDirectoryForTesting({});
    QDir::setCurrent(m_oldCurrent);
}

void QuizFixture::start(const QStringList& arguments) {
    CreateQuizWindows(QStringList{u"Vezu"_s} + arguments);
    m_started = true;
}

void QuizFixture::stop() {
    if (m_started) {
        DestroyQuizWindows();
        m_started = false;
    }
}

void QuizFixture::runQuiz(const QString& paper, int limit) {
    if (QuizState.TeachersForm == nullptr) {
        start();
    }
    setup()->FileList->setFileName(paper);
    setup()->TimeSelect->setValue(limit);
    QTest::mouseClick(setup()->StartBtn, Qt::LeftButton);
    ASSERT_TRUE(quiz()->isVisible());
}

TTeachersForm* QuizFixture::setup() const {
    return QuizState.TeachersForm;
}

TStudentsForm* QuizFixture::quiz() const {
    return QuizState.StudentsForm;
}

QString QuizFixture::write(const QString& name, const QByteArray& content) const {
    const QString path = folder.file(u"bin/"_s + name);
    QDir().mkpath(QFileInfo(path).path());
    folder.write(u"bin/"_s + name, content);
    return path;
}

QByteArray QuizFixture::settingsFile() const {
    return folder.read(u"bin/settings.dat"_s);
}

bool QuizFixture::rerunUnprivileged() {
    return rerunAsNobody();
}
