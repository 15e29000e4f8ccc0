// The build's conversion of the lesson and test sources (UTF-8, readable in a diff) into the
// Windows-1251 files the program reads.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct EncodeProblem {
    int line = 0;         // from 1
    std::string message;  // what is wrong, naming the character
};

struct EncodedText {
    std::string bytes;                    // Windows-1251, line ends as in the source
    std::vector<EncodeProblem> problems;  // empty when the text converts and converts back exactly
};

// Converts one source text. A character Windows-1251 lacks, a byte that is not UTF-8, or a
// text that does not come back unchanged from its Windows-1251 bytes is a problem, one for
// each bad character.
EncodedText EncodeSource(std::string_view utf8);

// Converts every file of sourceFolder into a file of the same name in destinationFolder,
// which afterwards holds exactly those files. Problems are written to errors as
// "FILE:LINE: message"; then nothing is written and destinationFolder stays as it was.
bool EncodeFolder(const std::filesystem::path& sourceFolder, const std::filesystem::path& destinationFolder,
                  std::ostream& errors);
