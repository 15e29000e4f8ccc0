// The test files' questions read for the report, and their markup turned into the characters
// shown, from the layout the program draws.
#include "tools/journal/question_texts.h"

#include <filesystem>
#include <system_error>

#include "base/utf8_path.h"
#include "platform/data_file.h"
#include "platform/data_path.h"
#include "platform/symbol_encoding.h"
#include "quiz/question_file.h"
#include "render/text_layout.h"
#include "state/fault_words.h"
#include "tools/content/text_bytes.h"

namespace {

// Each question text takes one path: ReadTestQuestions finds and reads the test file,
// QuestionsOfBytes parses the questions in it, and ShownMarkup lays each text out and gathers its
// glyphs into runs. PlainText flattens such runs into one line. A read fault ends the path early,
// with the cause in error and no questions.
constexpr int kBaseline = 100;  // overlay y the line is laid out on; only the shifts from it count

}  // namespace

ShownText ShownMarkup(std::string_view cp1251) {
    ShownText text;
    for (const TextStep& step : LayoutTextBlock(0, kBaseline, cp1251)) {
        if (step.kind != TextStep::Glyph) continue;
        const char32_t c = step.font == TextCourier18 ? Cp1251ToUnicode(step.code) : SymbolToUnicode(step.code);
        // Skipped before a run is opened, so a glyph with no character leaves no empty run behind.
        if (c == 0) continue;
        // Only the direction of the shift is kept. y grows downwards, so a glyph at 95 is raised
        // (1) and one at 105 lowered (-1).
        const int shift = step.y < kBaseline ? 1 : step.y > kBaseline ? -1 : 0;
        if (text.empty() || text.back().shift != shift) text.push_back({{}, shift});
        AppendUtf8(text.back().utf8, c);
    }
    return text;
}

std::string PlainText(const ShownText& text) {
    std::string out;
    for (const ShownRun& run : text) {
        if (run.shift == 0) {
            out += run.utf8;
            continue;
        }
        out += run.shift > 0 ? '^' : '_';
        // One character needs no brackets: R^2; more do: S_(осн).
        const bool one = run.utf8.size() == 1 || (run.utf8.size() == 2 && (run.utf8[0] & 0xE0) == 0xC0);
        // A two-byte character goes bare too: "н" begins with D0, and D0 & E0 is C0.
        out += one ? run.utf8 : "(" + run.utf8 + ")";
    }
    return out;
}

std::vector<QuestionTexts> QuestionsOfBytes(std::string_view bytes) {
    std::vector<QuestionTexts> questions;
    const std::vector<std::size_t> offsets = QuestionTextOffsets(bytes);
    const int count = static_cast<int>(offsets.size());
    for (int number = 1; number <= count; ++number) {
        // Numbers start at 1 and offsets at 0; pushing in number order puts question n at [n - 1],
        // where TestQuestions::Find looks for it.
        const Question q = ParseQuestionAt(bytes, count, number, offsets[static_cast<std::size_t>(number - 1)]);
        QuestionTexts texts;
        texts.question = ShownMarkup(q.questionText.View());
        for (int option = 1; option <= kOptionCount; ++option)
            texts.options[static_cast<std::size_t>(option - 1)] = ShownMarkup(q.answerOptions[option].View());
        texts.rightOption = q.rightOption;
        questions.push_back(std::move(texts));
    }
    return questions;
}

TestQuestions ReadTestQuestions(const std::string& dataFolder, int test) {
    namespace fs = std::filesystem;
    TestQuestions result;
    const fs::path geometry = PathOfUtf8(dataFolder) / "geometry";
    const std::string wanted = "test_" + std::to_string(test) + ".VLM";
    fs::path file = geometry / wanted;
    std::error_code error;
    if (!fs::exists(file, error)) {
        // Searched only when the exact name is missing. If nothing matches or the folder cannot be
        // opened, file keeps the wanted path, so the result still names what was looked for.
        for (const fs::directory_entry& entry : fs::directory_iterator(geometry, error))
            if (SameIgnoringCase(Utf8OfPath(entry.path().filename()), wanted)) file = entry.path();
    }
    result.fileName = Utf8OfPath(file);
    const DataFile data = ReadDataFileBytes(result.fileName);
    if (data.fault != FaultNone) {
        result.error = Cp1251ToUtf8(FileFaultCause(data.fault));
        return result;
    }
    result.questions = QuestionsOfBytes(data.bytes);
    return result;
}
