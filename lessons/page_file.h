// Lesson page files read from their bytes: the fourteen page lines, and the expected answer
// and picture name of an exercise page's line 14. No file access here: the caller reads the
// file's bytes, so the program and the content check read pages the same way.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"
#include "base/one_based.h"

inline constexpr std::size_t kPageLineCount = 14;  // lines 1..13 text, line 14 the picture line
inline constexpr std::size_t kPageLineCapacity = 255;

using PageLine = FixedText<kPageLineCapacity>;
using PageLines = OneBased<PageLine, kPageLineCount>;
using ExpectedAnswerText = FixedText<60>;
using PictureName = FixedText<100>;

// Every line of the file in full, up to a byte 26 (Ctrl-Z) or the end of the bytes. A line
// ends at LF, CR LF or a lone CR; the bytes after the last line end are one more line unless
// there are none.
std::vector<std::string_view> SplitPageFile(std::string_view fileBytes);

// The page lines as the program holds them: the first 14 lines of the file, each cut to its
// first 255 characters; lines the file lacks are empty.
PageLines ParsePageLines(std::string_view fileBytes);

// Line 14 of an exercise page is "answer|picture". The answer is what stands before the first
// "|", at most 60 characters.
ExpectedAnswerText ExpectedAnswer(std::string_view line14);

// The picture of an exercise page: nothing is taken up to the first "|", then every character
// but "|", at most 100. A line without "|" names no picture.
PictureName ExercisePictureName(std::string_view line14);
