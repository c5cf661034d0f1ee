#include "quiz/QuizState.h"

QuizStateRecord QuizState;
QuizSettingsRecord QuizSettings;
