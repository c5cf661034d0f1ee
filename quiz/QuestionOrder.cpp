#include "quiz/QuestionOrder.h"

#include <algorithm>

QuestionOrder::QuestionOrder() : m_random(std::random_device{}()) {}

void QuestionOrder::reset(int32_t count, bool shuffled) {
    m_count = std::max<int32_t>(count, 1);
    m_shuffled = shuffled;
    m_moved.clear();
}

int32_t QuestionOrder::slot(int32_t index) const {
    const auto found = m_moved.find(index);
    return found == m_moved.end() ? index : found->second;
}

int32_t QuestionOrder::questionFor(int32_t number) {
    m_answers = {1, 2, 3, 4};
    if (!m_shuffled || number < 1 || number > m_count) {
        return number;
    }
    // One step of a Fisher-Yates shuffle over 0 .. count - 1, holding only what has moved.
    const int32_t index = number - 1;
    const int32_t pick = std::uniform_int_distribution<int32_t>(index, m_count - 1)(m_random);
    const int32_t chosen = slot(pick);
    m_moved[pick] = slot(index);
    m_moved.erase(index);
    std::shuffle(m_answers.begin(), m_answers.end(), m_random);
    return chosen + 1;
}
