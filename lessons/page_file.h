// Lesson page files read from their bytes: the fourteen page lines, the worked solution of an
// exercise page (lines 15..27), and the expected answers and picture name of an exercise
// page's line 14. No file access here: the caller reads the file's bytes, so the program and
// the content check read pages the same way.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"
#include "base/one_based.h"

inline constexpr std::size_t kPageLineCount = 14;  // lines 1..13 text, line 14 the picture line
inline constexpr std::size_t kPageLineCapacity = 255;
// Lines 15..27 of an exercise page are its worked solution, thirteen lines in the same markup
// as the page text; a file of 14 lines has none.
inline constexpr std::size_t kSolutionFirstLine = 15;
inline constexpr std::size_t kSolutionLineCount = 13;
inline constexpr std::size_t kPageFileLines = kSolutionFirstLine + kSolutionLineCount - 1;  // 27
// Between the expected answers of line 14, and before its picture: no answer uses it (the
// Russian layout of the answer field cannot type it).
inline constexpr char kAnswerSeparator = '|';

using PageLine = FixedText<kPageLineCapacity>;
using PageLines = OneBased<PageLine, kPageLineCount>;
using SolutionLines = OneBased<PageLine, kSolutionLineCount>;
using ExpectedAnswerText = FixedText<60>;
using PictureName = FixedText<100>;

// Every line of the file in full, up to a byte 26 (Ctrl-Z) or the end of the bytes. A line
// ends at LF, CR LF or a lone CR; the bytes after the last line end are one more line unless
// there are none.
std::vector<std::string_view> SplitPageFile(std::string_view fileBytes);

// The page lines as the program holds them: the first 14 lines of the file, each cut to its
// first 255 characters; lines the file lacks are empty.
PageLines ParsePageLines(std::string_view fileBytes);

// Lines 15..27 of the file, each cut to its first 255 characters; lines the file lacks are
// empty.
SolutionLines ParseSolutionLines(std::string_view fileBytes);

// The solution lines hold something to show: a character other than a space.
bool HasSolution(const SolutionLines& lines);

// Line 14 of an exercise page is "answer|picture", or "answer|answer|...|picture" for an
// answer that may be written in several ways: every "|" but the last separates two expected
// answers, the last one the picture. Each answer is cut to 60 characters. A line without "|"
// is one answer, whole (cut to 60).
std::vector<ExpectedAnswerText> ExpectedAnswers(std::string_view line14);

// The picture of an exercise page: what follows the last "|", at most 100 characters. A line
// without "|" names no picture.
PictureName ExercisePictureName(std::string_view line14);
