// Test files: the marker "<Q" and its skipped byte, and the separators ">" and "[" of the
// question record.
#include "quiz/question_file.h"

#include <algorithm>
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

namespace {

// The bytes of one segment of a record into a text: at most its capacity of them are kept, so
// only those are looked at.
template <typename Text>
void AppendSegment(Text& text, std::string_view segment) {
    text.Append(segment.substr(0, Text::capacity));
}

// The record from textOffset: the question, then an option after each of the first five
// separators, up to the sixth or the end of the bytes. nextSeparator(position, lookups) is the
// offset of the first separator at or after position, or the size of the bytes when none is
// left, and adds the work of finding it to lookups.
template <typename NextSeparator>
Question ReadRecord(std::string_view fileBytes, int count, int number, std::size_t textOffset,
                    NextSeparator nextSeparator) {
    Question question;
    question.count = count;
    question.questionNumber = number;
    question.textOffset = textOffset;
    std::size_t position = textOffset;
    int k = 0;
    bool right = false;
    while (k < kSeparatorCount && position < fileBytes.size()) {
        const std::size_t separator = nextSeparator(position, question.separatorLookups);
        const std::string_view segment = fileBytes.substr(position, separator - position);
        if (k == 0)
            AppendSegment(question.questionText, segment);
        else
            AppendSegment(question.answerOptions[static_cast<std::size_t>(k)], segment);
        if (right) AppendSegment(question.rightAnswer, segment);
        position = separator;
        if (position >= fileBytes.size()) break;
        right = fileBytes[position++] == '[';
        ++k;
        if (right && k <= kOptionCount) {
            ++question.rightOptionCount;
            if (question.rightOption == 0) question.rightOption = k;
        }
    }
    question.closed = k == kSeparatorCount;
    question.endOffset = position;
    return question;
}

}  // namespace

Question ParseQuestionAt(std::string_view fileBytes, int count, int number, std::size_t textOffset) {
    return ReadRecord(fileBytes, count, number, textOffset, [fileBytes](std::size_t position, std::size_t& lookups) {
        const std::size_t separator = std::min(fileBytes.find_first_of(">[", position), fileBytes.size());
        lookups += separator - position + 1;
        return separator;
    });
}

std::vector<std::size_t> SeparatorOffsets(std::string_view fileBytes) {
    std::vector<std::size_t> offsets;
    for (std::size_t i = fileBytes.find_first_of(">["); i != std::string_view::npos; i = fileBytes.find_first_of(">[", i + 1))
        offsets.push_back(i);
    return offsets;
}

Question ParseQuestionAt(std::string_view fileBytes, int count, int number, std::size_t textOffset,
                         const std::vector<std::size_t>& separators) {
    // The separators of this record are the six from the first at or after its text: each is
    // found in the list by counting on from there, never by reading the bytes between.
    auto next = std::lower_bound(separators.begin(), separators.end(), textOffset);
    return ReadRecord(fileBytes, count, number, textOffset, [&](std::size_t position, std::size_t& lookups) {
        ++lookups;
        for (; next != separators.end() && *next < position; ++next) ++lookups;
        return next == separators.end() ? fileBytes.size() : *next;
    });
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
