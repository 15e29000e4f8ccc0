// The run of a test: its start, its questions loaded, the percentage and the mark. No drawing
// here; the keys of the test screen are in quiz_keys.cpp.
#pragma once

#include <string_view>

inline constexpr int kTestQuestions = 10;  // a run asks questions 1..10, whatever the file holds

// Starts a run of the test of app.menuItem at its question 1.
void StartTestRun();

// Reads question app.questionNumber of the test of app.menuItem into testQuestion.
void LoadTestQuestion();

// Whether the option chosen is the right answer: the same bytes, and not empty.
bool IsRightAnswer(std::string_view chosen, std::string_view rightAnswer);

// Overlay units the words after the question number in the header ("из 10") move right: the
// layout is made for one digit, and each further digit is 7 units wide.
int HeaderShift(int questionNumber);

// Right answers out of kTestQuestions, in percent, to the nearest whole number.
int TestPercent(int correctCount);

// "Ваша оценка: ..." for a percentage, in Windows-1251.
std::string_view MarkLine(int percent);
