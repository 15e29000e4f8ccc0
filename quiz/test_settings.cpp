// The keys of [test].
#include "quiz/test_settings.h"

#include <charconv>
#include <string>

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

SettingTaken TakeTestSetting(TestSettings& settings, std::string_view key, std::string_view value) {
    const DrawRule defaults;
    DrawRule& draw = settings.draw;
    const std::string word = Lower(value);
    if (key == "questions") {
        int n = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
        if (error == std::errc{} && end == value.data() + value.size() && n >= 1 && n <= kMaxTestQuestions) {
            draw.questions = n;
            return {};
        }
        draw.questions = defaults.questions;
        return {SettingTaken::BadValue, "a whole number from 1 to 100", "целое число от 1 до 100"};
    }
    if (key == "order") {
        if (word == "file" || word == "random") {
            draw.randomOrder = word == "random";
            return {};
        }
        draw.randomOrder = defaults.randomOrder;
        return {SettingTaken::BadValue, "file or random", "file или random"};
    }
    if (key == "shuffle_options") {
        if (word == "yes" || word == "no") {
            draw.shuffleOptions = word == "yes";
            return {};
        }
        draw.shuffleOptions = defaults.shuffleOptions;
        return {SettingTaken::BadValue, "yes or no", "yes или no"};
    }
    return {SettingTaken::UnknownKey, {}, {}};
}
