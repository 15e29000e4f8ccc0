// The percentage and the mark of a run, and its counts.
#include "quiz/quiz_score.h"

#include <cmath>

int TestPercent(int correctCount, int asked) {
    // Keeps an empty run from dividing by zero.
    if (asked < 1) return 0;
    // Halves round up: 1 of 8 is 12.5 and gives 13.
    return static_cast<int>(std::lround(static_cast<double>(correctCount) / asked * 100.0));
}

bool MarksInOrder(const MarkBounds& bounds) {
    // The strict order leaves each mark at least one whole percent of its own.
    return bounds.five <= 100 && bounds.five > bounds.four && bounds.four > bounds.three && bounds.three >= 1;
}

int MarkOf(int percent, const MarkBounds& bounds) {
    // Tested from the highest bound down, on the rounded percent: 10 of 11 is 90.9, becomes 91 and
    // earns a 5 by the default bounds.
    if (percent >= bounds.five) return 5;
    if (percent >= bounds.four) return 4;
    if (percent >= bounds.three) return 3;
    return 2;
}

RunScore ScoreRun(std::span<const AskedQuestion> asked, bool finished, const MarkBounds& bounds) {
    RunScore score;
    score.asked = static_cast<int>(asked.size());
    for (const AskedQuestion& question : asked) {
        // A question neither correct nor chosen adds to no count, so right and wrong may sum to
        // less than asked.
        if (question.correct)
            ++score.right;
        else if (question.chosen != 0)
            ++score.wrong;
    }
    score.answered = score.right + score.wrong;
    score.percent = TestPercent(score.right, score.asked);
    score.finished = finished;
    score.mark = finished ? MarkOf(score.percent, bounds) : 0;
    return score;
}

void ScoreIntoRecord(RunRecord& record, std::span<const AskedQuestion> asked, const MarkBounds& bounds) {
    record.answers.clear();
    for (const AskedQuestion& question : asked)
        record.answers.push_back({question.fileNumber, question.chosen, question.correct});
    // The caller must set record.finished beforehand; left false, the mark is 0.
    const RunScore score = ScoreRun(asked, record.finished, bounds);
    record.right = score.right;
    record.wrong = score.wrong;
    record.percent = score.percent;
    record.mark = score.mark;
}
