// File, Results: the results window on the real widgets, with records written by the test
// into this user's results folder and the lab's folder beside the paper.
#include "MakerFixture.h"
#include "maker/ResultsForm.h"

#include "results/RecordLine.h"
#include "results/ResultFolders.h"
#include "results/ResultLog.h"
#include "results/ResultStore.h"
#include "desktop/XdgFolders.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Results::AnswerRecord;
using Results::AttemptRecord;

const char* const kQuestions[] = {"Q one", "Q two", "Q three"};

// 'R' right, 'W' wrong (answer "B"), 'T' timed out, 'C' answered when the question read
// otherwise. Percentages are those of the marks.
AttemptRecord attempt(const std::string& login, const std::string& marks, int seconds) {
    AttemptRecord a;
    a.id = "id-" + login;
    a.login = login;
    a.fullName = "Student " + login;
    a.computer = "pc-" + login;
    a.when = "2027-01-02T10:00:00+01:00";
    a.paperPath = "/elsewhere/Class.qqq";
    a.topic = "Class test";
    a.timeLimit = 20;
    a.count = 3;
    for (std::size_t k = 0; k < marks.size(); ++k) {
        AnswerRecord answer;
        answer.number = static_cast<int32_t>(k + 1);
        answer.question = marks[k] == 'C' ? "old text" : kQuestions[k];
        answer.right = marks[k] == 'R';
        answer.timedOut = marks[k] == 'T';
        answer.chosenIndex = marks[k] == 'W' ? 2 : (answer.right ? 1 : 0);
        answer.chosen = marks[k] == 'W' ? "B" : (answer.right ? "A" : "");
        answer.millis = seconds * 1000;
        a.answers.push_back(answer);
        a.score += answer.right ? 1 : 0;
    }
    a.percentage = a.score * 100.0 / 3;
    a.band = a.score == 3 ? "Brilliant" : "TryAgain";
    return a;
}

void append(const QString& log, const AttemptRecord& record) {
    ASSERT_EQ(Results::appendLine(log.toStdString(), Results::formatRecord(record)), 0);
}

class ResultsFormTest : public MakerTest {
protected:
    void SetUp() override {
        MakerTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(folder.file(u"class"_s)));
        folder.write(
            u"class/Class.qqq"_s,
            paperText({"[Main]", "Topic=Class test", "Questions=3", "[Q1]", "Question=Q one",
                       "[Q2]", "Question=Q two", "[Q3]", "Question=Q three"}));
        lab = folder.file(u"class/Vezu Results"_s);
        local = QString::fromStdString(
            Results::localResultsFolder(XdgFolders::dataHome().toStdString()));
        ASSERT_TRUE(QDir().mkpath(lab));
        ASSERT_TRUE(QDir().mkpath(local));
        // The class of the hand-worked table: two on this computer, three in the lab.
        append(local + u"/ann_pc.log"_s, attempt("ann", "RRR", 4));
        append(local + u"/bob_pc.log"_s, attempt("bob", "RRW", 6));
        append(lab + u"/cat_pc.log"_s, attempt("cat", "RWT", 8));
        append(lab + u"/dan_pc.log"_s, attempt("dan", "WWW", 2));
        append(lab + u"/eve_pc.log"_s, attempt("eve", "RCR", 10));
        append(lab + u"/ann_pc.log"_s, attempt("ann", "RRR", 4));  // delivered twice
        AttemptRecord other = attempt("fay", "RRR", 1);
        other.paperPath = "/elsewhere/Other.qqq";
        append(lab + u"/fay_pc.log"_s, other);
        // Hostile files: garbage, a torn line, half a record among whole ones.
        folder.write(u"class/Vezu Results/junk.log"_s, "\x01\x02garbage\nmore\n");
        const std::string line = Results::formatRecord(attempt("gus", "RRR", 1));
        folder.write(u"class/Vezu Results/torn.log"_s,
                     QByteArray::fromStdString(line.substr(0, 30)));
        start({folder.file(u"class/Class.qqq"_s)});
        form->ResultsMM->trigger();
        window = form->findChild<TResultsForm*>(u"ResultsForm"_s);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
    }
    void TearDown() override {
        window = nullptr;
        MakerTest::TearDown();
    }

    std::string cell(const char* table, int row, int column) const {
        auto* view = window->findChild<QTableWidget*>(QLatin1String(table));
        EXPECT_NE(view, nullptr);
        QTableWidgetItem* item = view ? view->item(row, column) : nullptr;
        return item ? item->text().toStdString() : "<none>";
    }
    QTableView* attempts() const { return window->findChild<QTableView*>(u"AttemptsView"_s); }

    QString lab, local;
    TResultsForm* window = nullptr;
};

TEST_F(ResultsFormTest, QuestionFiguresMatchTheHandWorkedTable) {
    const struct {
        const char* answers;
        const char* facility;
        const char* discrimination;
        const char* timeOuts;
        const char* mean;
        const char* wrong;
        const char* leftOut;
    } rows[] = {
        {"5", "80%", "0.53", "0", "6.0 s", "B (1)", ""},
        {"4", "50%", "0.71", "0", "5.0 s", "B (2)", "1 (question changed)"},
        {"5", "40%", "0.33", "1", "6.0 s", "B (2)", ""},
    };
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row + 1);
        EXPECT_EQ(cell("QuestionsView", row, 0), std::to_string(row + 1));
        EXPECT_EQ(cell("QuestionsView", row, 1), kQuestions[row]);
        EXPECT_EQ(cell("QuestionsView", row, 2), rows[row].answers);
        EXPECT_EQ(cell("QuestionsView", row, 3), rows[row].facility);
        EXPECT_EQ(cell("QuestionsView", row, 4), rows[row].discrimination);
        EXPECT_EQ(cell("QuestionsView", row, 5), rows[row].timeOuts);
        EXPECT_EQ(cell("QuestionsView", row, 6), rows[row].mean);
        EXPECT_EQ(cell("QuestionsView", row, 7), rows[row].wrong);
        EXPECT_EQ(cell("QuestionsView", row, 8), rows[row].leftOut);
    }
}

TEST_F(ResultsFormTest, HostileFilesAndOtherPapersAreCountedNotShown) {
    ASSERT_NE(attempts(), nullptr);
    EXPECT_EQ(attempts()->model()->rowCount(), 5);
    auto* summary = window->findChild<QLabel*>(u"SummaryLbl"_s);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->text().toStdString(),
              "Class test: 5 attempts by 5 students, mean 53%. Skipped as unreadable: 3 lines, 0 "
              "files. Records of other papers: 1.");
}

TEST_F(ResultsFormTest, AttemptsSortByPercentageAndShowTheirAnswers) {
    QTableView* view = attempts();
    ASSERT_NE(view, nullptr);
    view->sortByColumn(6, Qt::AscendingOrder);
    EXPECT_EQ(view->model()->index(0, 0).data().toString().toStdString(), "dan");
    EXPECT_EQ(view->model()->index(4, 0).data().toString().toStdString(), "ann");
    EXPECT_EQ(view->model()->index(0, 6).data().toString().toStdString(), "0%");
    view->sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(view->model()->index(0, 0).data().toString().toStdString(), "eve");
    EXPECT_EQ(view->model()->index(0, 8).data().toString().toStdString(), "yes");
    view->selectRow(2);  // cat
    EXPECT_EQ(cell("AnswersView", 0, 2), "A");
    EXPECT_EQ(cell("AnswersView", 1, 2), "B");
    EXPECT_EQ(cell("AnswersView", 1, 3), "wrong");
    EXPECT_EQ(cell("AnswersView", 2, 2), "(none)");
    EXPECT_EQ(cell("AnswersView", 2, 4), "yes");
    EXPECT_EQ(cell("AnswersView", 2, 5), "8.0");
    EXPECT_EQ(cell("AnswersView", 1, 6), "");
    view->selectRow(0);  // eve, whose second question read otherwise
    EXPECT_EQ(cell("AnswersView", 1, 1), "old text");
    EXPECT_EQ(cell("AnswersView", 1, 6), "yes");
}

TEST_F(ResultsFormTest, NewRecordsShowWithoutReopeningAndTheSelectionStays) {
    QTableView* view = attempts();
    view->sortByColumn(0, Qt::AscendingOrder);
    view->selectRow(1);  // bob
    for (int round = 0; round < 2; ++round) {
        append(lab + u"/hal_pc.log"_s, attempt("hal" + std::to_string(round), "RRR", 3));
        window->RefreshTimerTimer();
        EXPECT_EQ(view->model()->rowCount(), 6 + round);
        EXPECT_EQ(cell("AnswersView", 2, 3), "wrong");  // still bob's
    }
    EXPECT_EQ(window->RefreshTimer->interval(), TResultsForm::kRefreshMs);
    EXPECT_TRUE(window->RefreshTimer->isActive());
}

TEST_F(ResultsFormTest, TheCsvFileHoldsEveryAttemptWithAByteOrderMark) {
    FileDialog::setNextFileName(folder.file(u"out.csv"_s));
    QTest::mouseClick(window->ExportCsvBtn, Qt::LeftButton);
    const QByteArray csv = folder.read(u"out.csv"_s);
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(csv.toStdString(), window->csvText());
    EXPECT_EQ(csv.count("\r\n"), 6);
    EXPECT_TRUE(
        csv.contains("\r\neve,Student eve,pc-eve,2027-01-02T10:00:00+01:00,2,3,66.67,"
                     "TryAgain,1,A,changed,,1,A\r\n"))
        << csv.toStdString();
}

TEST_F(ResultsFormTest, ThePrintGoesToAPdfAndToAPreview) {
    FileDialog::setNextFileName(folder.file(u"out.pdf"_s));
    QTest::mouseClick(window->SavePdfBtn, Qt::LeftButton);
    EXPECT_TRUE(folder.read(u"out.pdf"_s).startsWith("%PDF"));
    // A PDF that cannot be written reaches the error report.
    FileDialog::setNextFileName(folder.file(u"no-such-folder/out.pdf"_s));
    QTest::mouseClick(window->SavePdfBtn, Qt::LeftButton);
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_TRUE(MessageBox::recorded()[0].text.startsWith(u"Unable to write to "_s));
    bool previewed = false;
    QTimer::singleShot(0, [&previewed] {
        QWidget* box = QApplication::activeModalWidget();
        previewed = box && box->objectName() == u"ResultsPreview"_s;
        if (box) {
            box->close();
        }
    });
    QTest::mouseClick(window->PrintBtn, Qt::LeftButton);
    EXPECT_TRUE(previewed);
}

TEST_F(ResultsFormTest, WithoutAPaperTheStatusBarSaysSo) {
    form.reset();
    EditorState = EditorStateRecord();
    start();
    form->ResultsMM->trigger();
    EXPECT_EQ(form->findChild<TResultsForm*>(u"ResultsForm"_s), nullptr);
    EXPECT_EQ(status().toStdString(), "Open a paper to see its results");
}

}  // namespace
