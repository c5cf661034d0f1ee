#include "FeedbackMedia.h"

void PlayAnswerSound(const QString&) {}
