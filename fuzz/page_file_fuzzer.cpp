// Lesson page files on arbitrary bytes: the bytes become page 1 of a lesson, read by the
// lesson's own page reader once as a theory page and once as an exercise page, with the
// page picture asked for as a page turn asks for it. The picture loader is replaced by a
// recorder; every other step is the program's.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_files.h"
#include "lessons/answer_match.h"
#include "lessons/lesson_pages.h"
#include "lessons/lesson_state.h"
#include "lessons/page_file.h"
#include "render/textures.h"
#include "state/app_state.h"

AppState app{};

namespace {

std::string pictureAsked;  // the file name of the last picture load

bool Within(std::string_view part, std::string_view whole) {
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

bool HasLineEnd(std::string_view text) {
    return text.find_first_of("\r\n\x1a") != std::string_view::npos;
}

// The split lines are pieces of the bytes, in order, apart, without their line ends.
void CheckSplit(std::string_view bytes) {
    const auto lines = SplitPageFile(bytes);
    const char* previousEnd = bytes.data();
    for (std::string_view line : lines) {
        FUZZ_CHECK(Within(line, bytes));
        FUZZ_CHECK(line.data() >= previousEnd);
        FUZZ_CHECK(!HasLineEnd(line));
        previousEnd = line.data() + line.size();
    }
    if (!HasLineEnd(bytes)) FUZZ_CHECK(lines.size() == (bytes.empty() ? 0u : 1u));
}

// The page lines hold the first 14 split lines, each cut to 255, and nothing else.
void CheckLines(const PageLines& lines, std::string_view bytes) {
    const auto fileLines = SplitPageFile(bytes);
    for (std::size_t i = 1; i <= kPageLineCount; ++i) {
        const std::string_view line = lines[i].View();
        FUZZ_CHECK(line.size() <= kPageLineCapacity);
        const std::string_view fileLine = i <= fileLines.size() ? fileLines[i - 1] : std::string_view{};
        FUZZ_CHECK(line == fileLine.substr(0, kPageLineCapacity));
    }
}

// The expected answers are the parts before the last "|", each cut to 60, none holding a
// "|"; the picture is what follows the last one, cut to 100.
void CheckLine14(std::string_view line14) {
    const std::vector<ExpectedAnswerText> answers = ExpectedAnswers(line14);
    const auto bars = static_cast<std::size_t>(std::count(line14.begin(), line14.end(), '|'));
    FUZZ_CHECK(answers.size() == (bars == 0 ? 1 : bars));
    for (const ExpectedAnswerText& answer : answers) {
        FUZZ_CHECK(answer.length <= answer.capacity);
        FUZZ_CHECK(answer.View().find('|') == std::string_view::npos);
    }
    FUZZ_CHECK(line14.starts_with(answers.front().View()));
    if (bars == 0) FUZZ_CHECK(answers.front().View() == line14.substr(0, answers.front().capacity));

    const PictureName name = ExercisePictureName(line14);
    FUZZ_CHECK(name.length <= name.capacity);
    FUZZ_CHECK(name.View().find('|') == std::string_view::npos);
    if (bars == 0) FUZZ_CHECK(name.Empty());
    else FUZZ_CHECK(name.View() == line14.substr(line14.rfind('|') + 1).substr(0, name.capacity));

    // A text is its own answer, and a number's value reads as the same value.
    FUZZ_CHECK(AnswerMatches(line14, line14));
    if (const std::optional<std::string> value = NumberValue(line14)) FUZZ_CHECK(NumberValue(*value) == value);
}

// Page 1 of a lesson of pageCount pages read from the file, then its picture asked for.
void ReadPageOne(std::string_view base, int pageCount, std::string_view bytes) {
    lesson.lessonPage = 0;
    lesson.loadedPage = 0;
    ReadLessonFile(base, pageCount, true);
    FUZZ_CHECK(lesson.lessonPage == 1 && lesson.loadedPage == 1 && lesson.lessonPageCount == pageCount);
    FUZZ_CHECK(!PageUnreadable());
    CheckLines(lesson.lessonLines, bytes);

    const bool exercisePage = IsExercisePage();
    FUZZ_CHECK(exercisePage == (pageCount <= 5));
    pictureAsked.clear();
    LoadPagePicture();
    const std::string_view line14 = lesson.lessonLines[kPageLineCount].View();
    const PictureName exerciseName = ExercisePictureName(line14);
    // A theory page names its picture by the whole line 14; an exercise page by at most 100.
    const std::string_view expected = exercisePage ? exerciseName.View() : line14;
    FUZZ_CHECK(pictureAsked == expected);
}

}  // namespace

void ReplaceTexture(TextureName& texture, std::string_view fileName) {
    pictureAsked.assign(fileName);
    texture = 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckSplit(bytes);
    CheckLines(ParsePageLines(bytes), bytes);

    static const std::string base = FuzzFolder() + "/p";
    WriteFuzzFile(base + "_1.vlm", data, size);
    ReadPageOne(base, 10, bytes);  // page 1 of 10: a theory page
    ReadPageOne(base, 1, bytes);   // page 1 of 1: an exercise page
    CheckLine14(lesson.lessonLines[kPageLineCount].View());
    CheckLine14(bytes);  // a whole input as a line 14, longer than a page line holds
    return 0;
}
