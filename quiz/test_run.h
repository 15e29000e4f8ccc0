// The run of a test: its start, the keys of the test screen (TestKey), the percentage and the
// mark, and the breaking of a long question into lines. No drawing here.
#pragma once

#include <string_view>
#include <vector>

#include "app/fixed_text.h"

inline constexpr int kTestQuestions = 10;  // a run asks questions 1..10, whatever the file holds

// Starts a run of the test of app.menuItem at its question 1.
void StartTestRun();

// Whether the option chosen is the right answer: the same bytes, and not empty.
bool IsRightAnswer(std::string_view chosen, std::string_view rightAnswer);

// Overlay units the words after the question number in the header ("из 10") move right: the
// layout is made for one digit, and each further digit is 7 units wide.
int HeaderShift(int questionNumber);

// Right answers out of kTestQuestions, in percent, to the nearest whole number.
int TestPercent(int correctCount);

// "Ваша оценка: ..." for a percentage, in Windows-1251.
std::string_view MarkLine(int percent);

// A question up to 70 characters is one line. A longer one breaks at the first space at or
// after the 70th character of each line (the space is not drawn); a line keeps at most 80.
using QuestionLine = FixedText<80>;
std::vector<QuestionLine> BreakQuestionText(std::string_view text);
