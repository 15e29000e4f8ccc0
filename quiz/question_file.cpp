// Test files: the marker "<Q" and its skipped byte, and the separators ">" and "[" of the
// question record.
#include "quiz/question_file.h"

#include <string>

namespace {

constexpr int kSeparatorCount = kOptionCount + 1;  // one before each option, one closing

// A forward-only reader of the file's bytes, one character at a time.
struct ByteReader {
    std::string_view bytes;
    std::size_t position = 0;

    bool AtEnd() const { return position >= bytes.size(); }
    char Read() { return bytes[position++]; }
};

// Counting pass: the character read after a "<" is not itself looked at as a "<".
int CountMarkers(std::string_view bytes) {
    ByteReader reader{bytes};
    int count = 0;
    while (!reader.AtEnd()) {
        if (reader.Read() != '<' || reader.AtEnd()) continue;
        if (reader.Read() == 'Q') ++count;
    }
    return count;
}

// Positioning pass: stands after the skipped byte of marker number target.
std::size_t PositionAfterMarker(std::string_view bytes, int target) {
    ByteReader reader{bytes};
    int k = 0;
    while (k != target && !reader.AtEnd()) {
        if (reader.Read() != '<' || reader.AtEnd()) continue;
        if (reader.Read() != 'Q') continue;
        ++k;
        if (!reader.AtEnd()) reader.Read();
    }
    return reader.position;
}

}  // namespace

FixedText<255> TestFileName(int testNumber) {
    FixedText<255> name;
    name.Append(R"(geometry\test_)");
    name.Append(std::to_string(testNumber));
    name.Append(".VLM");
    return name;
}

Question ParseQuestion(std::string_view fileBytes, int number) {
    const int count = CountMarkers(fileBytes);
    if (number > count)
        number = 1;
    else if (number < 1)
        number = count;
    return ParseQuestionAt(fileBytes, count, number, PositionAfterMarker(fileBytes, number));
}

std::vector<std::size_t> QuestionTextOffsets(std::string_view fileBytes) {
    std::vector<std::size_t> offsets;
    ByteReader reader{fileBytes};
    while (!reader.AtEnd()) {
        if (reader.Read() != '<' || reader.AtEnd()) continue;
        if (reader.Read() != 'Q') continue;
        if (!reader.AtEnd()) reader.Read();
        offsets.push_back(reader.position);
    }
    return offsets;
}

Question ParseQuestionAt(std::string_view fileBytes, int count, int number, std::size_t textOffset) {
    Question question;
    question.count = count;
    question.questionNumber = number;
    ByteReader reader{fileBytes, textOffset};
    question.textOffset = reader.position;
    int k = 0;
    bool right = false;
    while (k < kSeparatorCount && !reader.AtEnd()) {
        const char c = reader.Read();
        if (c == '>' || c == '[') {
            right = c == '[';
            ++k;
            if (right && k <= kOptionCount) {
                ++question.rightOptionCount;
                if (question.rightOption == 0) question.rightOption = k;
            }
            continue;
        }
        if (k == 0)
            question.questionText.Append(c);
        else
            question.answerOptions[static_cast<std::size_t>(k)].Append(c);
        if (right) question.rightAnswer.Append(c);
    }
    question.closed = k == kSeparatorCount;
    question.endOffset = reader.position;
    return question;
}

namespace {
constexpr std::size_t kSingleLineLength = 70;  // characters a question may have on one line
constexpr int kBreakAt = 70;                   // a space from this character of a line on breaks it
}  // namespace

std::vector<QuestionLine> BreakQuestionText(std::string_view text) {
    std::vector<QuestionLine> lines(1);
    if (text.size() <= kSingleLineLength) {
        lines.back().Assign(text);
        return lines;
    }
    int n = 0;
    for (char c : text) {
        ++n;
        if (c == ' ' && n >= kBreakAt) {
            lines.emplace_back();
            n = 0;
        } else {
            lines.back().Append(c);
        }
    }
    return lines;
}
