// The lesson screen's hit areas, from lesson_layout.h and the state.
#include <cstdlib>

#include "lessons/exercise.h"
#include "lessons/lesson_layout.h"
#include "lessons/lesson_pages.h"
#include "lessons/lesson_state.h"
#include "platform/keys.h"
#include "state/app_state.h"
#include "state/figures.h"

namespace {
constexpr int kKeyQ = 113;  // the test's key, q
}  // namespace

HitTable LessonHitAreas() {
    HitTable table;
    if (!app.lessonOpen) {
        for (int line = 1; line <= app.lessonCount; ++line) {
            const int steps = line - app.lessonIndex;
            table.push_back(HitArea::Repeated(ListLineRect(line), steps < 0 ? kKeyUp : kKeyDown, std::abs(steps), kKeyEnter));
        }
        table.push_back(HitArea(kTestPicture, {kKeyQ}));
        return table;
    }
    if (AnswerFieldOpen()) return table;
    table.push_back(HitArea(kPrevButton, {kKeyLeft}));
    table.push_back(HitArea(kNextButton, {kKeyRight}));
    if (LessonHasFigure(app.section, app.lessonIndex)) table.push_back(HitArea(kFigurePicture, {kKeySpace}));
    if (IsExercisePage() && !PageUnreadable() && !lesson.exerciseTyping && FieldTakesCharacters())
        table.push_back(HitArea(kExerciseField, {kKeyEnter}));
    return table;
}
