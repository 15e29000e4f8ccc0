// The review of a test run, opened from its results with F2: each question asked, in order,
// with the option the pupil chose and, where that was wrong, the right one, unless the settings
// keep the right ones back (review = no). Built from the run's record and the test file; no
// drawing here (the test screen draws its lines).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "quiz/question_file.h"

struct ReviewItem {
    int place = 0;                       // 1.. in the order asked
    std::vector<QuestionLine> question;  // the text, broken as the test screen breaks it
    OptionText chosen;                   // the option chosen, as the file has it; empty when none
    OptionText right;                    // the file's right option; empty when it marks none, or
                                         // when the review keeps the right options back
    bool answered = false;
    bool correct = false;
};

// Opened from the results, closed back to them; cleared when the next review opens. Lives for
// the whole run of the program.
struct TestReview {
    bool shown = false;
    int top = 1;                    // the first item on the screen
    std::vector<ReviewItem> items;  // the questions the pupil was shown
    int notReached = 0;             // questions of the run never shown: the test was left early
    bool showsRight = true;         // the right option follows a wrong answer (testSettings.review)
    FixedText<200> fault;           // the test file could not be read again; empty when it was
};
extern TestReview testReview;

// Reads the questions of the run just ended from its test file and shows the review from its
// first question.
void OpenTestReview();

// The review's keys: Up and Down scroll by a question, Escape or F2 go back to the results.
void TestReviewKey(Key key);

// One line of the review's screen, in overlay units (the baseline's left end).
enum class ReviewColour : std::uint8_t { White, Grey, Green, Red, Yellow };
struct ReviewLine {
    int x = 0;
    int y = 0;
    ReviewColour colour = ReviewColour::White;
    std::string text;   // Windows-1251
    bool markup = false;  // a text of the test file, drawn with its formula markup
};

// The lines of the screen as it stands: the heading, the questions from testReview.top that
// fit, and the line of keys.
std::vector<ReviewLine> ReviewScreenLines();
