// The run of a test: its start, its questions loaded, the percentage and the mark. No drawing
// here; the keys of the test screen are in quiz_keys.cpp.
#pragma once

#include <string_view>

inline constexpr int kTestQuestions = 10;  // a run asks questions 1..10, whatever the file holds

// Starts a run of the test of app.menuItem at its question 1.
void StartTestRun();

// Reads question app.questionNumber of the test of app.menuItem into testQuestion.
void LoadTestQuestion();

// Right answers out of kTestQuestions, in percent, to the nearest whole number.
int TestPercent(int correctCount);

// "Ваша оценка: ..." for a percentage, in Windows-1251.
std::string_view MarkLine(int percent);
