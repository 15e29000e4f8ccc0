// The questions of the test files for the teacher's report: each question's text and
// options read by the program's own question reader and turned from the formula markup into
// the characters a pupil sees (π for #P#, raised and lowered runs kept apart), in UTF-8, with
// the right option's number.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// A run of characters on one height of the line: -1 lowered (~), 0 on the line, 1 raised (^).
struct ShownRun {
    std::string utf8;
    int shift = 0;
};
using ShownText = std::vector<ShownRun>;

// What a pupil sees of a marked-up text, as the program lays it out; the codes below 32
// (line ends inside a record) draw nothing and are left out.
ShownText ShownMarkup(std::string_view cp1251);

// The shown text in one line for a terminal: a raised run after "^", a lowered one after "_",
// in brackets when it is longer than one character (R^2, S_(осн)).
std::string PlainText(const ShownText& text);

struct QuestionTexts {
    ShownText question;
    std::array<ShownText, 5> options;  // [0] is option 1
    int rightOption = 0;  // the option introduced by "[" (the first, where there are several); 0 none
};

struct TestQuestions {
    std::string fileName;  // the test file's path, as read (or as looked for)
    std::string error;     // why it could not be read, in Russian; empty when it was
    std::vector<QuestionTexts> questions;  // [0] is question 1
    const QuestionTexts* Find(int number) const {
        return number >= 1 && number <= static_cast<int>(questions.size()) ? &questions[static_cast<std::size_t>(number - 1)]
                                                                          : nullptr;
    }
};

// The questions of DATA_FOLDER/geometry/test_N.VLM (the name matched regardless of case, as
// the program matches data-file names).
TestQuestions ReadTestQuestions(const std::string& dataFolder, int test);

// Every question of a test file's bytes.
std::vector<QuestionTexts> QuestionsOfBytes(std::string_view bytes);
