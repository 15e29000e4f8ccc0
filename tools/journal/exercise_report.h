// The lessons' exercises in the teacher's report: per lesson the share of its exercises solved
// at the first, second and third attempt, its exercises hardest first, and who has not done
// them yet, against the class lists beside the journal where there are any, else against the
// pupils the journal knows. A pupil's outcome of an exercise is that of the latest record that
// ended it (solved, or no attempts left), else of the latest record (left unsolved); its time is
// every visit's together, and its worked solution was opened when any visit opened it. Made in
// one pass over the records, as the tests' part of the report is.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "journal/journal_read.h"
#include "journal/roster.h"

// An exercise done by fewer pupils than this is listed apart from the ranking.
inline constexpr int kFewestPupilsRanked = 5;

// One pupil's outcome of one exercise.
struct ExerciseCell {
    bool ended = false;   // solved, or no attempts left
    int solvedAt = 0;     // 1..3; 0 not solved
    int wrong = 0;        // wrong answers, 0..3
    bool solution = false;
    long long seconds = 0;
};

// One exercise page of a lesson as the class did it: pupils by their outcome.
struct ExerciseResult {
    int page = 0;
    int pupils = 0;                 // with a record of it
    std::array<int, 4> solvedAt{};  // [1..3]: pupils who solved it at that attempt
    int exhausted = 0;              // pupils with no attempts left
    int unfinished = 0;             // pupils who left it unsolved with attempts to spare
    int solutionOpened = 0;         // pupils who opened its worked solution
    int medianSeconds = -1;         // of each pupil's time on it (halves up); -1 none
    int NotSolved() const { return exhausted + unfinished; }
    bool Ranked() const { return pupils >= kFewestPupilsRanked; }
};

// A pupil beside a lesson: its exercises' outcomes by page, and how many of them ended.
struct LessonPupil {
    std::string className, pupil;  // as the latest record (or the class list) wrote them
    std::map<int, ExerciseCell> cells;
    int done = 0;                  // exercises of the lesson ended
    bool listed = false;           // in the class lists (or, without lists, known to the journal)
};

struct LessonReport {
    std::string lesson;             // the page files' base name: "rot_con"
    std::string title;              // as the latest record wrote it
    std::vector<int> pages;         // its exercise pages: the course's, or those the records hold
    int outcomes = 0;               // pupils' outcomes counted, an exercise and a pupil each
    std::array<int, 4> solvedAt{};  // [1..3] of the outcomes
    int notSolved = 0;
    std::vector<ExerciseResult> exercises;  // the hardest first, those done by too few pupils after
    std::vector<LessonPupil> pupils;        // every pupil with a record of it, and every one listed, by name
    bool againstLists = false;              // «not done yet» counted against the class lists
    // Per 100 outcomes, to the nearest whole.
    int Percent(int count) const { return outcomes == 0 ? 0 : (count * 200 + outcomes) / (2 * outcomes); }
};

// The exercises' part of the report as it is made, record by record.
struct ExerciseTally {
    struct Pupil {
        std::string className, pupil, classKey, nameKey;
        std::int64_t nameInstant = 0;
        struct Kept {
            ExerciseCell cell;
            std::int64_t instant = 0;  // the record the outcome came from
        };
        std::map<std::pair<std::string, int>, Kept> outcomes;  // by lesson and page
    };
    std::unordered_map<std::string, Pupil> pupils;  // by class and name folded: every pupil of a record
    std::map<std::string, std::pair<std::string, std::int64_t>> titles;  // by lesson: the latest title
};

// A record taken into the report: its pupil is known, and an exercise's outcome counted.
void AddToExercises(ExerciseTally& tally, const JournalRecord& record);

// The lessons with an exercise recorded, in the course's order; "not done yet" against the
// class lists when they were read (those of the class asked for, when the report is of one).
std::vector<LessonReport> FinishExercises(ExerciseTally& tally, const Rosters& lists, bool byClass,
                                          const std::string& className);
