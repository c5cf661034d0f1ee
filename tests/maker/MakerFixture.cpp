#include "MakerFixture.h"

#include "ini/TIniFile.h"

#include <QApplication>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

void typeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, length));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text.mid(i, length));
        QApplication::sendEvent(widget, &release);
        i += length - 1;
    }
}

QByteArray paperText(std::initializer_list<const char*> lines) {
    QByteArray text;
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

Fields numberedQuestion(int k) {
    const QString a = u"A%1."_s.arg(k);
    return {u"Topic"_s, u"Question %1"_s.arg(k), a + u"1"_s, a + u"2"_s, a + u"3"_s, a + u"4"_s,
            a + u"2"_s};
}

QByteArray numberedPaper(int count) {
    QByteArray text = "[Main]\r\nTopic=Topic\r\nQuestions=" + QByteArray::number(count) + "\r\n";
    for (int k = 1; k <= count; ++k) {
        const Fields f = numberedQuestion(k);
        text += "[Q" + QByteArray::number(k) + "]\r\n";
        for (const auto& [key, value] : {std::pair{"Question", f.question},
                                         {"Answer1", f.answer1},
                                         {"Answer2", f.answer2},
                                         {"Answer3", f.answer3},
                                         {"Answer4", f.answer4},
                                         {"Correct", f.correct}}) {
            text += QByteArray(key) + "=" + value.toLatin1() + "\r\n";
        }
    }
    return text;
}

void MakerTest::SetUp() {
    EditorState = EditorStateRecord{};
    MessageBox::startRecording();
    FileDialog::clearNextAnswers();
}

void MakerTest::TearDown() {
    form.reset();
    MessageBox::stopRecording();
    FileDialog::clearNextAnswers();
}

TMakerForm& MakerTest::start(const QStringList& arguments) {
    form = StartEditor(QStringList{u"Tallowick"_s} + arguments);
    form->show();
    return *form;
}

void MakerTest::newPaper(const QString& name) {
    FileDialog::setNextFileName(folder.file(name));
    form->NewFileMM->trigger();
}

void MakerTest::openPaper(const QString& name) {
    FileDialog::setNextFileName(folder.file(name));
    form->OpenFileMM->trigger();
}

QLineEdit* MakerTest::edit(const char* name) const {
    auto* found = form->findChild<QLineEdit*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QPushButton* MakerTest::button(const char* name) const {
    auto* found = form->findChild<QPushButton*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void MakerTest::click(const char* buttonName) const {
    QTest::mouseClick(button(buttonName), Qt::LeftButton);
}

void MakerTest::fill(const Fields& f) const {
    edit("TopicNameEd")->setText(f.topic);
    edit("QuestionEd")->setText(f.question);
    edit("Answer1Ed")->setText(f.answer1);
    edit("Answer2Ed")->setText(f.answer2);
    edit("Answer3Ed")->setText(f.answer3);
    edit("Answer4Ed")->setText(f.answer4);
    edit("CorrectAnswerEd")->setText(f.correct);
}

Fields MakerTest::shown() const {
    return {edit("TopicNameEd")->text(),    edit("QuestionEd")->text(), edit("Answer1Ed")->text(),
            edit("Answer2Ed")->text(),      edit("Answer3Ed")->text(),  edit("Answer4Ed")->text(),
            edit("CorrectAnswerEd")->text()};
}

QString MakerTest::status() const {
    auto* bar = form->findChild<QStatusBar*>(u"StatusBar1"_s);
    EXPECT_NE(bar, nullptr);
    return bar ? bar->currentMessage() : QString();
}

QString MakerTest::number() const {
    return edit("NoQuestionsEd")->text();
}

std::string MakerTest::stored(const QString& paper, const char* section, const char* key) const {
    return TIniFile(folder.bytesPath(paper)).ReadString(section, key, "<none>");
}
