// The test's part of the teacher's settings: [test], how many questions a run asks, whether
// they are drawn at random from the pool, whether each question's options are shuffled, and
// whether the review after a test shows the right options; [marks], the percent at which the
// marks 5, 4 and 3 begin.
#pragma once

#include <string_view>

#include "quiz/quiz_draw.h"
#include "quiz/quiz_score.h"
#include "settings/settings_file.h"

struct TestSettings {
    DrawRule draw;       // [test] questions, order, shuffle_options
    bool review = true;  // [test] review: the review shows the right options; without them the
                         // pupil sees which answers were wrong (a graded test)
    MarkBounds marks;    // [marks] 5, 4, 3
};

// Takes [test] questions, order, shuffle_options and review.
SettingTaken TakeTestSetting(TestSettings& settings, std::string_view key, std::string_view value);

// Takes [marks] 5, 4 and 3, each a whole percent; whether they are in order is for the file as
// a whole to say (MarksInOrder), since a teacher moves them one line at a time.
SettingTaken TakeMarkSetting(MarkBounds& marks, std::string_view key, std::string_view value);

// What a file that leaves the marks out of order is told: the bounds it gave and what they must be.
std::string MarkBoundsText(const MarkBounds& marks);
inline constexpr std::string_view kMarksInOrder = "5 above 4 above 3, from 1 to 100";
inline constexpr std::string_view kMarksInOrderRussian = "5 больше 4 больше 3, от 1 до 100";
