// The record that a quiz run through the real windows leaves for the teacher.
#include "MediaFixture.h"
#include "quiz/Output.h"
#include "quiz/QuizRecord.h"
#include "quiz/QuizState.h"
#include "quiz/Students.h"
#include "quiz/TeachersForm.h"

#include "app/MessageBox.h"
#include "results/ResultLog.h"
#include "widgets/TFileListBox.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Results::AnswerRecord;
using Results::AttemptRecord;

const std::vector<PaperQuestion> kCapitals = {
    {"Capital of France?", {"Lyon", "Paris", "Nice", "Lille"}, "Paris"},
    {"Capital of Spain?", {"Madrid", "Seville", "Bilbao", "Valencia"}, "Madrid"},
    {"Capital of Peru?", {"Cusco", "Lima", "Arequipa", "Puno"}, "Lima"},
};
const std::vector<PaperQuestion> kSquare = {
    {"Sides of a square?", {"3", "4", "5", "6"}, "4"},
};

// One answer step: the answer button pressed first (0: none), and whether the countdown runs
// out instead of Next being clicked.
struct Step {
    int button;
    bool timeOut;
};

// What the record of a step holds for the question put.
AnswerRecord expectedAnswer(const PaperQuestion& q, int number, const Step& step, int64_t millis) {
    AnswerRecord a;
    a.number = number;
    a.question = q.question;
    a.chosenIndex = step.button;
    a.chosen = step.button ? q.answers[step.button - 1] : "";
    a.right = a.chosen == q.correct;
    a.timedOut = step.timeOut;
    a.millis = millis;
    return a;
}

std::string loginName() {
    return ::getpwuid(::geteuid())->pw_name;
}

class QuizRecordTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        QuizRecord::setClock([this] { return m_now; });
    }
    void TearDown() override {
        QuizRecord::waitStored(std::chrono::seconds(10));
        QuizRecord::setClock(nullptr);
        MediaFixture::TearDown();
    }

    // Answers the questions as the steps say, each taking a second more than the last.
    void answer(const std::vector<Step>& steps) {
        int64_t seconds = 0;
        for (const Step& step : steps) {
            m_now += ++seconds * 1000;
            if (step.button) {
                quiz()->answerButton(step.button)->setChecked(true);
            }
            if (step.timeOut) {
                const int before = QuizState.QuestionNumber;
                const bool last = !quiz()->NextBtn->isEnabled();
                for (int tick = 0; tick < 40 && QuizState.QuestionNumber == before &&
                                   quiz()->NextBtn->isEnabled() == !last;
                     ++tick) {
                    quiz()->CounterTimer();
                }
            } else {
                QTest::mouseClick(quiz()->NextBtn, Qt::LeftButton);
            }
        }
        quiz()->PauseTimerTimer();
        ASSERT_TRUE(QuizState.OutputForm->isVisible());
    }

    std::vector<AttemptRecord> stored() {
        EXPECT_TRUE(QuizRecord::waitStored(std::chrono::seconds(10)));
        const std::string log =
            QuizRecord::localFolder().toStdString() + "/" +
            Results::logFileName(loginName(), QSysInfo::machineHostName().toStdString());
        return Results::readLog(log).records;
    }

    void expectRecord(const AttemptRecord& r, const QString& paper, const std::string& topic,
                      const std::vector<PaperQuestion>& questions, const std::vector<Step>& steps,
                      int limit) {
        EXPECT_EQ(r.login, loginName());
        EXPECT_EQ(r.computer, QSysInfo::machineHostName().toStdString());
        EXPECT_TRUE(
            QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"_s)
                .match(QString::fromStdString(r.when))
                .hasMatch())
            << r.when;
        EXPECT_EQ(r.paperPath, paper.toStdString());
        EXPECT_EQ(r.topic, topic);
        EXPECT_EQ(r.timeLimit, limit);
        std::vector<AnswerRecord> answers;
        int score = 0;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            answers.push_back(expectedAnswer(questions[k], static_cast<int>(k + 1), steps[k],
                                             static_cast<int64_t>(k + 1) * 1000));
            score += answers.back().right ? 1 : 0;
        }
        EXPECT_EQ(r.answers, answers);
        EXPECT_EQ(r.score, score);
        EXPECT_EQ(r.count, static_cast<int>(questions.size()));
        EXPECT_DOUBLE_EQ(r.percentage, PercentageOf(score, static_cast<int>(questions.size())));
        EXPECT_EQ(r.id.size(), 32u);
    }

    int64_t m_now = 1000000;
};

TEST_F(QuizRecordTest, EachRunLeavesExactlyTheRecordOfWhatWasAnswered) {
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* band;
    } cases[] = {
        {"all right", {{2, false}, {1, false}, {2, false}}, "Brilliant"},
        {"all wrong", {{1, false}, {2, false}, {3, false}}, "TryAgain"},
        {"time-outs: none chosen, one chosen, then Next with none",
         {{0, true}, {1, true}, {0, false}},
         "TryAgain"},
        {"two right of three", {{2, false}, {1, false}, {4, true}}, "Fair"},
    };
    const QString paper = write(u"Capitals.qqq"_s, PaperText("Capitals", 3, kCapitals));
    std::size_t runs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first run starts from the setup window; later ones by Reset.
        if (runs == 0) {
            runQuiz(paper, 15);
        } else {
            QTest::mouseClick(QuizState.OutputForm->ResetBtn, Qt::LeftButton);
        }
        answer(c.steps);
        const std::vector<AttemptRecord> records = stored();
        ASSERT_EQ(records.size(), ++runs);
        expectRecord(records.back(), paper, "Capitals", kCapitals, c.steps, 15);
        EXPECT_EQ(records.back().band, c.band);
    }
    EXPECT_TRUE(MessageBox::recorded().empty());
}

TEST_F(QuizRecordTest, NewVezuAndCustomTextAndSoundsChangeNothingButThePaper) {
    write(u"Messages.dat"_s, "One\r\nTwo\r\nThree\r\nFour\r\nFive\r\n");
    writeSounds({"Correct.wav", "Wrong.wav", "Brilliant.wav", "Good.wav", "Fair.wav", "NotBad.wav",
                 "TryAgain.wav"});
    const QString capitals = write(u"Capitals.qqq"_s, PaperText("Capitals", 3, kCapitals));
    const QString square = write(u"Square.qqq"_s, PaperText("Square", 1, kSquare));
    start();
    setup()->UseCustomText->trigger();
    setup()->UseCustomSounds->trigger();
    for (int round = 0; round < 2; ++round) {
        runQuiz(capitals, 20);
        answer({{2, false}, {2, false}, {2, false}});
        QTest::mouseClick(QuizState.OutputForm->NewBtn, Qt::LeftButton);
        runQuiz(square, 25);
        answer({{2, false}});
        QTest::mouseClick(QuizState.OutputForm->NewBtn, Qt::LeftButton);
    }
    const std::vector<AttemptRecord> records = stored();
    ASSERT_EQ(records.size(), 4u);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        expectRecord(records[round * 2], capitals, "Capitals", kCapitals,
                     {{2, false}, {2, false}, {2, false}}, 20);
        expectRecord(records[round * 2 + 1], square, "Square", kSquare, {{2, false}}, 25);
    }
    EXPECT_TRUE(MessageBox::recorded().empty());
}

TEST_F(QuizRecordTest, ALabsFolderBesideThePaperGetsTheRecordToo) {
    const QString paper = write(u"lab/Capitals.qqq"_s, PaperText("Capitals", 3, kCapitals));
    ASSERT_TRUE(QDir().mkpath(binPath() + u"/lab/Vezu Results"_s));
    runQuiz(paper, 15);
    answer({{2, false}, {1, false}, {2, false}});
    ASSERT_EQ(stored().size(), 1u);
    const std::string log =
        (binPath() + u"/lab/Vezu Results/"_s).toStdString() +
        Results::logFileName(loginName(), QSysInfo::machineHostName().toStdString());
    const std::vector<AttemptRecord> shared = Results::readLog(log).records;
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0], stored()[0]);
}

TEST_F(QuizRecordTest, AFolderThatCannotBeWrittenShowsNoBoxAndTheResultStands) {
    // The data folder is a file: no results folder can be made in it.
    folder.write(u"data-is-a-file"_s, "x");
    qputenv("XDG_DATA_HOME", folder.file(u"data-is-a-file"_s).toUtf8());
    const QString paper = write(u"Capitals.qqq"_s, PaperText("Capitals", 3, kCapitals));
    runQuiz(paper, 15);
    answer({{2, false}, {1, false}, {2, false}});
    EXPECT_TRUE(QuizRecord::waitStored(std::chrono::seconds(10)));
    EXPECT_TRUE(MessageBox::recorded().empty());
    EXPECT_EQ(QuizState.OutputForm->PercentageLbl->text(), u"100%"_s);
    EXPECT_TRUE(QuizState.OutputForm->isVisible());
}

}  // namespace
