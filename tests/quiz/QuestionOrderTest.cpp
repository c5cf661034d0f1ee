#include "quiz/QuestionOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

namespace {

TEST(QuestionOrder, InOrderUnlessShuffled) {
    QuestionOrder order;
    order.reset(5, false);
    for (int32_t number = 1; number <= 5; ++number) {
        EXPECT_EQ(order.questionFor(number), number);
        EXPECT_EQ(order.answers(), (std::array<int, 4>{1, 2, 3, 4}));
    }
}

struct CountCase {
    int32_t count;
    int32_t asked;
};

// Every question once, each answer once per question, for counts small and absurd.
TEST(QuestionOrder, ShuffledRunsAreOrdersOfAllQuestions) {
    const CountCase cases[] = {{1, 1}, {2, 2}, {10, 10}, {0, 1}, {-5, 1}, {INT_MAX, 2000}};
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.count);
        QuestionOrder order;
        for (int run = 0; run < 3; ++run) {
            order.reset(c.count, true);
            std::set<int32_t> asked;
            for (int32_t number = 1; number <= c.asked; ++number) {
                const int32_t question = order.questionFor(number);
                EXPECT_GE(question, 1);
                EXPECT_LE(question, std::max(c.count, 1));
                asked.insert(question);
                std::array<int, 4> answers = order.answers();
                std::sort(answers.begin(), answers.end());
                EXPECT_EQ(answers, (std::array<int, 4>{1, 2, 3, 4}));
            }
            EXPECT_EQ(asked.size(), std::size_t(c.asked));
        }
    }
}

TEST(QuestionOrder, EveryRunDrawsAfresh) {
    QuestionOrder order;
    std::set<std::vector<int32_t>> orders;
    for (int run = 0; run < 5; ++run) {
        order.reset(12, true);
        std::vector<int32_t> asked;
        for (int32_t number = 1; number <= 12; ++number) {
            asked.push_back(order.questionFor(number));
        }
        orders.insert(asked);
    }
    // Five equal orders of twelve questions would come once in 12!^4 runs.
    EXPECT_GT(orders.size(), 1u);
}

}  // namespace
