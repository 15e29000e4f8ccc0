// Test files on arbitrary bytes: the first two bytes are the question number asked for (a
// signed 16-bit number, so 0, negatives and numbers past the last question all come), the
// rest is the test file, read by the program's own question loading.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_files.h"
#include "quiz/question_file.h"
#include "quiz/quiz_question.h"
#include "state/app_state.h"

AppState app{};

namespace {

constexpr std::uint8_t kUntouched = 77;  // app.questionNumber before the load

bool HasSeparator(std::string_view text) {
    return text.find_first_of(">[") != std::string_view::npos;
}

template <typename Text>
void CheckText(const Text& text) {
    FUZZ_CHECK(text.length <= text.capacity);
    FUZZ_CHECK(!HasSeparator(text.View()));
}

void CheckQuestion(const Question& q, std::string_view file, int number) {
    FUZZ_CHECK(q.count >= 0 && static_cast<std::size_t>(q.count) <= file.size() / 2);
    if (q.count > 0) {
        FUZZ_CHECK(q.questionNumber >= 1 && q.questionNumber <= q.count);
        if (number >= 1 && number <= q.count) FUZZ_CHECK(q.questionNumber == number);
        if (number > q.count) FUZZ_CHECK(q.questionNumber == 1);
        if (number < 1) FUZZ_CHECK(q.questionNumber == q.count);
        // The record starts after a marker and its skipped byte, or at the end of the bytes:
        // the positioning pass skips the byte after a marker, so "<Q<Q" counts two markers
        // and positions at one, and a question past those it meets runs out of bytes.
        FUZZ_CHECK(q.textOffset <= file.size());
        const bool afterSkipped = q.textOffset >= 3 && file.substr(q.textOffset - 3, 2) == "<Q";
        FUZZ_CHECK(afterSkipped || q.textOffset == file.size());
    } else {
        FUZZ_CHECK(q.questionNumber == 0 || q.questionNumber == 1);
        FUZZ_CHECK(q.textOffset == 0 || q.textOffset == file.size());
    }

    CheckText(q.questionText);
    for (std::size_t k = 1; k <= kOptionCount; ++k) CheckText(q.answerOptions[k]);
    CheckText(q.rightAnswer);
    FUZZ_CHECK(q.rightOptionCount >= 0 && q.rightOptionCount <= kOptionCount);
    if (q.rightOptionCount == 0) FUZZ_CHECK(q.rightAnswer.Empty());
    // Every character of the record was read from the bytes after the record's start.
    std::size_t read = q.questionText.length;
    for (std::size_t k = 1; k <= kOptionCount; ++k) read += q.answerOptions[k].length;
    FUZZ_CHECK(read <= file.size() - q.textOffset);
    // The record ends at its closing separator, or at the end of the bytes when it is not closed;
    // the characters kept and the separators lie between its start and its end.
    FUZZ_CHECK(q.textOffset <= q.endOffset && q.endOffset <= file.size());
    if (q.closed)
        FUZZ_CHECK(file[q.endOffset - 1] == '>' || file[q.endOffset - 1] == '[');
    else
        FUZZ_CHECK(q.endOffset == file.size());
    FUZZ_CHECK(read <= q.endOffset - q.textOffset);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int number = static_cast<std::int16_t>(data[0] | data[1] << 8);
    const std::string_view file(reinterpret_cast<const char*>(data + 2), size - 2);

    static const std::string path = FuzzFolder() + "/test.VLM";
    WriteFuzzFile(path, data + 2, size - 2);
    app.questionNumber = kUntouched;
    LoadQuestion(path, number);
    CheckQuestion(testQuestion, file, number);
    // The one-pass reading of the content check finds the same record.
    if (testQuestion.count > 0) {
        const std::vector<std::size_t> offsets = QuestionTextOffsets(file);
        const auto n = static_cast<std::size_t>(testQuestion.questionNumber);
        const Question again =
            ParseQuestionAt(file, testQuestion.count, testQuestion.questionNumber, n <= offsets.size() ? offsets[n - 1] : file.size());
        FUZZ_CHECK(again.textOffset == testQuestion.textOffset && again.endOffset == testQuestion.endOffset);
        FUZZ_CHECK(again.questionText == testQuestion.questionText && again.rightAnswer == testQuestion.rightAnswer);
        // And with the separators found in one pass, as the content check reads every question.
        const Question listed = ParseQuestionAt(file, testQuestion.count, testQuestion.questionNumber, again.textOffset,
                                                SeparatorOffsets(file));
        FUZZ_CHECK(listed.textOffset == again.textOffset && listed.endOffset == again.endOffset &&
                   listed.closed == again.closed && listed.rightOption == again.rightOption &&
                   listed.rightOptionCount == again.rightOptionCount);
        FUZZ_CHECK(listed.questionText == again.questionText && listed.rightAnswer == again.rightAnswer);
        for (int k = 1; k <= kOptionCount; ++k) FUZZ_CHECK(listed.answerOptions[k] == again.answerOptions[k]);
    }
    // The number is written back only when it had to be brought into range.
    if (testQuestion.questionNumber == number)
        FUZZ_CHECK(app.questionNumber == kUntouched);
    else
        FUZZ_CHECK(app.questionNumber == static_cast<std::uint8_t>(testQuestion.questionNumber));
    return 0;
}
