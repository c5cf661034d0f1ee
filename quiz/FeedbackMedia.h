#pragma once

#include <QString>

// The answer and result feedback: sounds and messages, built in or the teacher's own.

// Plays the sound of an answer: outcome "correct" or anything else for wrong.
void PlayAnswerSound(const QString& outcome);
