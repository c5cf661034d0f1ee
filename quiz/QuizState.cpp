#include "QuizState.h"

QuizStateRecord QuizState;
QuizSettingsRecord QuizSettings;
