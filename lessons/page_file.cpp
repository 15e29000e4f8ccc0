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

ExpectedAnswerText ExpectedAnswer(std::string_view line14) {
    // A line without "|" is taken whole as the answer (cut to 60): the reading stops at the
    // end of the line, and a page whose picture name is missing still checks what it says.
    ExpectedAnswerText answer;
    answer.Assign(line14.substr(0, line14.find('|')));
    return answer;
}

PictureName ExercisePictureName(std::string_view line14) {
    PictureName name;
    bool collecting = false;
    for (char c : line14) {
        if (c == '|')
            collecting = true;
        else if (collecting)
            name.Append(c);
    }
    return name;
}
