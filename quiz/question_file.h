// Test files read from their bytes: one question record found by its number, exactly as the
// program's question loading reads it. No file access here: the caller reads the file's
// bytes, so the program and the content check read questions the same way.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"
#include "base/one_based.h"

inline constexpr int kOptionCount = 5;

using QuestionText = FixedText<200>;
using OptionText = FixedText<100>;

struct Question {
    int count = 0;           // question markers ("<Q") in the file
    int questionNumber = 0;  // the number asked for, brought into 1..count (see ParseQuestion)
    QuestionText questionText;
    OneBased<OptionText, kOptionCount> answerOptions;
    OptionText rightAnswer;  // the options introduced by "[", joined
    // For checking tools: how the record was read.
    int rightOptionCount = 0;  // options introduced by "["
    int rightOption = 0;       // the first option introduced by "[", 1..5; 0 none
    bool closed = false;       // all six separators were met before the end of the bytes
    std::size_t textOffset = 0;  // byte where the question text begins (after the skipped byte)
    std::size_t endOffset = 0;   // byte after the last one read: the closing separator or the end
    // The work of finding the record's separators: the bytes looked through for them, or the
    // listed separators stepped over (SeparatorOffsets), each once. A tool that reads every
    // question adds them up to show that its reading stays linear in the file's size.
    std::size_t separatorLookups = 0;
};

// The test file of a test number: "geometry\test_1.VLM" for 1.
FixedText<255> TestFileName(int testNumber);

// A question up to 70 characters is one line. A longer one breaks at the first space at or
// after the 70th character of each line (the space is not drawn); a line keeps at most 80.
using QuestionLine = FixedText<80>;
std::vector<QuestionLine> BreakQuestionText(std::string_view text);

// Reads question number of a test file. The number is brought into range first: above the
// number of questions it becomes 1, below 1 the last question. Every pass stops at the end of
// the bytes, so a file without markers or with a record cut short gives what was read.
Question ParseQuestion(std::string_view fileBytes, int number);

// For tools that read every question of a file: where the positioning pass stands for
// questions 1, 2, ... (the offset ParseQuestion starts its reading at), found in one pass.
std::vector<std::size_t> QuestionTextOffsets(std::string_view fileBytes);

// ParseQuestion of a number already in 1..count, with the offset QuestionTextOffsets gave it
// and the file's count of markers: the same result, without passing over the file again.
Question ParseQuestionAt(std::string_view fileBytes, int count, int number, std::size_t textOffset);

// For reading every question of a file: where its separators (">" and "[") are, in order,
// found in one pass. With them every question is read without looking at the bytes past its
// texts' capacities, so reading them all is linear however few separators the file has (a
// record without its six reaches to the end of the file).
std::vector<std::size_t> SeparatorOffsets(std::string_view fileBytes);
Question ParseQuestionAt(std::string_view fileBytes, int count, int number, std::size_t textOffset,
                         const std::vector<std::size_t>& separators);
