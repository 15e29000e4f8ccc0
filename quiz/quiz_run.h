// The run of a test: its start, the questions it asks, what the pupil answered, the percentage
// and the mark. No drawing here; the keys of the test screen are in quiz_keys.cpp.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "quiz/quiz_draw.h"
#include "quiz/quiz_score.h"
#include "quiz/test_settings.h"

// The run under way, or the last one ended: what was drawn and what the pupil answered. Set
// anew by StartTestRun, filled by the test screen's keys, kept until the next run starts (the
// results, their review and the journal read it).
struct TestRun {
    int pool = 0;            // questions in the test file when the run started; 0: no run
    int length = 0;          // questions the run asks: asked[1..length], in the order asked
    std::uint64_t seed = 0;  // the seed the draw was made from
    OneBased<AskedQuestion, kMaxTestQuestions> asked{};
    std::int64_t startedMs = 0;  // steady clock, milliseconds, when question 1 was shown
};
extern TestRun testRun;

// The test's settings ([test]): how runs draw their questions. Read once at start-up
// (LoadSettings); live for the whole run.
extern TestSettings testSettings;

// Where each run's seed comes from: unseeded (state 0 and not fixed) until the first run,
// which seeds it from the system's entropy; a test fixes it with FixRunSeeds.
struct RunSeeds {
    DrawRandom random;
    bool seeded = false;
};
extern RunSeeds runSeeds;
void FixRunSeeds(std::uint64_t seed);
// At start-up: the seed a test harness fixes in VELLOMIR_TEST_SEED, when it does.
void TakeTestSeed();

// Starts a run of the test of the open section (app.section): reads the test file, draws the run's questions
// and shows the first. A file that cannot be read, or holds no question, is shown instead of a
// question (testFileFault) and nothing is drawn or graded.
void StartTestRun();

// The questions of the run under way or the last one ended, asked[1..length]; whether its last
// question was answered (not left with Escape); and its score, as the results window shows it
// and the journal records it.
std::span<const AskedQuestion> TestRunAsked();
bool TestRunFinished();
RunScore TestRunScore();

// Reads the question at place app.questionNumber of the run into testQuestion, its options in
// the order drawn.
void LoadTestQuestion();

// Whether the option chosen is the right answer: the same bytes, and not empty.
bool IsRightAnswer(std::string_view chosen, std::string_view rightAnswer);

// Overlay units the words after the question number in the header ("из 10") move right: the
// layout is made for one digit, and each further digit is 7 units wide.
int HeaderShift(int questionNumber);

// The line «Ваша оценка: ...» of a mark 2..5, in Windows-1251.
std::string_view MarkLine(int mark);
