#pragma once

#include "results/AttemptRecord.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>

// The record of every finished quiz, for the teacher: the quiz and result windows report
// each step here, and the record is stored on a thread of its own when the result shows.
// Nothing here ever shows the student a box or makes the student wait.
namespace QuizRecord {

// Question 1 is being put (the quiz window shows).
void begin();
// The countdown ran out: the answer step that follows is a time-out.
void timedOut();
// The answer step has checked the chosen answer (QuizState holds it still).
void answered();
// The result window has shown the result: the record is made and handed to the writer.
void finished();

// The record that finished() would store now, but for the login and full name, which the
// writer's thread looks up.
Results::AttemptRecord currentRecord();
// This user's own results folder: $XDG_DATA_HOME/vezu/results.
QString localFolder();
// Waits until the records handed over so far are stored; false on time-out.
bool waitStored(std::chrono::milliseconds timeout);
// Milliseconds on a steady clock; tests set a clock of their own, nullptr restores it.
void setClock(std::function<int64_t()> clock);

}  // namespace QuizRecord
