// The keys of [test].
#include "quiz/test_settings.h"

#include <charconv>
#include <string>

namespace {

// Only the letters A to Z change; other bytes, Russian letters included, pass through as they are.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// A whole number in 1..most, nothing else: no sign, no space, no word after it.
bool WholeNumber(std::string_view value, int most, int& n) {
    // An int parse accepts a minus, so "-5" is turned away by the lower bound; "12x" stops at the
    // x, short of the end of value. Leading zeros pass: "010" is 10.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
    // n may be overwritten even on false: "150" with most 100 leaves 150 in it. Callers therefore
    // parse into a local and copy it only on true.
    return error == std::errc{} && end == value.data() + value.size() && n >= 1 && n <= most;
}

constexpr int kMostPercent = 100;

}  // namespace

// A bad value puts its setting back to the default, so it also undoes a good line taken earlier
// for the same key.
SettingTaken TakeTestSetting(TestSettings& settings, std::string_view key, std::string_view value) {
    const DrawRule defaults;
    DrawRule& draw = settings.draw;
    // Only the value is lowered: "Random" is taken for order, but a key spelt "Order" is unknown.
    const std::string word = Lower(value);
    if (key == "questions") {
        int n = 0;
        if (WholeNumber(value, kMaxTestQuestions, n)) {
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
    if (key == "review") {
        if (word == "yes" || word == "no") {
            settings.review = word == "yes";
            return {};
        }
        // defaults above holds a DrawRule alone, so the default of review comes from a fresh
        // TestSettings.
        settings.review = TestSettings{}.review;
        return {SettingTaken::BadValue, "yes or no", "yes или no"};
    }
    return {SettingTaken::UnknownKey, {}, {}};
}

SettingTaken TakeMarkSetting(MarkBounds& marks, std::string_view key, std::string_view value) {
    const MarkBounds defaults;
    // One pointer lets the three marks share the parse below; null means the key is none of them.
    int* bound = key == "5" ? &marks.five : key == "4" ? &marks.four : key == "3" ? &marks.three : nullptr;
    if (bound == nullptr) return {SettingTaken::UnknownKey, {}, {}};
    int n = 0;
    if (WholeNumber(value, kMostPercent, n)) {
        *bound = n;
        return {};
    }
    *bound = key == "5" ? defaults.five : key == "4" ? defaults.four : defaults.three;
    return {SettingTaken::BadValue, "a whole percent from 1 to 100", "целое число процентов от 1 до 100"};
}

std::string MarkBoundsText(const MarkBounds& marks) {
    // Bounds of 90, 80 and 40 give "5 = 90, 4 = 80, 3 = 40".
    return "5 = " + std::to_string(marks.five) + ", 4 = " + std::to_string(marks.four) + ", 3 = " +
           std::to_string(marks.three);
}
