// What the results window says of a run: its lines, in the order drawn, from the run's score
// (the journal's record is made from the same score). No drawing here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "quiz/quiz_score.h"

enum class ResultTone : std::uint8_t { Right, Wrong, Summary };

struct ResultLine {
    int y = 0;  // baseline, overlay units; every line starts at kResultsTextX
    ResultTone tone = ResultTone::Summary;
    std::string text;  // Windows-1251, drawn with its formula markup off
};

inline constexpr int kResultsTextX = 260;  // overlay units, inside the window's dark panel

// A finished run: the right and wrong answers, the percentage and the mark. A run left early:
// how many of its questions were answered, the right and wrong ones among them, and no mark.
std::vector<ResultLine> ResultLines(const RunScore& score);
