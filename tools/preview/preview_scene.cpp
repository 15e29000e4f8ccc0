// The program's state for one page or question, as opening the lesson and turning to the page
// (or starting the test and answering up to the question) leaves it.
#include "tools/preview/preview_scene.h"

#include <algorithm>

#include "lessons/page_file.h"
#include "platform/data_path.h"
#include "quiz/quiz_question.h"
#include "quiz/quiz_run.h"
#include "state/app_state.h"

namespace {

// Matches file names to lesson pages and tests, and writes the chosen page or question straight
// into the shared state app, lesson and testQuestion. FindPageOfFile and TestOfFile compare bare
// names without case, cutting folders at either kind of slash. ShowPage and ShowQuestion then
// parse the file bytes and set the fields themselves, reading no file.
std::string_view BaseName(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<PageOfLesson> FindPageOfFile(std::string_view fileName) {
    const std::string_view name = BaseName(fileName);
    // Builds the name of each page of each lesson until one matches. The result points into
    // kLessons.
    for (const LessonInfo& lesson : kLessons)
        for (int page = 1; page <= lesson.pageCount; ++page)
            if (SameIgnoringCase(BaseName(PageFileName(lesson.fileBase, page).View()), name))
                return PageOfLesson{&lesson, page};
    return std::nullopt;
}

// Only the name of test 2 is compared, which is why any other name gives 1.
int TestOfFile(std::string_view fileName) {
    return SameIgnoringCase(BaseName(fileName), BaseName(TestFileName(2).View())) ? 2 : 1;
}

void ShowPage(const PageOfLesson& page, std::string_view fileBytes, const ExerciseView& exercise) {
    const LessonInfo& info = *page.lesson;
    app.screen = ScreenLessons;
    app.menuItem = info.section;
    app.section = info.section;
    app.lessonCount = static_cast<std::uint8_t>(LessonsInSection(info.section));
    app.lessonIndex = info.lessonIndex;
    app.lessonOpen = true;

    lesson.lessonFileBase.Assign(info.fileBase);
    lesson.lessonPageCount = info.pageCount;
    lesson.lessonPage = page.page;
    lesson.loadedPage = page.page;
    lesson.lessonLines = ParsePageLines(fileBytes);
    lesson.lessonSolution = ParseSolutionLines(fileBytes);
    lesson.solutionShown = exercise.solution;
    lesson.decorWave = 0;
    lesson.decorSwap = false;

    lesson.exerciseTyping = exercise.typed.has_value();
    lesson.exerciseInput.Assign(exercise.typed.value_or(""));
    lesson.exerciseVerdict = exercise.verdict;
    lesson.exerciseFailures = static_cast<std::uint8_t>(std::clamp(exercise.failures, 0, kExerciseAttempts));
    app.caretVisible = exercise.typed.has_value();
}

void ShowQuestion(int test, std::string_view fileBytes, int number, int option) {
    testQuestion = ParseQuestion(fileBytes, number);
    // A question that a run in file order asks (the settings' default) is shown with the header
    // that run shows, «N из 10» for a pool of thirty; one past it by its number in the file, out
    // of the file's count.
    testRun = TestRun{};
    const int runLength = RunLength(kTestQuestions, testQuestion.count);
    testRun.length = number <= runLength ? runLength : testQuestion.count;
    app.screen = ScreenTest;
    app.menuItem = static_cast<std::uint8_t>(test);
    app.section = static_cast<std::uint8_t>(test);
    app.lessonCount = static_cast<std::uint8_t>(LessonsInSection(test));
    app.questionNumber = static_cast<std::uint8_t>(number);
    app.selectedOption = static_cast<std::uint8_t>(std::clamp(option, 1, kOptionCount));
    app.correctCount = 0;
    app.testFinished = false;
}
