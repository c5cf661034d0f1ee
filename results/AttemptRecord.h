#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One finished quiz, as the quiz program records it when the result shows. Texts are UTF-8.
namespace Results {

struct AnswerRecord {
    int32_t number = 0;    // the question number, from 1
    std::string question;  // the question text as it was put
    int chosenIndex = 0;   // 1 to 4, or 0 when no answer was chosen
    std::string chosen;    // the text of the chosen answer; empty when none
    bool right = false;
    bool timedOut = false;  // the countdown ran out before Next was pressed
    int64_t millis = 0;     // from the question being put to its answer

    bool operator==(const AnswerRecord&) const = default;
};

struct AttemptRecord {
    std::string id;  // unique: a repeated delivery of one record is read once
    std::string login;
    std::string fullName;  // from the account; may be empty
    std::string computer;
    std::string when;  // local time with its offset: 2027-01-02T10:25:00+01:00
    std::string paperPath;
    std::string topic;
    int32_t timeLimit = 0;
    int32_t score = 0;
    int32_t count = 0;
    double percentage = 0;
    std::string band;
    std::vector<AnswerRecord> answers;

    bool operator==(const AttemptRecord&) const = default;
};

// The paper's file name: the part of paperPath after its last '/'.
std::string paperFileName(const std::string& paperPath);

}  // namespace Results
