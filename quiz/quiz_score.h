// The score of a run: the percentage of right answers and the school mark it earns, and the
// counts of a run as a whole. One computation for the results window and the journal's record,
// so that the two never say different things.
#pragma once

#include <span>

#include "journal/journal_record.h"
#include "quiz/quiz_draw.h"

// Right answers out of the questions asked, in percent, to the nearest whole number; 0 when
// nothing was asked.
int TestPercent(int correctCount, int asked = kTestQuestions);

// The percent at which each mark begins: the program's own bounds by default, the teacher's
// from the settings ([marks]). Each bound lies above the next, within 1..100.
struct MarkBounds {
    int five = 91;   // 91 % and more: 5 (above 90)
    int four = 80;   // 80 % and more: 4 (exactly 80, eight of ten, opens the range of 4)
    int three = 41;  // 41 % and more: 3 (above 40); below, 2
};

// Whether the bounds are in order: 100 >= five > four > three >= 1.
bool MarksInOrder(const MarkBounds& bounds);

// The school mark 2..5 of a percentage.
int MarkOf(int percent, const MarkBounds& bounds);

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
RunScore ScoreRun(std::span<const AskedQuestion> asked, bool finished, const MarkBounds& bounds);

// A run's questions and score put into its journal record, as ScoreRun scores them (the record
// says whether the run was finished): the record carries what the results window showed.
void ScoreIntoRecord(RunRecord& record, std::span<const AskedQuestion> asked, const MarkBounds& bounds);
