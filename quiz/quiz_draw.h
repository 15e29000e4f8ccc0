// Which questions of a test file a run asks, in which order, and in which order each
// question's options are shown: drawn from a seed, the same numbers on every system, so that
// a run can be made again from its seed. No file access and no drawing here.
#pragma once

#include <cstdint>

#include "base/one_based.h"
#include "quiz/question_file.h"

inline constexpr int kTestQuestions = 10;      // a run asks ten unless the settings say otherwise
inline constexpr int kMaxTestQuestions = 100;  // the most a run asks, whatever the settings say

// One question of a run, in the order asked. Options are numbered as in the test file.
struct AskedQuestion {
    std::uint32_t fileNumber = 0;                     // the record's number in the test file, 1..pool
    OneBased<std::uint8_t, kOptionCount> shownOrder{};  // [k]: the file's option shown in place k
    std::uint8_t chosen = 0;                          // the file's option chosen; 0 not answered
    std::uint8_t right = 0;                           // the file's option introduced by "["; 0 none
    bool correct = false;                             // the option chosen reads as the right answer
};

// How a run draws its questions: the settings' part of it. By default each run draws its own
// questions from the pool and shuffles their options, so that neighbours' tests and a retake
// differ; a teacher who wants a fixed test says order = file, shuffle_options = no.
struct DrawRule {
    int questions = kTestQuestions;  // asked for, 1..kMaxTestQuestions
    bool randomOrder = true;         // drawn at random from the pool, not in file order
    bool shuffleOptions = true;      // each question's options in a random order
};

// splitmix64: a small generator whose numbers do not depend on the standard library.
struct DrawRandom {
    std::uint64_t state = 0;
};
std::uint64_t NextRandom(DrawRandom& random);
// A whole number in 0..bound-1 (bound >= 1), without the bias of a plain remainder.
int RandomBelow(DrawRandom& random, int bound);

// Questions a run asks of a pool. Up to ten, as asked: a file of fewer questions comes round
// to its first again, as a file of ten always did. More than ten only as far as the pool
// holds questions, and never fewer than ten.
int RunLength(int questions, int pool);

// Fills asked[1..length] (length = RunLength) for a pool of questions: their file numbers in
// file order (1, 2, ... coming round), or at random, every question of the pool once before any
// comes again; and each question's option order, 1..5 unless shuffled. Chosen, right and
// correct are left empty. Returns the length; 0 for an empty pool.
int DrawRun(OneBased<AskedQuestion, kMaxTestQuestions>& asked, int pool, const DrawRule& rule, std::uint64_t seed);

// The question's options put in the order shown: place k gets the file's option shownOrder[k].
// The right answer is a text, so it moves with its option.
void ShowOptionsInOrder(Question& question, const OneBased<std::uint8_t, kOptionCount>& shownOrder);
