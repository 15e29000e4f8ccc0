// The percentage and the mark of a run.
#include "quiz/quiz_score.h"

#include <cmath>

int TestPercent(int correctCount, int asked) {
    if (asked < 1) return 0;
    return static_cast<int>(std::lround(static_cast<double>(correctCount) / asked * 100.0));
}

// Exactly 80 % (eight of ten) falls between the ranges of 3 (below 80) and 4 (above 80): it
// earns 4, the mark of the range it opens.
int MarkOf(int percent) {
    if (percent > 90) return 5;
    if (percent >= 80) return 4;
    if (percent > 40) return 3;
    return 2;
}
