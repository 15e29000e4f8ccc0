// Whether a typed answer is one of a page's expected answers: the same text, or the same
// number however it is written; and how many characters the answer field holds.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lessons/page_file.h"

// The answer field's line: "Ответ: " and the typed answer from x = 245, 7 overlay units a
// character, inside the field's frame, which the text may reach up to x = 620.
inline constexpr int kAnswerTextX = 245;        // overlay units
inline constexpr int kAnswerCharWidth = 7;      // overlay units a character
inline constexpr int kAnswerLabelCharacters = 7;  // "Ответ: "
inline constexpr int kAnswerFieldRight = 620;   // overlay units
// The field takes no more characters than it shows: 46.
inline constexpr std::size_t kAnswerFieldCharacters =
    (kAnswerFieldRight - (kAnswerTextX + kAnswerCharWidth * kAnswerLabelCharacters)) / kAnswerCharWidth;

// A number as a pupil writes it: an optional sign ("-" or "+"); digits, either all together
// or in groups of three after the first group, split by single spaces ("6 480"); and perhaps
// a decimal comma or point with at least one digit after it ("12,5", "12.50"). Its value in
// one form: "-" for a negative value, the integer digits without leading zeros, and the
// fraction without its trailing zeros after a point ("-12.5", "6480", "0"). Nothing when the
// text is not a number in that form.
std::optional<std::string> NumberValue(std::string_view text);

// The typed answer (lower-cased, without the spaces before and after it) is the expected one:
// the same characters, «ё» and «е» taken as one letter, or, where both are numbers, the same
// value.
bool AnswerMatches(std::string_view typed, std::string_view expected);

// ... one of the expected answers.
bool AnswerMatchesAny(std::string_view typed, std::span<const ExpectedAnswerText> expected);
