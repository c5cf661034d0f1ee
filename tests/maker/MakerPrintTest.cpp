// File, Print...: the paper as a test sheet and an answer key, previewed and saved as PDF.
#include "MakerFixture.h"

#include "maker/PaperSheet.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QuestionRecord question(const char* text, std::array<const char*, 4> answers, const char* correct) {
    QuestionRecord q;
    q.Question = text;
    for (int k = 1; k <= 4; ++k) {
        q.answer(k) = answers[static_cast<std::size_t>(k - 1)];
    }
    q.Correct = correct;
    return q;
}

QStringList linesOf(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        line = line.trimmed();
    }
    lines.removeAll(u""_s);
    return lines;
}

TEST(PaperSheet, ListsTheQuestionsThenTheirAnswerKey) {
    QuestionPaper paper;
    paper.Topic = "Capitals & <Rivers>";
    paper.Questions = {
        question("Capital of France?", {"Lyon", "Paris", "Nice", "Metz"}, "Paris"),
        question("<b>not bold</b> \u00e9t\u00e9?", {"a & b", "c", "d", "e"}, "e"),
        question("Broken?", {"x", "y", "z", "w"}, "v"),
    };
    const QStringList expected = {
        u"Capitals & <Rivers>"_s,
        u"1. Capital of France?"_s,
        u"A. Lyon"_s,
        u"B. Paris"_s,
        u"C. Nice"_s,
        u"D. Metz"_s,
        QString::fromUtf8("2. <b>not bold</b> \u00e9t\u00e9?"),
        u"A. a & b"_s,
        u"B. c"_s,
        u"C. d"_s,
        u"D. e"_s,
        u"3. Broken?"_s,
        u"A. x"_s,
        u"B. y"_s,
        u"C. z"_s,
        u"D. w"_s,
        u"Capitals & <Rivers> - Answer Key"_s,
        u"1. B. Paris"_s,
        u"2. D. e"_s,
        u"3. none of the answers (v)"_s,
    };
    EXPECT_EQ(linesOf(PaperSheet::document(paper)->toPlainText()), expected);
    paper.Topic = "";
    EXPECT_EQ(linesOf(PaperSheet::document(paper)->toPlainText()).mid(15, 1),
              QStringList{u"Answer Key"_s});
}

// The first answer equal to the correct one gives the letter, as the quiz takes it.
TEST(PaperSheet, TheCorrectLetterIsTheFirstEqualAnswer) {
    EXPECT_EQ(PaperSheet::correctLetter(question("q", {"a", "b", "b", "c"}, "b")), 'B');
    EXPECT_EQ(PaperSheet::correctLetter(question("q", {"a", "b", "c", "d"}, "d")), 'D');
    EXPECT_EQ(PaperSheet::correctLetter(question("q", {"a", "b", "c", "d"}, "A")), 0);
    EXPECT_EQ(PaperSheet::correctLetter(question("q", {"a", "b", "c", "d "}, "d")), 0);
}

class MakerPrint : public MakerTest {
protected:
    // Runs act on the preview once it shows, then closes it.
    void whenPreviewShows(std::function<void(QPrintPreviewDialog*)> act) {
        QTimer::singleShot(0, [act] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
            if (!preview) {
                ADD_FAILURE() << "no print preview is showing";
                if (modal) {
                    modal->close();
                }
                return;
            }
            act(preview);
            preview->reject();
        });
    }
};

TEST_F(MakerPrint, NeedsAPaperWithASavedQuestion) {
    start();
    form->PrintMM->trigger();
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text, u"Create or open a paper before printing it."_s);
    EXPECT_EQ(MessageBox::recorded()[0].caption, u"Print"_s);
    newPaper(u"p.qqq"_s);
    fill(numberedQuestion(1));
    form->PrintMM->trigger();
    ASSERT_EQ(MessageBox::recorded().size(), 2u);
    EXPECT_EQ(MessageBox::recorded()[1].text, u"This paper holds no saved question to print."_s);
}

// The paper as saved, not the texts on screen: a sheet page and an answer key page.
TEST_F(MakerPrint, PreviewsThePaperAndSavesItAsPdf) {
    folder.write(u"three.qqq"_s, numberedPaper(3));
    start({folder.file(u"three.qqq"_s)});
    edit("QuestionEd")->setText(u"Not saved"_s);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const QString pdf = folder.file(u"sheet%1.pdf"_s.arg(round));
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        int pages = 0;
        whenPreviewShows([&pages, pdf](QPrintPreviewDialog* preview) {
            auto* view = preview->findChild<QPrintPreviewWidget*>();
            ASSERT_NE(view, nullptr);
            pages = view->pageCount();
            auto* save = preview->findChild<QAction*>(u"SavePdfAction"_s);
            ASSERT_NE(save, nullptr);
            EXPECT_EQ(save->text(), u"Save as PDF..."_s);
            // Printing and saving lead the tool bar, so that a narrow screen shows them.
            auto* tools = preview->findChild<QToolBar*>();
            ASSERT_NE(tools, nullptr);
            EXPECT_EQ(tools->actions().value(2), save);
            EXPECT_EQ(tools->actions().value(1)->text(), u"Print"_s);
            FileDialog::setNextFileName(pdf);
            save->trigger();
        });
        QTest::keyClick(edit("Answer1Ed"), Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(pages, 2);
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.read(5) == "%PDF-");
        EXPECT_TRUE(MessageBox::recorded().empty());
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) {
            continue;
        }
        QProcess text;
        text.start(u"pdftotext"_s, {pdf, u"-"_s});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QStringList lines = linesOf(QString::fromUtf8(text.readAllStandardOutput()));
        for (const char* line : {"Topic", "1. Question 1", "A. A1.1", "D. A1.4", "3. Question 3",
                                 "Topic - Answer Key", "1. B. A1.2", "3. B. A3.2"}) {
            EXPECT_TRUE(lines.contains(QLatin1StringView(line))) << line;
        }
        EXPECT_FALSE(lines.contains(u"Not saved"_s));
    }
}

TEST_F(MakerPrint, APdfThatCannotBeWrittenIsReported) {
    folder.write(u"one.qqq"_s, numberedPaper(1));
    start({folder.file(u"one.qqq"_s)});
    const QString pdf = folder.file(u"no folder/sheet.pdf"_s);
    whenPreviewShows([pdf](QPrintPreviewDialog* preview) {
        FileDialog::setNextFileName(pdf);
        preview->findChild<QAction*>(u"SavePdfAction"_s)->trigger();
    });
    form->PrintMM->trigger();
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text, u"Unable to write to "_s + pdf + u"."_s);
    EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
