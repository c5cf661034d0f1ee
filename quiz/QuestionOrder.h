#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <unordered_map>

// The order in which one run puts a paper's questions and shows each question's answers:
// as written, or shuffled afresh for every run. The shuffle is drawn as the questions are
// put, so a paper that claims two billion questions costs no more than the ones asked.
class QuestionOrder {
public:
    QuestionOrder();

    // A new run of count questions (fewer than 1 counts as 1, as the quiz puts one).
    void reset(int32_t count, bool shuffled);
    // The paper's number of the question put as the run's number-th (from 1, in turn).
    int32_t questionFor(int32_t number);
    // For the question just put: which of the paper's answers (1 to 4) each button shows.
    const std::array<int, 4>& answers() const { return m_answers; }

private:
    int32_t slot(int32_t index) const;

    int32_t m_count = 1;
    bool m_shuffled = false;
    std::unordered_map<int32_t, int32_t> m_moved;  // index -> question moved there
    std::array<int, 4> m_answers{1, 2, 3, 4};
    std::mt19937 m_random;
};
