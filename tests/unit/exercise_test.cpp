// The typed-answer exercise through the lesson screen's keys: the five states and their
// moves, the check of the answer, what the exercise area shows in each state; and the rest of
// the lesson screen's key table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1251_bytes.h"
#include "common/temp_folder.h"
#include "lessons/exercise.h"
#include "lessons/lesson_pages.h"
#include "lessons/lesson_screen.h"
#include "platform/cp1251.h"
#include "platform/field_keys.h"
#include "platform/keys.h"
#include "quiz/quiz_question.h"
#include "state/app_state.h"
#include "unit/test_screen_state.h"
#include "unit/lesson_spies.h"

namespace {

// These three are characters, as the keyboard callback sends them. Special keys such as kKeyF2 and
// the arrows come in a range of their own, so the two kinds can be mixed in one key list.
constexpr int kEnter = 13;
constexpr int kBackspace = 8;
constexpr int kEscape = 27;

// An open lesson on an exercise page whose line 14 is given; the field closed, fresh.
void OnExercisePage(const std::string& line14) {
    // Both globals are replaced whole, so nothing from an earlier row or test survives. For the
    // same reason a test that needs another page, a file base or solution lines must set them
    // after this call.
    app = AppState{};
    lesson = LessonState{};
    app.screen = ScreenLessons;
    app.lessonOpen = true;
    lesson.lessonPageCount = 9;
    lesson.lessonPage = 5;
    lesson.loadedPage = 5;
    lesson.lessonLines[14].Assign(line14);
}

constexpr int kCtrlB = 2;  // the character of Ctrl+B, which has F2's number

// Keys as the lesson screen gets them (the special ones in their own range, platform/keys.h),
// each followed by the step of a frame, as in the program.
void Press(const std::vector<int>& keys) {
    for (int key : keys) {
        // The frame step after the key matters: an Enter on a finished exercise raises
        // exerciseTyping, and AdvanceExercise takes it down again. Tests about several keys within
        // one frame call LessonKey directly instead.
        LessonKey(key);
        AdvanceExercise();
    }
}

std::vector<int> Typed(std::string_view text) {
    std::vector<int> keys;
    // Through unsigned char, so that a Cyrillic byte stays positive where char is signed: "к" is
    // 0xEA and becomes 234, not -22.
    for (char c : text) keys.push_back(static_cast<unsigned char>(c));
    return keys;
}

// The left operand is taken by value and extended, so a chain such as kOpen + Typed("9") + kCheck
// grows one list from left to right and leaves the shared constants unchanged.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Both are the same Enter. The two names tell what it does at that point of a sequence: a closed
// field opens, an open one is checked.
const std::vector<int> kOpen{kEnter};
const std::vector<int> kCheck{kEnter};

enum State { Fresh, Typing, Wrong, Exhausted, Right };

// The flag is tested before the verdict, because a field opened for another attempt still carries
// VerdictWrong from the last one. Exhausted needs exactly 3 failures, so a fourth one counted by
// mistake would read as Wrong and fail the test.
State StateNow() {
    if (lesson.exerciseTyping) return Typing;
    if (lesson.exerciseVerdict == VerdictRight) return Right;
    if (lesson.exerciseVerdict == VerdictWrong) return lesson.exerciseFailures == 3 ? Exhausted : Wrong;
    return Fresh;
}

TEST(Exercise, KeySequencesFromAFreshPage) {
    const std::string cube = W("куб");
    // Each row runs from a fresh page. Where a sequence goes on after the exercise is over, the
    // extra characters are there to show up in the input if a field had opened after all: after
    // three failures, Enter and "10" must leave it empty.
    const struct {
        const char* what;
        // Accepted answers separated by |, with the picture's name after the last one. "10|p.png"
        // accepts 10, a line without | is an answer as a whole, and one starting with | accepts
        // the empty answer.
        std::string line14;
        std::vector<int> keys;
        State state;
        // Wrong checks so far, which a right answer does not reset: 9, then 8, then 10 ends Right
        // with 2. A kept answer checked again unchanged is not counted, so 9 followed by two more
        // openings and checks stays at 1 instead of reaching 3.
        int failures;
        // The text survives the first and the second wrong check, spaces and capitals included. It
        // is empty after a right answer, after the third wrong one and after Escape.
        std::string input;  // the answer held
    } rows[] = {
        {"Enter opens the field", "10|p.png", kOpen, Typing, 0, ""},
        {"typed characters are appended as typed", "10|p.png", kOpen + Typed("1A"), Typing, 0, "1A"},
        {"right at the first attempt", "10|p.png", kOpen + Typed("10") + kCheck, Right, 0, ""},
        {"wrong once: the answer is kept", "10|p.png", kOpen + Typed("9") + kCheck, Wrong, 1, "9"},
        {"wrong twice, then right", "10|p.png",
         kOpen + Typed("9") + kCheck + kOpen + Typed("8") + kCheck + kOpen + Typed("10") + kCheck, Right, 2, ""},
        {"three wrong: no attempts left", "10|p.png",
         kOpen + Typed("1") + kCheck + kOpen + Typed("2") + kCheck + kOpen + Typed("3") + kCheck, Exhausted, 3, ""},
        {"Enter after the attempts are gone opens nothing", "10|p.png",
         kOpen + kCheck + kOpen + kCheck + kOpen + kCheck + kOpen + Typed("10"), Exhausted, 3, ""},
        {"Enter on a right answer opens nothing", "10|p.png", kOpen + Typed("10") + kCheck + kOpen + Typed("7"), Right,
         0, ""},
        {"Backspace removes the last character", "10|p.png", kOpen + Typed("123") + std::vector<int>{kBackspace},
         Typing, 0, "12"},
        {"Backspace on an empty field changes nothing", "10|p.png", kOpen + std::vector<int>{kBackspace, kBackspace},
         Typing, 0, ""},
        {"Space and d, e, f, g are characters in the field; Tab, Delete and the control codes are not",
         "10|p.png", kOpen + std::vector<int>{' ', '\t', 'd', 0x01, 'e', 'f', 0x1F, 'g', 0x7F, 0x98}, Typing, 0,
         " defg"},
        {"no special key types, though the arrows .. Insert have the codes of d .. l and F8 that of Backspace",
         "10|p.png",
         kOpen + Typed("ab") +
             std::vector<int>{kKeyLeft, kKeyRight, kKeyUp, kKeyDown,
                              kKeyPageUp, kKeyPageDown, kKeyHome, kKeyEnd,
                              kKeyInsert, kKeyF2, kKeyF8} +
             Typed("c"),
         Typing, 0, "abc"},
        {"the left arrow pressed to mend a typo spends no attempt", "10|p.png",
         kOpen + Typed("1") + std::vector<int>{kKeyLeft} + Typed("0") + kCheck, Right, 0, ""},
        {"a control code typed before the right answer leaves it right", "10|p.png",
         kOpen + std::vector<int>{'\t', 0x1C} + Typed("10") + kCheck, Right, 0, ""},
        {"Escape closes the field unchecked, the text dropped, no attempt spent", "10|p.png",
         kOpen + Typed("9") + std::vector<int>{kEscape}, Fresh, 0, ""},
        {"... and after a wrong answer keeps the verdict and its count", "10|p.png",
         kOpen + Typed("9") + kCheck + kOpen + Typed("8") + std::vector<int>{kEscape}, Wrong, 1, ""},
        {"... and the field opens again on the same attempt", "10|p.png",
         kOpen + Typed("9") + std::vector<int>{kEscape} + kOpen + Typed("10") + kCheck, Right, 0, ""},
        {"spaces before and after the answer are not part of it", "110|p.png", kOpen + Typed("  110 ") + kCheck,
         Right, 0, ""},
        {"a space inside the answer still counts", "1 10|p.png", kOpen + Typed("110") + kCheck, Wrong, 1, "110"},
        {"capitals count as right", cube + "|p.png", kOpen + Typed(W("КУБ")) + kCheck, Right, 0, ""},
        {"Latin capitals too", "abc|p.png", kOpen + Typed("AbC") + kCheck, Right, 0, ""},
        {"a capital Ё for the page's е", W("еж") + "|p.png", kOpen + Typed(W("Ёж")) + kCheck, Right, 0, ""},
        {"the empty answer is wrong", "10|p.png", kOpen + kCheck, Wrong, 1, ""},
        {"... unless line 14 starts with |", "|p.png", kOpen + kCheck, Right, 0, ""},
        {"no | : the whole line is the answer", "10", kOpen + Typed("10") + kCheck, Right, 0, ""},
        {"an answer as long as the field is matched", std::string(46, 'a') + "|p.png",
         kOpen + Typed(std::string(46, 'a')) + kCheck, Right, 0, ""},
        {"either of two alternatives", W("тетраэдр|четырёхгранник") + "|p.png",
         kOpen + Typed(W("Четырёхгранник")) + kCheck, Right, 0, ""},
        {"... and the first one", W("тетраэдр|четырёхгранник") + "|p.png", kOpen + Typed(W("тетраэдр")) + kCheck,
         Right, 0, ""},
        {"... but not the picture's name", W("тетраэдр|четырёхгранник") + "|p.png", kOpen + Typed("p.png") + kCheck,
         Wrong, 1, "p.png"},
        {"a number with a point for one with a comma", "12,5|p.png", kOpen + Typed("12.50") + kCheck, Right, 0, ""},
        {"digits grouped by a space", "6480|p.png", kOpen + Typed("6 480") + kCheck, Right, 0, ""},
        {"a number of another value stays wrong", "12,5|p.png", kOpen + Typed("125") + kCheck, Wrong, 1, "125"},
        {"the wrong answer is kept as typed, its spaces and capitals too", "10|p.png",
         kOpen + Typed(" 9A ") + kCheck, Wrong, 1, " 9A "},
        {"the answer kept comes back in the field, and a character typed replaces it", "10|p.png",
         kOpen + Typed("9") + kCheck + kOpen + Typed("10") + kCheck, Right, 1, ""},
        {"... Backspace removes it whole", "10|p.png",
         kOpen + Typed("91") + kCheck + kOpen + std::vector<int>{kBackspace}, Typing, 1, ""},
        {"... a special key leaves it selected", "10|p.png",
         kOpen + Typed("9") + kCheck + kOpen + std::vector<int>{kKeyRight} + Typed("1"), Typing, 1, "1"},
        {"... Enter on it checks nothing again and spends no attempt", "10|p.png",
         kOpen + Typed("9") + kCheck + kOpen + kCheck + kOpen + kCheck, Wrong, 1, "9"},
        {"... once changed, Enter checks it", "10|p.png",
         kOpen + Typed("9") + kCheck + kOpen + Typed("8") + kCheck, Wrong, 2, "8"},
        {"... Escape drops it", "10|p.png", kOpen + Typed("9") + kCheck + kOpen + std::vector<int>{kEscape}, Wrong,
         1, ""},
        {"the third wrong answer keeps nothing", "10|p.png",
         kOpen + Typed("1") + kCheck + kOpen + Typed("2") + kCheck + kOpen + Typed("3") + kCheck, Exhausted, 3, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        OnExercisePage(row.line14);
        Press(row.keys);
        EXPECT_EQ(StateNow(), row.state);
        EXPECT_EQ(lesson.exerciseFailures, row.failures);
        EXPECT_EQ(lesson.exerciseInput.View(), row.input);
        // Holds for the Escape rows too: an Escape that closes the field must not also close the
        // lesson.
        EXPECT_TRUE(app.lessonOpen);
        EXPECT_EQ(app.screen, ScreenLessons);
    }
}

// Enter twice before a frame: the second Enter must not check an empty answer, which would
// turn a right answer wrong or count a fourth failure.
TEST(Exercise, TwoEntersBetweenFramesOnAFinishedExerciseChangeNothing) {
    OnExercisePage("10|p.png");
    Press(kOpen + Typed("10") + kCheck);
    // Two Enters with no AdvanceExercise between them: the first raises the flag, so the second
    // finds it up and must take it down without a check. The state is read before the next frame
    // step, so the second Enter alone has to bring it back to Right.
    LessonKey(kEnter);
    LessonKey(kEnter);
    EXPECT_EQ(StateNow(), Right);
    EXPECT_EQ(lesson.exerciseFailures, 0);

    OnExercisePage("10|p.png");
    Press(kOpen + kCheck + kOpen + kCheck + kOpen + kCheck);
    // Four Enters make two such pairs. If each pair checked an empty answer, the count would go
    // from 3 to 5.
    for (int i = 0; i < 4; ++i) LessonKey(kEnter);
    AdvanceExercise();
    EXPECT_EQ(StateNow(), Exhausted);
    EXPECT_EQ(lesson.exerciseFailures, 3);
}

// Enter on a solved exercise sets the flag; the next frame clears it without a field.
TEST(Exercise, TheFlagSetOnASolvedExerciseLastsOneFrame) {
    OnExercisePage("10|p.png");
    Press(kOpen + Typed("10") + kCheck);
    LessonKey(kEnter);
    // StateNow would say Typing at this moment, although no field may appear. This is why the area
    // is decided after the frame step.
    EXPECT_TRUE(lesson.exerciseTyping);
    AdvanceExercise();
    EXPECT_EQ(DecideExerciseArea().kind, ExerciseArea::Line);
    EXPECT_FALSE(lesson.exerciseTyping);
}

// The field takes as many characters as it shows inside its frame; further keys are taken
// and dropped, and Backspace makes room again.
TEST(Exercise, TheFieldTakesWhatItShows) {
    OnExercisePage("10|p.png");
    // Of the 60 keys the first 46 are kept and the last 14 dropped, without closing the field.
    Press(kOpen + Typed(std::string(60, '7')));
    EXPECT_EQ(lesson.exerciseInput.View(), std::string(46, '7'));
    EXPECT_EQ(StateNow(), Typing);
    const ExerciseArea area = DecideExerciseArea();
    EXPECT_EQ(area.answerLine, W("Ответ: ") + std::string(46, '7'));
    // The caret after the last character, its 7 units still inside the frame's edge at 627.
    EXPECT_EQ(area.caretX, 294 + 7 * 46);
    // With 46 characters the caret is at 294 + 322 = 616 and ends at 623. A 47th character would
    // put its end at 630, past the edge at 627, so the limit of 46 follows from these widths.
    EXPECT_LE(area.caretX + 7, 627);
    // Backspace leaves 45 characters, "8" takes the free place and "9" finds the field full again.
    Press({kBackspace, '8', '9'});
    EXPECT_EQ(lesson.exerciseInput.View(), std::string(45, '7') + "8");
}

TEST(Exercise, WhatTheAreaShowsInEachState) {
    const struct {
        const char* what;
        std::vector<int> keys;
        // The kind decides which of the texts are filled: a Field has the answer and attempt lines
        // and a caret, a Line has the single line and caretX 0. The unused ones are compared as
        // well, so they must be empty.
        ExerciseArea::Kind kind;
        // The attempt shown is the failures plus one, and the attempts left are 3 minus the
        // failures: after one wrong answer the open field says 2 of 3, the closed one says 2 left.
        // The Russian wording changes with the number, "Со 2-й" but "С 1-й" and "С 3-й".
        std::string answerLine, attemptLine, line;
        // 294 is the caret of an empty field, and each character moves it by 7 units: "12" gives
        // 308.
        int caretX;
    } rows[] = {
        {"fresh", {}, ExerciseArea::Line, "", "", W("Подсказка: нажмите Enter, чтобы ввести ответ"), 0},
        {"typing", kOpen + Typed("12"), ExerciseArea::Field, W("Ответ: ") + "12", W("Попытка 1 из 3"), "", 294 + 14},
        {"typing again after a wrong answer", kOpen + kCheck + kOpen, ExerciseArea::Field, W("Ответ: "),
         W("Попытка 2 из 3"), "", 294},
        {"wrong once: how many attempts are left", kOpen + kCheck, ExerciseArea::Line, "", "",
         W("Ответ: Неверно. Осталось попыток: 2"), 0},
        {"wrong twice", kOpen + kCheck + kOpen + kCheck, ExerciseArea::Line, "", "",
         W("Ответ: Неверно. Осталось попыток: 1"), 0},
        {"typing over the answer kept", kOpen + Typed("7") + kCheck + kOpen + Typed("8"), ExerciseArea::Field,
         W("Ответ: ") + "8", W("Попытка 2 из 3"), "", 294 + 7},
        {"exhausted", kOpen + kCheck + kOpen + kCheck + kOpen + kCheck, ExerciseArea::Line, "", "",
         W("Ответ: Попытки кончились…"), 0},
        {"right at the first attempt", kOpen + Typed("5") + kCheck, ExerciseArea::Line, "", "",
         W("Ответ: Верно. С 1-й попытки"), 0},
        {"right at the second", kOpen + kCheck + kOpen + Typed("5") + kCheck, ExerciseArea::Line, "", "",
         W("Ответ: Верно. Со 2-й попытки"), 0},
        {"right at the third", kOpen + kCheck + kOpen + kCheck + kOpen + Typed("5") + kCheck, ExerciseArea::Line, "",
         "", W("Ответ: Верно. С 3-й попытки"), 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The answer is 5 in all rows, so "7" and the empty answer are wrong. An empty answer
        // leaves nothing to select, so a second Enter pair on it does spend an attempt, unlike a
        // pair on a kept text.
        OnExercisePage("5|p.png");
        Press(row.keys);
        const ExerciseArea area = DecideExerciseArea();
        EXPECT_EQ(area.kind, row.kind);
        EXPECT_EQ(area.answerLine, row.answerLine);
        EXPECT_EQ(area.attemptLine, row.attemptLine);
        EXPECT_EQ(area.line, row.line);
        EXPECT_EQ(area.caretX, row.caretX);
    }
}

// The answer kept from a wrong check stands selected in the field when it opens again: the
// selection covers its characters, from the first after "Ответ: ", and goes once it is typed over.
TEST(Exercise, TheAnswerKeptIsSelectedInTheField) {
    OnExercisePage("5|p.png");
    Press(kOpen + Typed("31,8") + kCheck + kOpen);
    const ExerciseArea kept = DecideExerciseArea();
    EXPECT_EQ(kept.answerLine, W("Ответ: ") + "31,8");
    EXPECT_EQ(kept.selectionX, 294);
    // Four characters of 7 units, the comma included: the selection runs from 294 to 322, where
    // the caret stands.
    EXPECT_EQ(kept.selectionWidth, 7 * 4);
    EXPECT_EQ(kept.caretX, 294 + 7 * 4);
    // One character replaces the whole selection, so "31,8" becomes "3" and no part stays
    // selected.
    Press(Typed("3"));
    EXPECT_EQ(DecideExerciseArea().selectionWidth, 0);
}

// The worked solution is offered once the exercise is over, on a page that has one, and not
// before: F2 shows it in place of the page text, F2 or Escape goes back.
TEST(Exercise, TheWorkedSolutionOnceTheExerciseIsOver) {
    const std::string offer = W("F2 — разбор решения");
    const std::string back = W("F2 или Esc — назад к задаче");
    // Three empty checks are enough to use up the attempts, since the empty answer is wrong for
    // the page's 5.
    const std::vector<int> wrong3 = kOpen + kCheck + kOpen + kCheck + kOpen + kCheck;
    const struct {
        const char* what;
        bool solution;  // the page has solution lines
        std::vector<int> keys;
        std::string offerLine;
        bool shownAfterF2;
    } rows[] = {
        {"fresh: not reachable", true, {}, "", false},
        {"after one wrong answer: not yet", true, kOpen + kCheck, "", false},
        {"after two", true, kOpen + kCheck + kOpen + kCheck, "", false},
        {"in the open field F2 is not typed and shows nothing", true, kOpen + Typed("1"), "", false},
        {"after a right answer", true, kOpen + Typed("5") + kCheck, offer, true},
        {"after the third wrong answer", true, wrong3, offer, true},
        {"a page without solution lines offers nothing", false, kOpen + Typed("5") + kCheck, "", false},
        {"... also when the attempts are gone", false, wrong3, "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        OnExercisePage("5|p.png");
        if (row.solution) lesson.lessonSolution[3].Assign(W("Решение."));
        Press(row.keys);
        // Remembered before F2, because F2 must neither open nor close the field, whether or not
        // it shows the solution.
        const bool typing = lesson.exerciseTyping;
        EXPECT_EQ(DecideExerciseArea().offerLine, row.offerLine);
        Press({kKeyF2});
        EXPECT_EQ(lesson.solutionShown, row.shownAfterF2);
        EXPECT_EQ(lesson.exerciseTyping, typing);
        // In the row with the open field, F2 must neither add a character nor drop the "1" already
        // typed.
        if (typing) {
            EXPECT_EQ(lesson.exerciseInput.View(), "1");
        }
        if (row.shownAfterF2) {
            EXPECT_EQ(DecideExerciseArea().offerLine, back);
        }
    }
}

TEST(Exercise, TheSolutionIsLeftByF2OrEscapeAndEnterChangesNothing) {
    for (const int leave : {kKeyF2, kEscape}) {
        SCOPED_TRACE(leave);
        OnExercisePage("5|p.png");
        lesson.lessonSolution[13].Assign("x");
        // The exercise is solved first, so F2 would work here. Ctrl+B differs from it only in
        // arriving as a character, which makes this a check of the key's kind and not of the
        // state.
        Press(kOpen + Typed("5") + kCheck + std::vector<int>{kCtrlB});
        EXPECT_FALSE(lesson.solutionShown) << "Ctrl+B, the character of F2's number, is no F2";
        // Enter while the solution is shown must neither hide it nor disturb the verdict behind
        // it.
        Press({kKeyF2, kEnter});
        EXPECT_TRUE(lesson.solutionShown);
        EXPECT_EQ(StateNow(), Right);
        Press({leave});
        EXPECT_FALSE(lesson.solutionShown);
        EXPECT_TRUE(app.lessonOpen) << "Escape leaves the solution, not the lesson";
        EXPECT_EQ(StateNow(), Right);
        EXPECT_EQ(DecideExerciseArea().offerLine, W("F2 — разбор решения"));
        // With the solution gone, the same Escape now closes the lesson: one press leaves one
        // level.
        Press({kEscape});
        EXPECT_FALSE(app.lessonOpen);
    }
}

// On a theory page Enter opens nothing and the area shows nothing; a page turn leaves any
// state fresh on the new page.
TEST(Exercise, TheoryPagesAndPageTurns) {
    OnExercisePage("5|p.png");
    lesson.lessonPage = 4;
    Press(kOpen + Typed("5"));
    EXPECT_EQ(StateNow(), Fresh);
    EXPECT_EQ(DecideExerciseArea().kind, ExerciseArea::Nothing);

    TempFolder folder;
    // Declared after the folder and therefore destroyed before it. Keep this order, so that the
    // folder outlives its use as the working directory.
    WorkingDirectory cwd(folder.Path());
    for (int page = 5; page <= 7; ++page) folder.Write("geometry/l_" + std::to_string(page) + ".vlm", "");
    OnExercisePage("5|p.png");
    lesson.lessonFileBase.Assign(R"(geometry\l)");
    // Starting from page 6, Right leads to 7 and Left back to 6, both among the files written
    // above and within the 9 pages of the lesson.
    lesson.lessonPage = 6;
    lesson.loadedPage = 6;
    for (const int turn : {kKeyRight, kKeyLeft}) {
        // Given again on each pass, because the turn before it moved to another page, and the page
        // files here are empty.
        lesson.lessonLines[14].Assign("5|p.png");
        Press(kOpen + Typed("5") + kCheck);
        ASSERT_EQ(StateNow(), Right);
        Press({turn});
        EXPECT_EQ(StateNow(), Fresh);
        EXPECT_TRUE(lesson.exerciseInput.Empty());
    }
    // A page turn does not close an open field: it goes on with an empty answer.
    Press(kOpen + Typed("9"));
    lesson.exerciseTyping = true;
    // Called directly, since an arrow key pressed in an open field does not turn the page.
    LessonNavigate(NavRight);
    EXPECT_TRUE(lesson.exerciseTyping);
    EXPECT_TRUE(lesson.exerciseInput.Empty());
}

// The starting values are chosen to differ from what the keys must set: question 7 of a finished
// test, lesson 2 of 3, and viewer options that are the exact opposite of option 1 alone. A key
// that forgets to reset one of them is then noticed.
class LessonKeyTest : public testing::Test {
protected:
    void SetUp() override {
        app = AppState{};
        lesson = LessonState{};
        app.screen = ScreenLessons;
        app.menuItem = 2;
        app.section = 2;
        app.lessonCount = 3;
        app.lessonIndex = 2;
        app.viewerToggle = {{false, true, true, true}};
        app.questionNumber = 7;
        app.testFinished = true;
        // With the fixed draw the first question asked is the first in the file, which the Q test
        // relies on.
        testSettings.draw = kFixedTest;
    }
    // testSettings is a global, so without this the fixed draw would carry over into later tests
    // of the same process.
    void TearDown() override { testSettings = TestSettings{}; }
};

TEST_F(LessonKeyTest, EscapeClosesTheLessonThenLeavesForTheMenu) {
    app.lessonOpen = true;
    LessonKey(kEscape);
    EXPECT_FALSE(app.lessonOpen);
    EXPECT_EQ(app.screen, ScreenLessons);
    EXPECT_EQ(app.lessonIndex, 2) << "the same lesson stays selected";
    LessonKey(kEscape);
    EXPECT_EQ(app.screen, ScreenMenu);
    // Leaving for the menu puts the selection back on the first lesson, while closing a lesson
    // keeps it.
    EXPECT_EQ(app.lessonIndex, 1);
}

// In an open answer field the first Escape closes the field, the next leaves the page.
TEST_F(LessonKeyTest, EscapeInTheFieldClosesItAndTheNextLeavesThePage) {
    // Replaces the state made by SetUp with an open exercise page.
    OnExercisePage("10|p.png");
    Press(kOpen + Typed("12") + std::vector<int>{kEscape});
    EXPECT_FALSE(lesson.exerciseTyping);
    EXPECT_TRUE(lesson.exerciseInput.Empty());
    EXPECT_TRUE(app.lessonOpen);
    EXPECT_EQ(DecideExerciseArea().line, W("Подсказка: нажмите Enter, чтобы ввести ответ"));
    Press({kEscape});
    EXPECT_FALSE(app.lessonOpen);
    EXPECT_EQ(app.screen, ScreenLessons);
}

TEST_F(LessonKeyTest, QOnTheListStartsTheTestOnItsFirstQuestion) {
    TempFolder folder;
    // The 2 in the name is the section set by SetUp.
    folder.Write("geometry/test_2.VLM", "<Q first>a[b>c>d>e><Q second>a[b>c>d>e>");
    WorkingDirectory inFolder(folder.Path());
    // Latin Q and q, then Й and й in Windows-1251, which the same key gives in the Russian layout.
    // int{} makes the elements one type, as the list in a range-for requires.
    for (const int key : {int{'Q'}, int{'q'}, 0xC9, 0xE9}) {
        SCOPED_TRACE(key);
        // Called by hand because the previous key left the test screen active at question 1. Each
        // key must start again from the lesson screen and question 7.
        SetUp();
        app.lessonOpen = true;
        LessonKey(key);
        EXPECT_EQ(app.screen, ScreenLessons) << "Q on an open lesson does nothing";
        app.lessonOpen = false;
        LessonKey(key);
        EXPECT_EQ(app.screen, ScreenTest);
        EXPECT_EQ(app.questionNumber, 1);
        EXPECT_FALSE(app.testFinished);
        EXPECT_EQ(testQuestion.questionText.View(), "first") << "question 1 of the section's test";
    }
}

// Space always sets the viewer back to option 1 alone, the focus on the first button, with the
// cutting plane off and the net folded, and opens it only from a page of a lesson with a
// solid: the regular polyhedra's lesson has five. On a page of a lesson without one it shows
// the note that there is no 3D model.
TEST_F(LessonKeyTest, SpaceOpensTheViewerOnlyFromALessonWithASolid) {
    // Section 1 has solids from lesson 3 on, section 2 in all three lessons. The rows with open
    // false press Space on the list, where neither the viewer nor the note may appear.
    const struct {
        int section, lessonIndex;
        bool open;
        Screen screen;
        bool note;
    } rows[] = {
        {1, 1, true, ScreenLessons, true}, {1, 2, true, ScreenLessons, true}, {1, 3, true, ScreenViewer, false},
        {1, 4, true, ScreenViewer, false}, {1, 5, true, ScreenViewer, false}, {2, 1, true, ScreenViewer, false},
        {2, 2, true, ScreenViewer, false}, {2, 3, true, ScreenViewer, false}, {2, 2, false, ScreenLessons, false},
        {1, 1, false, ScreenLessons, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.section << "." << row.lessonIndex << (row.open ? " open" : " list"));
        SetUp();
        app.section = static_cast<std::uint8_t>(row.section);
        app.lessonIndex = static_cast<std::uint8_t>(row.lessonIndex);
        app.lessonOpen = row.open;
        // Everything Space must undo is set first, also in the rows where the viewer stays closed,
        // since the reset does not depend on its opening.
        app.viewerPlaneOn = true;
        app.viewerOption = 5;
        app.viewerNetOn = true;
        app.viewerNetPhase = 1.0f;
        LessonKey(' ');
        EXPECT_EQ(app.screen, row.screen);
        // The outer parentheses are needed: the preprocessor would otherwise split the macro's
        // arguments at the commas inside the angle brackets and braces.
        EXPECT_EQ(app.viewerToggle, (OneBased<bool, 4>{{true, false, false, false}}));
        EXPECT_FALSE(app.viewerPlaneOn);
        EXPECT_EQ(app.viewerOption, 1);
        EXPECT_FALSE(app.viewerNetOn);
        EXPECT_EQ(app.viewerNetPhase, 0.0f);
        EXPECT_TRUE(app.lessonOpen == row.open);
        EXPECT_EQ(lesson.noModelNote > 0, row.note);
    }
}

// The note stays two seconds (ten caret periods) and goes with the lesson.
TEST_F(LessonKeyTest, TheNoModelNoteFadesAndLeavesWithTheLesson) {
    app.section = 1;
    app.lessonIndex = 1;
    app.lessonOpen = true;
    LessonKey(' ');
    // Nine steps, from 1 to 9, so the note must still show. The tenth step ends it, and the
    // eleventh checks that the counter stops at 0 and does not go below.
    for (int period = 1; period < 10; ++period) StepLessonNote();
    EXPECT_GT(lesson.noModelNote, 0) << "after nine periods";
    StepLessonNote();
    EXPECT_EQ(lesson.noModelNote, 0) << "after ten";
    StepLessonNote();
    EXPECT_EQ(lesson.noModelNote, 0);

    // The note is raised again first, so that the zero after Escape comes from closing the lesson
    // and not from the periods above.
    LessonKey(' ');
    LessonKey(kKeyEscape);
    EXPECT_FALSE(app.lessonOpen);
    EXPECT_EQ(lesson.noModelNote, 0) << "Escape closes the lesson and its note";
}

// Outside the field the letters d, e, f, g are the arrows; other keys do nothing.
TEST_F(LessonKeyTest, LettersWithTheArrowsCodesMoveTheSelection) {
    // From lesson 2 of 3, "g" moves down to 3 and then wraps to 1, and "e" moves up from 1 and
    // wraps to 3.
    LessonKey('g');
    EXPECT_EQ(app.lessonIndex, 3);
    LessonKey('g');
    EXPECT_EQ(app.lessonIndex, 1);
    LessonKey('e');
    EXPECT_EQ(app.lessonIndex, 3);
    for (const int key : {int{'a'}, int{'z'}, 9, 8, kKeyF5, kKeyPageUp}) LessonKey(key);
    EXPECT_EQ(app.lessonIndex, 3);
    EXPECT_EQ(app.screen, ScreenLessons);
    EXPECT_FALSE(app.lessonOpen);
}

}  // namespace
