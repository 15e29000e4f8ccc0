// Which screen the program shows, and in which state, read off a screenshot at 1024 x 768: what
// the end-to-end tests wait for after their keys.
#pragma once

#include <stdexcept>

#include "e2e/harness.h"
#include "e2e/text_lines.h"

inline constexpr Rgb kListPanel{5, 0, 100};       // the lesson list's panel
inline constexpr Rgb kPagePanel{0, 50, 110};      // the lesson page's text panel
inline constexpr Rgb kViewerFrame{0, 0, 50};      // the frame round the viewer's grey area
inline constexpr Rgb kQuestionCount{5, 255, 20};  // the "10" of the test's header
inline constexpr Rgb kExerciseRed{255, 0, 0};     // the exercise's wrong verdicts
inline constexpr Rgb kExerciseGreen{0, 255, 0};   // its right verdict
inline constexpr Rgb kExerciseText{255, 255, 255};  // its hint and attempt line, the page's text colour
inline constexpr int kExerciseLeft = 245;         // overlay units: where the exercise's lines start

// Every screen but the intro shows the corner picture.
inline bool ShowsCornerPicture(const Screenshot& shot) {
    return shot.CountInOverlay(5, 450, 90, 25, kClearColour) < 90 * 25 * 1.6 * 1.6 * 0.9;
}

inline bool OnMenu(const Screenshot& shot) {
    return ShowsCornerPicture(shot) && shot.Overlay(20, 250) == kClearColour;
}

inline bool OnLessonList(const Screenshot& shot) {
    return shot.Overlay(100, 250) == kListPanel;
}

inline bool OnLessonPage(const Screenshot& shot) {
    return shot.Overlay(10, 150) == kPagePanel;
}

inline bool InViewer(const Screenshot& shot) {
    return shot.Overlay(5, 200) == kViewerFrame;
}

inline bool OnTestScreen(const Screenshot& shot) {
    return shot.CountInOverlay(110, 73, 20, 14, kQuestionCount) > 0;
}

// White pixels of the help's frame: its 3-unit margin at (222, 147), 196 x 186.
inline int WhiteInHelpFrame(const Screenshot& shot) {
    constexpr Rgb kWhite{255, 255, 255};
    return shot.CountInOverlay(222, 147, 196, 3, kWhite) + shot.CountInOverlay(222, 330, 196, 3, kWhite) +
           shot.CountInOverlay(222, 150, 3, 180, kWhite) + shot.CountInOverlay(415, 150, 3, 180, kWhite);
}

inline bool ShowsHelp(const Screenshot& shot) {
    return WhiteInHelpFrame(shot) > (196 * 186 - 190 * 180) * 1.6 * 1.6 * 0.95;
}

// The test's results window: "Правильных: N" in green, its first line, or the second under the
// line of a test left early.
inline bool ShowsResults(const Screenshot& shot) {
    return ResultsLine(shot, 210, Rgb{0, 255, 0}) > 0 || ResultsLine(shot, 225, Rgb{0, 255, 0}) > 0;
}

// The review of a test, over the test's background: its panel's left margin, which no question's
// text reaches, whichever questions the run drew.
inline bool ShowsReview(const Screenshot& shot) {
    return shot.Overlay(14, 160) == Rgb{20, 20, 40};
}

// Pixels of one colour on the exercise's line (the hint or a verdict), right of x (overlay units).
inline int LineRightOf(const Screenshot& shot, double x, Rgb colour) {
    return shot.CountInOverlay(x, 238, 630 - x, 14, colour);
}
inline int RedRightOf(const Screenshot& shot, double x) {
    return LineRightOf(shot, x, kExerciseRed);
}
inline int GreenRightOf(const Screenshot& shot, double x) {
    return LineRightOf(shot, x, kExerciseGreen);
}

// Of the exercise's lines only the hint, "Подсказка: нажмите Enter, чтобы ввести ответ",
// reaches its 39th character; the verdicts end well before.
inline bool ShowsHint(const Screenshot& shot) {
    return OnLessonPage(shot) && LineRightOf(shot, kExerciseLeft + 7 * 38, kExerciseText) > 0;
}

// The open answer field: the typed line, no verdict, the attempt line below it.
inline bool ShowsAnswerField(const Screenshot& shot) {
    return OnLessonPage(shot) && RedRightOf(shot, kExerciseLeft) == 0 && GreenRightOf(shot, kExerciseLeft) == 0 &&
           shot.CountInOverlay(kExerciseLeft, 258, 630 - kExerciseLeft, 14, kExerciseText) > 0;
}

// A verdict, right (green) or wrong (red), in place of the field or the hint.
inline bool ShowsVerdict(const Screenshot& shot) {
    return OnLessonPage(shot) && RedRightOf(shot, kExerciseLeft) + GreenRightOf(shot, kExerciseLeft) > 0 &&
           !ShowsHint(shot);
}

// The white line under the verdict that offers the worked solution ("F2 — разбор решения")
// or the way back from it.
inline int WhiteUnderTheVerdict(const Screenshot& shot) {
    return shot.CountInOverlay(kExerciseLeft, 258, 630 - kExerciseLeft, 14, Rgb{255, 255, 255});
}

// The right verdict, "Ответ: Верно. С 1-й попытки", green and far past the wrong one's end.
inline bool ShowsRightVerdict(const Screenshot& shot) {
    return ShowsVerdict(shot) && GreenRightOf(shot, kExerciseLeft + 7 * 22) > 0 && RedRightOf(shot, kExerciseLeft) == 0;
}

// The background's outline across the ring's middle panel is the same at rest on every item and
// moves with every degree of a roll.
inline bool RingAtRestAs(const Screenshot& shot, const Screenshot& rest) {
    if (shot.width != rest.width || shot.height != rest.height) return false;
    for (int y = shot.height * 162 / 480; y < shot.height * 312 / 480; ++y)
        for (int x = 0; x < shot.width; ++x)
            if ((shot.Pixel(x, y) == kClearColour) != (rest.Pixel(x, y) == kClearColour)) return false;
    return true;
}

// From the intro to the menu at rest on its second item, the solids of revolution: Down once the
// menu rests on the first, and the roll waited for until the ring rests again. The screenshot
// at rest.
inline Screenshot ShowMenuOnSolidsOfRevolution(Program& program) {
    program.Keys({"space"});
    program.WaitForShot("the menu", OnMenu);
    if (!program.WaitUntilStill()) throw std::runtime_error("the menu on its first item did not come to rest");
    const Screenshot polyhedra = program.Shot();
    program.Keys({"Down"});
    return program.WaitForShot("the ring at rest on its second item", [&](const Screenshot& shot) {
        return shot.rgb != polyhedra.rgb && RingAtRestAs(shot, polyhedra);
    });
}
