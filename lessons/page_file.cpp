// Lesson page files: line ends, the end-of-file byte and the capacities of the page lines.
#include "lessons/page_file.h"

namespace {

constexpr char kEndOfFile = 26;  // Ctrl-Z: nothing behind it is read

}  // namespace

std::vector<std::string_view> SplitPageFile(std::string_view fileBytes) {
    fileBytes = fileBytes.substr(0, fileBytes.find(kEndOfFile));
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fileBytes.size(); ++i) {
        const char c = fileBytes[i];
        if (c != '\n' && c != '\r') continue;
        lines.push_back(fileBytes.substr(start, i - start));
        if (c == '\r' && i + 1 < fileBytes.size() && fileBytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < fileBytes.size()) lines.push_back(fileBytes.substr(start));
    return lines;
}

PageLines ParsePageLines(std::string_view fileBytes) {
    const std::vector<std::string_view> fileLines = SplitPageFile(fileBytes);
    PageLines lines;
    for (std::size_t i = 1; i <= kPageLineCount && i <= fileLines.size(); ++i) lines[i].Assign(fileLines[i - 1]);
    return lines;
}

SolutionLines ParseSolutionLines(std::string_view fileBytes) {
    const std::vector<std::string_view> fileLines = SplitPageFile(fileBytes);
    SolutionLines lines;
    for (std::size_t i = 1; i <= kSolutionLineCount; ++i) {
        const std::size_t fileLine = kSolutionFirstLine + i - 1;  // 1-based
        if (fileLine <= fileLines.size()) lines[i].Assign(fileLines[fileLine - 1]);
    }
    return lines;
}

bool HasSolution(const SolutionLines& lines) {
    for (std::size_t i = 1; i <= kSolutionLineCount; ++i)
        if (lines[i].View().find_first_not_of(' ') != std::string_view::npos) return true;
    return false;
}

std::vector<ExpectedAnswerText> ExpectedAnswers(std::string_view line14) {
    // A line without "|" is taken whole as the answer (cut to 60): the reading stops at the
    // end of the line, and a page whose picture name is missing still checks what it says.
    const std::size_t last = line14.rfind(kAnswerSeparator);
    std::string_view answers = last == std::string_view::npos ? line14 : line14.substr(0, last);
    std::vector<ExpectedAnswerText> result;
    while (true) {
        const std::size_t bar = answers.find(kAnswerSeparator);
        result.emplace_back().Assign(answers.substr(0, bar));
        if (bar == std::string_view::npos) break;
        answers.remove_prefix(bar + 1);
    }
    return result;
}

PictureName ExercisePictureName(std::string_view line14) {
    PictureName name;
    const std::size_t last = line14.rfind(kAnswerSeparator);
    if (last != std::string_view::npos) name.Assign(line14.substr(last + 1));
    return name;
}
