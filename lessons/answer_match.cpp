// Typed answers against expected ones: the text as it stands, «ё» as «е», numbers by their
// value.
#include "lessons/answer_match.h"

#include <algorithm>

#include "platform/cp1251.h"

namespace {

constexpr std::size_t kDigitGroup = 3;  // digits of a group after the first: "6 480"

// The course spells «ё» where it belongs and many pupils type «е» for it (and the other way
// round): a spelling is no mistake of geometry, so both letters count as one.
constexpr auto kSmallYo = static_cast<unsigned char>(UnicodeToCp1251(U'ё'));
constexpr auto kSmallYe = static_cast<unsigned char>(UnicodeToCp1251(U'е'));

unsigned char YoAsYe(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == kSmallYo ? kSmallYe : byte;
}

bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return YoAsYe(x) == YoAsYe(y); });
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The integer digits of a number: all together, or split into groups of three after the
// first group (of one to three) by single spaces. Empty when they are neither.
std::string IntegerDigits(std::string_view text) {
    std::string digits;
    std::size_t group = 0;  // digits of the group being read
    bool grouped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits += c;
            ++group;
            continue;
        }
        if (c != ' ' || group == 0) return {};
        // A space ends a group: the first of at most three digits, every other of three.
        if ((grouped && group != kDigitGroup) || (!grouped && group > kDigitGroup)) return {};
        grouped = true;
        group = 0;
    }
    if (group == 0 || (grouped && group != kDigitGroup)) return {};
    return digits;
}

}  // namespace

std::optional<std::string> NumberValue(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find_first_of(",.");
    std::string integer = IntegerDigits(text.substr(0, point));
    if (integer.empty()) return std::nullopt;
    std::string fraction;
    if (point != std::string_view::npos) {
        fraction = text.substr(point + 1);
        if (fraction.empty()) return std::nullopt;
        for (char c : fraction)
            if (!IsDigit(c)) return std::nullopt;
    }
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    std::string value = integer;
    if (!fraction.empty()) value += "." + fraction;
    if (negative && value != "0") value.insert(0, "-");
    return value;
}

bool AnswerMatches(std::string_view typed, std::string_view expected) {
    if (SameLetters(typed, expected)) return true;
    const std::optional<std::string> typedValue = NumberValue(typed);
    return typedValue && *typedValue == NumberValue(expected);
}

bool AnswerMatchesAny(std::string_view typed, std::span<const ExpectedAnswerText> expected) {
    for (const ExpectedAnswerText& answer : expected)
        if (AnswerMatches(typed, answer.View())) return true;
    return false;
}
