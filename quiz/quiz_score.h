// The score of a run: the percentage of right answers and the school mark it earns. Shared by
// the results window and the journal's record.
#pragma once

#include "quiz/quiz_draw.h"

// Right answers out of the questions asked, in percent, to the nearest whole number; 0 when
// nothing was asked.
int TestPercent(int correctCount, int asked = kTestQuestions);

// The school mark 2..5 of a percentage.
int MarkOf(int percent);
