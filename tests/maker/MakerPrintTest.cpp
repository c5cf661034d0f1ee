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
    QStringList lines = text.split('\n');
    for (QString& line : lines) {
        line = line.trimmed();
    }
    lines.removeAll("");
    return lines;
}

TEST(PaperSheet, ListsTheQuestionsThenTheirAnswerKey) {
    QuestionPaper paper;
    paper.Topic = "Capitals & <Rivers>";
    paper.Questions = {
        question("Capital of France?", {"Lyon", "Paris", "Nice", "Metz"}, "Paris"),
        question("<b>not bold</b> \xe9t\xe9?", {"a & b", "c", "d", "e"}, "e"),
        question("Broken?", {"x", "y", "z", "w"}, "v"),
    };
    const QStringList expected = {
        "Capitals & <Rivers>",
        "1. Capital of France?",
        "A. Lyon",
        "B. Paris",
        "C. Nice",
        "D. Metz",
        QString::fromUtf8("2. <b>not bold</b> \u00e9t\u00e9?"),
        "A. a & b",
        "B. c",
        "C. d",
        "D. e",
        "3. Broken?",
        "A. x",
        "B. y",
        "C. z",
        "D. w",
        "Capitals & <Rivers> - Answer Key",
        "1. B. Paris",
        "2. D. e",
        "3. none of the answers (v)",
    };
    EXPECT_EQ(linesOf(PaperSheet::document(paper)->toPlainText()), expected);
    paper.Topic = "";
    EXPECT_EQ(linesOf(PaperSheet::document(paper)->toPlainText()).mid(15, 1),
              QStringList{"Answer Key"});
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
    EXPECT_EQ(MessageBox::recorded()[0].text, "Create or open a paper before printing it.");
    EXPECT_EQ(MessageBox::recorded()[0].caption, "Print");
    newPaper("p.qqq");
    fill(numberedQuestion(1));
    form->PrintMM->trigger();
    ASSERT_EQ(MessageBox::recorded().size(), 2u);
    EXPECT_EQ(MessageBox::recorded()[1].text, "This paper holds no saved question to print.");
}

// The paper as saved, not the texts on screen: a sheet page and an answer key page.
TEST_F(MakerPrint, PreviewsThePaperAndSavesItAsPdf) {
    folder.write("three.qqq", numberedPaper(3));
    start({folder.file("three.qqq")});
    edit("QuestionEd")->setText("Not saved");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const QString pdf = folder.file(QString("sheet%1.pdf").arg(round));
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        int pages = 0;
        whenPreviewShows([&pages, pdf](QPrintPreviewDialog* preview) {
            auto* view = preview->findChild<QPrintPreviewWidget*>();
            ASSERT_NE(view, nullptr);
            pages = view->pageCount();
            auto* save = preview->findChild<QAction*>("SavePdfAction");
            ASSERT_NE(save, nullptr);
            EXPECT_EQ(save->text(), "Save as PDF...");
            // Printing and saving lead the tool bar, so that a narrow screen shows them.
            auto* tools = preview->findChild<QToolBar*>();
            ASSERT_NE(tools, nullptr);
            EXPECT_EQ(tools->actions().value(2), save);
            EXPECT_EQ(tools->actions().value(1)->text(), "Print");
            FileDialog::setNextFileName(pdf);
            save->trigger();
        });
        QTest::keyClick(edit("Answer1Ed"), Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(pages, 2);
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.read(5) == "%PDF-");
        EXPECT_TRUE(MessageBox::recorded().empty());
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            continue;
        }
        QProcess text;
        text.start("pdftotext", {pdf, "-"});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QStringList lines = linesOf(QString::fromUtf8(text.readAllStandardOutput()));
        for (const char* line : {"Topic", "1. Question 1", "A. A1.1", "D. A1.4", "3. Question 3",
                                 "Topic - Answer Key", "1. B. A1.2", "3. B. A3.2"}) {
            EXPECT_TRUE(lines.contains(line)) << line;
        }
        EXPECT_FALSE(lines.contains("Not saved"));
    }
}

TEST_F(MakerPrint, APdfThatCannotBeWrittenIsReported) {
    folder.write("one.qqq", numberedPaper(1));
    start({folder.file("one.qqq")});
    const QString pdf = folder.file("no folder/sheet.pdf");
    whenPreviewShows([pdf](QPrintPreviewDialog* preview) {
        FileDialog::setNextFileName(pdf);
        preview->findChild<QAction*>("SavePdfAction")->trigger();
    });
    form->PrintMM->trigger();
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text, "Unable to write to " + pdf + ".");
    EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
