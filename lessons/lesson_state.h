// LessonState: the lessons' record beside AppState, for the whole run: the page held, its
// picture, the frame animation of the page, the exercise of the page shown and the exercises
// of every page as they were left.
#pragma once

#include <array>
#include <cstdint>

#include "base/fixed_text.h"
#include "lessons/lesson_table.h"
#include "lessons/page_file.h"
#include "render/textures.h"

// Result of the last answer check on the page shown.
enum Verdict : std::uint8_t {
    VerdictNone = 0,
    VerdictRight = 1,
    VerdictWrong = 2,
};

// The actions of the lesson list and the open lesson.
enum NavAction : std::uint8_t {
    NavUp = 1,
    NavDown = 2,
    NavLeft = 3,
    NavRight = 4,
    NavEnter = 5,
};

using FileBase = FixedText<50>;
using AnswerInput = FixedText<255>;
using FileMessage = FixedText<200>;  // a data file that could not be read, and why

inline constexpr int kExerciseAttempts = 3;

// An exercise as the pupil left it: the verdict and the wrong answers; the typed text is not
// kept.
struct KeptExercise {
    Verdict verdict;
    std::uint8_t failures;  // 0..3
    friend constexpr bool operator==(const KeptExercise&, const KeptExercise&) = default;
};
// By lesson (the row of the lesson table) and page (from 1).
using KeptExercises = std::array<std::array<KeptExercise, kMostLessonPages>, kLessons.size()>;

struct LessonState {
    PageLines lessonLines;         // the lines of the page file read last
    FileBase lessonFileBase;       // base name of the open lesson's page files
    std::int32_t lessonPageCount;  // pages of the open lesson
    std::int32_t lessonPage;       // page shown; 0 from opening a lesson until page 1 is read
    std::int32_t loadedPage;       // page whose file lessonLines holds; 0 none
    TextureName pageTexture;       // picture of the page shown
    FileMessage pageFault;         // why the page file held could not be read; empty when it was

    std::int32_t decorWave;        // frame animation: +2 a drawn page, back to 0 at 800
    bool decorSwap;                // the two rows of bars have changed edges

    bool exerciseTyping;           // the answer field is open and takes the keys
    AnswerInput exerciseInput;     // the answer typed so far, as typed; after a wrong check, that answer
    bool exerciseSelected;         // exerciseInput is the answer checked wrong, selected: typing replaces it
    Verdict exerciseVerdict;       // result of the last check on this page
    std::uint8_t exerciseFailures; // wrong answers on this page, 0..3

    SolutionLines lessonSolution;  // lines 15..27 of the page file held: its worked solution
    bool solutionShown;            // the solution stands in place of the page text

    KeptExercises keptExercises;   // every exercise of the run as it was left; a new run starts fresh

    std::uint8_t noModelNote;      // caret periods (200 ms) the note "no 3D model" still shows, 0 none

    friend bool operator==(const LessonState&, const LessonState&) = default;
};

extern LessonState lesson;
