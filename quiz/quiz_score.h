// The score of a run: the percentage of right answers and the school mark it earns, and the
// counts of a run as a whole. One computation for the results window and the journal's record,
// so that the two never say different things.
#pragma once

#include <span>

#include "quiz/quiz_draw.h"

// Right answers out of the questions asked, in percent, to the nearest whole number; 0 when
// nothing was asked.
int TestPercent(int correctCount, int asked = kTestQuestions);

// The school mark 2..5 of a percentage.
int MarkOf(int percent);

// A run scored from its questions in the order asked.
struct RunScore {
    int asked = 0;          // questions of the run
    int answered = 0;       // of them answered (an option chosen)
    int right = 0;          // answered right
    int wrong = 0;          // answered wrong: a question never answered is neither
    int percent = 0;        // right out of asked, as TestPercent
    bool finished = false;  // the last question answered, not left with Escape
    int mark = 0;           // 2..5 of a finished run; 0: a run left early earns none
};
RunScore ScoreRun(std::span<const AskedQuestion> asked, bool finished);
