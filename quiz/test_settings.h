// The test's part of the teacher's settings, [test]: how many questions a run asks, whether
// they are drawn at random from the pool, and whether each question's options are shuffled.
#pragma once

#include <string_view>

#include "quiz/quiz_draw.h"
#include "settings/settings_file.h"

struct TestSettings {
    DrawRule draw;  // [test] questions, order, shuffle_options
};

// Takes [test] questions, order and shuffle_options.
SettingTaken TakeTestSetting(TestSettings& settings, std::string_view key, std::string_view value);
