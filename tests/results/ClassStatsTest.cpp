#include "results/ClassStats.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Results;

namespace {

const std::vector<std::string> kQuestions = {"Q one", "Q two", "Q three"};

// An attempt with the answers given as 'R' right, 'W' wrong (answer "B"), 'T' timed out,
// 'C' answered when the question read otherwise; seconds per answer.
AttemptRecord attempt(const std::string& login, const std::string& marks, int seconds) {
    AttemptRecord a;
    a.id = login;
    a.login = login;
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
    return a;
}

}  // namespace

// Five students; the figures below were worked out by hand.
//   ann  R R R   bob  R R W   cat  R W T   dan  W W W   eve  R C R
TEST(ClassStatsTest, FiguresOfASmallClassMatchTheHandWorkedTable) {
    const std::vector<AttemptRecord> attempts = {attempt("ann", "RRR", 4), attempt("bob", "RRW", 6),
                                                 attempt("cat", "RWT", 8), attempt("dan", "WWW", 2),
                                                 attempt("eve", "RCR", 10)};
    const std::vector<QuestionStats> stats = questionStats(attempts, kQuestions);
    ASSERT_EQ(stats.size(), 3u);
    // Q1: right 4 of 5; rest scores (others right) ann 2, bob 1, cat 0, dan 0, eve 1.
    // x = 1 1 1 0 1, y = 2 1 0 0 1: mean x 0.8, mean y 0.8; Sxy = 0.8, Sxx = 0.8, Syy = 2.8;
    // r = 0.8 / sqrt(0.8 * 2.8) = 0.5345.
    const struct {
        int attempts, changed, right, timeOuts;
        double facility, discrimination, meanSeconds;
        const char* wrong;
        int wrongCount;
    } expected[] = {
        {5, 0, 4, 0, 0.8, 0.8 / std::sqrt(0.8 * 2.8), 6.0, "B", 1},
        // Q2 without eve (changed): x = 1 1 0 0, y = 2 1 1 0; Sxy = 1, Sxx = 1, Syy = 2.
        {4, 1, 2, 0, 0.5, 1.0 / std::sqrt(2.0), 5.0, "B", 2},
        // Q3: x = 1 0 0 0 1, y = 2 2 1 0 1; mean x 0.4, mean y 1.2; Sxy = 0.6, Sxx = 1.2,
        // Syy = 2.8.
        {5, 0, 2, 1, 0.4, 0.6 / std::sqrt(1.2 * 2.8), 6.0, "B", 2},
    };
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        const QuestionStats& s = stats[k];
        const auto& e = expected[k];
        EXPECT_EQ(s.number, static_cast<int32_t>(k + 1));
        EXPECT_EQ(s.question, kQuestions[k]);
        EXPECT_EQ(s.attempts, e.attempts);
        EXPECT_EQ(s.changed, e.changed);
        EXPECT_EQ(s.right, e.right);
        EXPECT_EQ(s.timeOuts, e.timeOuts);
        EXPECT_DOUBLE_EQ(s.facility, e.facility);
        EXPECT_NEAR(s.discrimination, e.discrimination, 1e-12);
        EXPECT_DOUBLE_EQ(s.meanSeconds, e.meanSeconds);
        EXPECT_EQ(s.commonWrong, e.wrong);
        EXPECT_EQ(s.commonWrongCount, e.wrongCount);
    }
    EXPECT_TRUE(attemptChanged(attempts[4], kQuestions));
    EXPECT_FALSE(attemptChanged(attempts[0], kQuestions));
}

TEST(ClassStatsTest, FiguresWithoutSpreadOrAttemptsAreNotNumbers) {
    const std::vector<AttemptRecord> allRight = {attempt("a", "RRR", 1), attempt("b", "RRR", 1)};
    const QuestionStats same = questionStats(allRight, kQuestions)[0];
    EXPECT_DOUBLE_EQ(same.facility, 1.0);
    EXPECT_TRUE(std::isnan(same.discrimination));
    const QuestionStats none = questionStats({}, kQuestions)[1];
    EXPECT_EQ(none.attempts, 0);
    EXPECT_TRUE(std::isnan(none.facility));
    EXPECT_TRUE(std::isnan(none.meanSeconds));
    EXPECT_TRUE(std::isnan(correlation({1}, {1})));
}

TEST(ClassStatsTest, RecordsBelongToAPaperByFileNameAndTopic) {
    AttemptRecord r;
    r.paperPath = "/media/share/papers/Capitals.qqq";
    r.topic = "Capitals";
    EXPECT_TRUE(recordOfPaper(r, "/home/teacher/papers/Capitals.qqq", "Capitals"));
    EXPECT_FALSE(recordOfPaper(r, "/home/teacher/papers/Rivers.qqq", "Capitals"));
    EXPECT_FALSE(recordOfPaper(r, "/home/teacher/papers/Capitals.qqq", "Rivers"));
}
