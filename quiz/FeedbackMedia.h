#pragma once

#include "quiz/ScoreBand.h"

#include <QString>

// The answer and result feedback: sounds and messages, built in or the teacher's own files
// beside the program. The two switches of the settings are read at every call.

// Called once at start, before any window: picks the sound output of this machine and
// makes the built-in sounds ready, so that an answer's sound starts without a file read.
void InitSound();

// Makes the built-in sounds ready in the current sound backend.
void LoadBuiltInSounds();

// Plays a built-in sound, found by name without regard to case; none when there is none.
void PlayResourceSound(const QString& name);

// Plays a file of the program's folder.
void PlaySoundFile(const QString& fileName);

// Plays the sound of an answer: outcome "correct" or anything else for wrong.
void PlayAnswerSound(const QString& outcome);

// The message of a band: the teacher's line or the built-in text.
QString ResultMessage(ScoreBand band);

// Shows the message of a band in the result window.
void ShowResultMessage(ScoreBand band);

// Whether "Messages.dat" of the program's folder can be read and holds five non-empty lines.
bool MessagesFileValid();

// Plays the sound of a band: the teacher's file or the built-in sound, if the band has one.
void PlayResultSound(ScoreBand band);
