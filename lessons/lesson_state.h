// LessonState: the lessons' record beside AppState: the page held, its picture, the frame
// animation of the page and the exercise of the page shown.
#pragma once

#include <cstdint>

#include "base/fixed_text.h"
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
    AnswerInput exerciseInput;     // the answer typed so far, as typed
    Verdict exerciseVerdict;       // result of the last check on this page
    std::uint8_t exerciseFailures; // wrong answers on this page, 0..3

    std::uint8_t noModelNote;      // caret periods (200 ms) the note "no 3D model" still shows, 0 none
};

extern LessonState lesson;
