// The percentage and the mark of a run, and its counts.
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

RunScore ScoreRun(std::span<const AskedQuestion> asked, bool finished) {
    RunScore score;
    score.asked = static_cast<int>(asked.size());
    for (const AskedQuestion& question : asked) {
        if (question.correct)
            ++score.right;
        else if (question.chosen != 0)
            ++score.wrong;
    }
    score.answered = score.right + score.wrong;
    score.percent = TestPercent(score.right, score.asked);
    score.finished = finished;
    score.mark = finished ? MarkOf(score.percent) : 0;
    return score;
}
