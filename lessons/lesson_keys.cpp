// The lesson screen's keys: first the answer field's, then the table of the list and the
// open lesson, where "d", "e", "f" and "g" act as the arrows (platform/keys.h), but not in the
// answer field, which types them.
#include "lessons/exercise.h"
#include "lessons/lesson_pages.h"
#include "lessons/lesson_screen.h"
#include "lessons/lesson_state.h"
#include "platform/keys.h"
#include "quiz/quiz_name.h"
#include "state/app_state.h"
#include "state/figures.h"

namespace {

constexpr int kKeyLatinCapitalQ = 81;
constexpr int kKeyLatinSmallQ = 113;
constexpr int kKeyCyrillicCapitalShortI = 201;  // Й: the Q key of the Russian layout
constexpr int kKeyCyrillicSmallShortI = 233;    // й

constexpr std::uint8_t kNoModelNotePeriods = 10;  // caret periods: two seconds

// Every visit starts with the focus on the first button and the solid filled, whole and
// folded; the turn, the plane's heights and the chosen polyhedron carry over. A lesson without
// a solid says so for a moment, where the solid's picture would stand.
void OpenViewer() {
    app.viewerOption = 1;
    app.viewerToggle = {{true, false, false, false}};
    app.viewerPlaneOn = false;
    app.viewerNetOn = false;
    app.viewerNetPhase = 0.0f;
    if (!app.lessonOpen) return;
    if (LessonHasFigure(app.section, app.lessonIndex)) {
        app.screen = ScreenViewer;
        lesson.noModelNote = 0;
    } else {
        lesson.noModelNote = kNoModelNotePeriods;
    }
}

}  // namespace

void StepLessonNote() {
    if (lesson.noModelNote > 0) --lesson.noModelNote;
}

void LessonKey(Key key) {
    key = ExerciseKey(key);
    switch (NavigationKey(key).code) {
    case kKeyEnter:
        if (!app.lessonOpen) LessonNavigate(NavEnter);
        break;
    case kKeyEscape:
        if (app.lessonOpen) {
            app.lessonOpen = false;
            lesson.noModelNote = 0;
        } else {
            app.screen = ScreenMenu;
            app.lessonIndex = 1;
        }
        break;
    case kKeySpace: OpenViewer(); break;
    case kKeyLatinCapitalQ:
    case kKeyLatinSmallQ:
    case kKeyCyrillicCapitalShortI:
    case kKeyCyrillicSmallShortI:
        if (!app.lessonOpen) BeginTest();
        break;
    case kKeyLeft: LessonNavigate(NavLeft); break;
    case kKeyUp: LessonNavigate(NavUp); break;
    case kKeyRight: LessonNavigate(NavRight); break;
    case kKeyDown: LessonNavigate(NavDown); break;
    default: break;
    }
}
