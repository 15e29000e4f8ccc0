// Typed answers against expected ones: numbers by their value however a pupil writes them,
// the wrong forms that stay wrong, and the alternatives of one page.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/cp1251_bytes.h"
#include "lessons/answer_match.h"

namespace {

TEST(AnswerMatch, NumbersAsAPupilWritesThem) {
    const struct {
        const char* text;
        std::optional<std::string> value;
    } cases[] = {
        {"12", "12"},
        {"12,5", "12.5"},
        {"12.5", "12.5"},
        {"12,50", "12.5"},
        {"012,500", "12.5"},
        {"3,0", "3"},
        {"0,25", "0.25"},
        {"6 480", "6480"},
        {"1 000 000", "1000000"},
        {"12 345,5", "12345.5"},
        {"150 000", "150000"},          // a first group of three
        {"150000", "150000"},
        {"999 999 999", "999999999"},
        {"100 000,25", "100000.25"},
        {"-150 000,5", "-150000.5"},
        {"-4", "-4"},
        {"-4,50", "-4.5"},
        {"+4", "4"},
        {"-0", "0"},
        {"-0,0", "0"},
        {"0", "0"},
        // Not numbers: the text itself is compared.
        {"", std::nullopt},
        {"-", std::nullopt},
        {"12,", std::nullopt},
        {",5", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1.2.3", std::nullopt},
        {"12 5", std::nullopt},       // a group of one after the first
        {"64 80", std::nullopt},      // a group of two
        {"1234 567", std::nullopt},   // a first group of four
        {"6  480", std::nullopt},     // two spaces
        {"6 480 ", std::nullopt},
        {" 6", std::nullopt},
        {"0,123 456", std::nullopt},  // no groups after the comma
        {"--4", std::nullopt},
        {"- 4", std::nullopt},
        {"4-", std::nullopt},
        {"1/2", std::nullopt},
        {"12 \xF1\xEC", std::nullopt},  // "12 см"
        {"1e3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberValue(c.text), c.value);
    }
}

TEST(AnswerMatch, TypedAgainstExpected) {
    const struct {
        std::string typed;
        std::string expected;
        bool right;
    } cases[] = {
        {"12,5", "12,5", true},
        {"12.5", "12,5", true},
        {"12,50", "12,5", true},
        {"12,5", "12.50", true},
        {"6480", "6 480", true},
        {"150000", "150 000", true},
        {"150 000", "150000", true},
        {"150 000,5", "150000.50", true},
        {"123456,75", "123 456,75", true},
        {"6 480", "6480", true},
        {"-3", "-3,0", true},
        {"125", "12,5", false},
        {"1,25", "12,5", false},
        {"12,05", "12,5", false},
        {"3", "-3", false},
        {"64 80", "6480", false},
        {"12", "12 \xF1\xEC", false},  // a number against a text: the texts differ
        {"\xEA\xF3\xE1", "\xEA\xF3\xE1", true},  // a word equal to the expected text
        {"1/2", "1/2", true},
        {"0,5", "1/2", false},
        {"", "", true},
        // «ё» and «е» are one letter, whichever the page or the pupil writes.
        {W("четырехгранник"), W("четырёхгранник"), true},
        {W("четырёхгранник"), W("четырехгранник"), true},
        {W("ёж"), W("уж"), false},
        {W("ёё"), W("е"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed + " against " + c.expected);
        EXPECT_EQ(AnswerMatches(c.typed, c.expected), c.right);
    }
}

TEST(AnswerMatch, AnyOfTheAlternatives) {
    const std::vector<ExpectedAnswerText> alternatives = ExpectedAnswers("\xF2\xE5\xF2\xF0\xE0\xFD\xE4\xF0|4,0|p.png");
    EXPECT_TRUE(AnswerMatchesAny("\xF2\xE5\xF2\xF0\xE0\xFD\xE4\xF0", alternatives));
    EXPECT_TRUE(AnswerMatchesAny("4", alternatives));
    EXPECT_FALSE(AnswerMatchesAny("p.png", alternatives)) << "the picture is no answer";
    EXPECT_FALSE(AnswerMatchesAny("", alternatives));
}

}  // namespace
