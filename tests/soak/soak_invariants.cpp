// The invariants of the application state checked after each soak event.
#include "soak/soak_invariants.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <cmath>
#include <sstream>

#include "lessons/lesson_pages.h"
#include "lessons/lesson_state.h"
#include "lessons/lesson_table.h"
#include "lessons/page_decor.h"
#include "quiz/question_file.h"
#include "quiz/quiz_question.h"
#include "quiz/quiz_run.h"
#include "soak/soak_event.h"
#include "state/app_state.h"
#include "state/figures.h"
#include "viewer/cutting_plane.h"
#include "viewer/section.h"
#include "viewer/viewer_rules.h"
#include "viewer/viewer_solid.h"

namespace {

// Tests the program's state against its rules after an event and returns the text of the first one
// broken, or an empty string. BrokenInvariant runs the five checks in order, each stopping at its
// first failure, so a later rule can rely on the ranges tested before it. The checks read the
// shared app, lesson and testQuestion, the timers held by the soak run, and the state of GLUT and
// GL. They leave the application's own state alone.
template <typename T>
bool Within(T value, long long low, long long high) {
    return static_cast<long long>(value) >= low && static_cast<long long>(value) <= high;
}

template <std::size_t N>
bool Fits(const FixedText<N>& text) {
    // A text that fills its capacity exactly still fits.
    return text.length <= N;
}

// The ring at rest shows menuItem in front; in a roll it has turned menuRollStep degrees
// from there. Both are whole degrees, so the sum is exact.
bool RingMatchesItem() {
    // Item 3 at rest stands at -90, and with a roll step of 15 at -75. The fmod lets whole turns
    // differ: item 4 expects -135, and 225 passes as well.
    const double expected = -(app.menuItem - 1) * 45.0 + app.menuRollStep;
    const double difference = std::fmod(app.menuRollAngle - expected, 360.0);
    return difference == 0.0;
}

std::string Broken(const char* rule) {
    return rule;
}

std::string CheckMenu() {
    // The tallies of the soak run are arrays of five indexed by the screen, so this also keeps
    // their index in range for the next event.
    if (!Within(app.screen, ScreenIntro, ScreenTest)) return Broken("screen is one of the five");
    if (!Within(app.menuItem, 1, 4)) return Broken("menuItem in 1..4");
    // Written as "not inside" so that a NaN, which fails every comparison, is reported too.
    if (!(app.menuRollStep >= -45.0f && app.menuRollStep <= 45.0f)) return Broken("menuRollStep in -45..45");
    // Both ends are excluded: a full turn must already have been brought back to 0.
    if (!(app.menuRollAngle > -360.0f && app.menuRollAngle < 360.0f)) return Broken("menuRollAngle in (-360, 360)");
    if (!RingMatchesItem()) return Broken("menuRollAngle matches menuItem and the roll step");
    // This holds one way only: a rolling flag with the step still at zero is allowed.
    if (app.menuRollStep != 0.0f && !app.menuRollingUp && !app.menuRollingDown)
        return Broken("a ring between two panels is rolling");
    // The fade may end slightly above 1, up to 1.01.
    if (!(app.introFade >= 0.0f && app.introFade < 1.01f)) return Broken("introFade in 0..1");
    // A timer is taken off the queue before its callback runs, so the callback has to ask for the
    // next one: the count goes 1, 0, 1. None left means the caret has stopped, and two mean a
    // second chain was started. Any further timer in the program would need this rule changed.
    if (PendingTimers() != 1) return Broken("the caret's timer is set exactly once");
    return {};
}

std::string CheckLessons() {
    if (!Within(app.section, 1, 2)) return Broken("section in 1..2");
    // Tested before lessonIndex, whose upper limit is this count.
    if (app.lessonCount != (app.section == 1 ? 5 : 3)) return Broken("lessonCount is the section's");
    // The list's heading, the viewer's buttons and the test file follow menuItem.
    if (app.screen >= ScreenLessons && app.menuItem != app.section) return Broken("menuItem is the open section");
    if (!Within(app.lessonIndex, 1, app.lessonCount)) return Broken("lessonIndex in 1..lessonCount");
    // The page rules apply only while a lesson is open; otherwise these fields are not compared
    // with the table.
    if (app.screen == ScreenLessons && app.lessonOpen) {
        const LessonInfo* info = FindLesson(app.section, app.lessonIndex);
        // The null test comes first because info is read here and again below.
        if (!info || lesson.lessonPageCount != info->pageCount) return Broken("lessonPageCount is the lesson's");
        if (!Within(lesson.lessonPage, 1, lesson.lessonPageCount)) return Broken("lessonPage in 1..lessonPageCount");
        if (lesson.loadedPage != lesson.lessonPage) return Broken("the page file held is the page shown");
        if (lesson.lessonFileBase.View() != info->fileBase) return Broken("lessonFileBase is the lesson's");
    }
    if (!Within(lesson.exerciseFailures, 0, kExerciseAttempts)) return Broken("exerciseFailures in 0..3");
    // The two enumerators serve as the ends of a range, so a new verdict must lie between them.
    if (!Within(lesson.exerciseVerdict, VerdictNone, VerdictWrong)) return Broken("exerciseVerdict is a verdict");
    // Again one way: a verdict without failures passes, as after an answer that was right at once.
    if (lesson.exerciseVerdict == VerdictNone && lesson.exerciseFailures != 0)
        return Broken("failures come with a verdict");
    if (!Within(lesson.decorWave, 0, kDecorWaveEnd)) return Broken("decorWave in 0..800");
    if (!Fits(lesson.exerciseInput) || !Fits(lesson.lessonFileBase)) return Broken("lesson texts within capacity");
    for (const PageLine& line : lesson.lessonLines.items)
        if (!Fits(line)) return Broken("page lines within capacity");
    return {};
}

std::string CheckViewer() {
    if (!Within(app.viewerOption, 1, kViewerButtons)) return Broken("viewerOption in 1..6");
    if (!Within(app.viewerPolyhedron, 1, 5)) return Broken("viewerPolyhedron in 1..5");
    if (app.viewerNetPhase < 0.0f || app.viewerNetPhase > 1.0f) return Broken("the net's phase in 0..1");
    // The plane and the section are asked for only while the viewer is shown.
    if (app.screen == ScreenViewer) {
        const Extent extent = PlaneExtent();
        if (PlaneHeight() < extent.low || PlaneHeight() > extent.high) return Broken("the plane within the solid");
        if (PlaneTarget() < extent.low || PlaneTarget() > extent.high) return Broken("its target within the solid");
        // The label is the computed section's: a polygon's name fits its corners.
        const Section section = ViewerSection();
        if (!app.viewerPlaneOn && section.name != SectionName::None) return Broken("no plane, no section");
        // Tested both ways: an outline without a name fails, and so does a name without an
        // outline.
        if (section.outline.empty() != (section.name == SectionName::None))
            return Broken("a label exactly when there is a section");
        // The heights are computed in floating point, so a difference up to 1e-9 counts as lying
        // in the plane.
        for (const Vec3& p : section.outline)
            if (std::abs(p.y - PlaneHeight()) > 1e-9) return Broken("the section lies in the plane");
        // Only for a polyhedron must the number of sides equal the number of outline points; other
        // solids are not held to it.
        if (OpenSolid().kind == SolidKind::Polyhedron && !section.outline.empty()) {
            if (section.sides != static_cast<int>(section.outline.size())) return Broken("sides are the corners");
            if (section.name != PolygonName(section.outline)) return Broken("the label names the polygon");
        }
    }
    // Equal values would mean both modes on or both off.
    if (app.viewerToggle[1] == app.viewerToggle[2]) return Broken("filled and wire frame are opposite");
    if (app.viewerMouseCaptured && app.screen != ScreenViewer) return Broken("a drag ends with the viewer");
    // The pointer is hidden exactly while a drag holds it: a pupil never loses it.
    const bool hidden = glutGet(GLUT_WINDOW_CURSOR) == GLUT_CURSOR_NONE;
    if (hidden != app.viewerMouseCaptured) return Broken("the pointer is hidden exactly during a drag");
    if (app.screen == ScreenViewer && !LessonHasFigure(app.section, app.lessonIndex))
        return Broken("the viewer shows a lesson's solid");
    return {};
}

std::string CheckTest() {
    if (!Within(app.questionNumber, 1, kTestQuestions)) return Broken("questionNumber in 1..10");
    if (!Within(app.selectedOption, 1, kOptionCount)) return Broken("selectedOption in 1..5");
    if (!Within(app.correctCount, 0, kTestQuestions)) return Broken("correctCount in 0..10");
    // While the test runs, questionNumber is the question being asked: at question 4 at most 3
    // answers can be right. A finished test is exempt, since all 10 may be right with the number
    // still at 10.
    if (!app.testFinished && app.correctCount > app.questionNumber - 1)
        return Broken("no more right answers than questions answered");
    if (!Fits(testQuestion.questionText) || !Fits(testQuestion.rightAnswer)) return Broken("question texts within capacity");
    for (const OptionText& option : testQuestion.answerOptions.items)
        if (!Fits(option)) return Broken("option texts within capacity");
    // Titles are checked on every screen, not only while a test is shown.
    for (const auto& row : app.topicTitles)
        for (const Title& title : row.items)
            if (!Fits(title)) return Broken("titles within capacity");
    return {};
}

// Whatever the event, GL is left without an error and with its stacks where a frame starts:
// a push without its pop would overflow within a few frames and spoil every later one.
std::string CheckGl() {
    // glGetError also clears the flag it returns, so an error seen here has arisen since it was
    // last read.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        return "GL error " + std::to_string(error) + " (" + reinterpret_cast<const char*>(gluErrorString(error)) + ")";
    // GL counts the current matrix as one level, so an unused matrix stack has depth 1, while the
    // attribute stacks start at 0.
    struct Depth {
        GLenum name;
        GLint expected;
        const char* rule;
    };
    constexpr Depth kDepths[] = {
        {GL_MODELVIEW_STACK_DEPTH, 1, "the modelview stack is back at its base"},
        {GL_PROJECTION_STACK_DEPTH, 1, "the projection stack is back at its base"},
        {GL_ATTRIB_STACK_DEPTH, 0, "no attributes are left pushed"},
        {GL_CLIENT_ATTRIB_STACK_DEPTH, 0, "no client attributes are left pushed"},
    };
    for (const Depth& depth : kDepths) {
        // Neither expected depth is -1, so a query that writes nothing cannot pass as a match.
        GLint value = -1;
        glGetIntegerv(depth.name, &value);
        if (value != depth.expected) return Broken(depth.rule);
    }
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    // Code that selects the projection matrix must switch back, or later transforms would go into
    // the wrong matrix.
    if (mode != GL_MODELVIEW) return Broken("the modelview matrix is the one selected");
    return {};
}

}  // namespace

std::string BrokenInvariant() {
    // A new check takes effect only when it is listed here. It needs the same signature as the
    // others, and its place decides which rule is named when several are broken.
    for (auto check : {CheckMenu, CheckLessons, CheckViewer, CheckTest, CheckGl}) {
        std::string broken = check();
        if (!broken.empty()) return broken;
    }
    return {};
}
