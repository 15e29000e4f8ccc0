// What the page preview shows, set up in the program's own state as the keys of a pupil would
// leave it: a lesson page (an exercise with its field or verdict), or a test question. No GL
// here; the textures are loaded afterwards by the caller.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lessons/lesson_state.h"
#include "lessons/lesson_table.h"

// The lesson page a page file is, by its name ("rot_con_5.vlm", any folder, any case).
struct PageOfLesson {
    const LessonInfo* lesson = nullptr;
    int page = 0;  // 1..lesson->pageCount
};
std::optional<PageOfLesson> FindPageOfFile(std::string_view fileName);

// The test a test file is by its name (test_1.VLM, test_2.VLM); 1 for any other name.
int TestOfFile(std::string_view fileName);

// The exercise area as the pupil has left it.
struct ExerciseView {
    std::optional<std::string> typed;  // the answer field open with this typed (Windows-1251)
    Verdict verdict = VerdictNone;     // the result of the last check
    int failures = 0;                  // wrong answers before, 0..3
    bool solution = false;             // the worked solution shown (F2)
};

// The lesson screen on that page, read from the page file's bytes as the program reads a page.
void ShowPage(const PageOfLesson& page, std::string_view fileBytes, const ExerciseView& exercise);

// The test screen on question `number` (1..count: the caller has made sure the file has it) of
// a test file, with option `option` (1..5) highlighted.
void ShowQuestion(int test, std::string_view fileBytes, int number, int option);
