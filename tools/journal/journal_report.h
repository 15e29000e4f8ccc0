// The teacher's report of a class journal: per pupil and test the attempts one by one, the last
// and the best mark, the time taken and the latest answer to each question asked; per test
// question how many answered it wrong and the wrong option chosen most; per test the class's
// marks counted 5/4/3/2, the class's median time and each class beside the others. Made in one
// pass over the records (hash tables), so its time grows with the journal's size and no faster.
// Any test number a record holds is a test of the report; none is assumed.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "journal/journal_read.h"

// A question with fewer answers than this is listed apart from the ranking: its wrong share
// says little yet.
inline constexpr int kFewestAnswersRanked = 5;

// Which records go into the report.
struct ReportFilter {
    bool byClass = false;
    std::string className;  // with byClass: the records of this class only, compared as FoldedName does
    std::string since;      // YYYY-MM-DD: records of that local date or later; empty: all
    std::string until;      // YYYY-MM-DD: records of that local date or earlier; empty: all
};

// One attempt at a test, for a pupil's history.
struct AttemptResult {
    std::string dateTime;  // as written
    std::string machine;
    bool finished = false;
    int asked = 0;    // questions of the run
    int right = 0;
    int percent = 0;
    int mark = 0;     // 2..5; 0 when not finished
    int seconds = 0;  // time taken
};

// A pupil's latest answer to one question of a test.
struct GridAnswer {
    int chosen = 0;      // the file's option chosen; 0 when the question was asked but never answered
    bool right = false;
};

// A pupil is a class and a name, each compared folded (FoldedName), and a test.
struct PupilResult {
    std::string className;  // as the latest record wrote it
    std::string pupil;      // as the latest record wrote it
    int test = 0;
    int attempts = 0;      // records, finished or not
    int unfinished = 0;    // of them left early
    int lastMark = 0;      // mark of the latest finished attempt; 0 when none was finished
    std::string lastTime;  // its date and time as written
    int lastPercent = 0;   // its percent
    int lastSeconds = -1;  // its time in seconds; -1 when none was finished
    int bestMark = 0;      // best mark of the finished attempts; 0 when none
    std::vector<AttemptResult> history;  // every attempt, the earliest first
    // By question number (as in the test file): the answer of the latest attempt that answered
    // it, else (asked, never answered) chosen 0. A question not in the map was never asked.
    std::map<int, GridAnswer> answers;
};

struct QuestionResult {
    int test = 0;
    int number = 0;     // as numbered in the test file
    int asked = 0;      // times it was asked
    int answered = 0;   // of them answered (not left unanswered)
    int wrong = 0;      // of them answered wrong
    int commonWrongOption = 0;  // the wrong option chosen most (the lowest of a tie); 0 when none
    int commonWrongCount = 0;   // times it was chosen
    // Wrong answers per 100 answers, to the nearest whole; 0 for a question never answered.
    int WrongPercent() const { return answered == 0 ? 0 : (wrong * 200 + answered) / (2 * answered); }
    bool Ranked() const { return answered >= kFewestAnswersRanked; }
};

// One class's marks in a test, for the classes side by side.
struct ClassMarks {
    std::string className;              // as the latest record wrote it; empty for records without one
    int pupils = 0;
    std::array<int, 6> pupilsByMark{};  // [2..5]: pupils whose last mark it is
    int pupilsUnfinished = 0;           // pupils who finished no attempt
    int meanPercent = -1;               // mean of the pupils' last percents, to the nearest whole; -1 none
};

struct TestReport {
    int test = 0;
    std::string title;                  // the test's title, as the latest record wrote it
    std::array<int, 6> pupilsByMark{};  // [2..5]: pupils whose last mark it is
    int pupilsUnfinished = 0;           // pupils who finished no attempt
    int medianSeconds = -1;             // median of the pupils' lastSeconds (halves up); -1 none
    std::vector<int> asked;             // the numbers of the questions asked, ascending
    std::vector<ClassMarks> classes;    // every class with a record of the test, by name
};

struct ClassReport {
    int recordsRead = 0;    // records in the files
    int recordsTaken = 0;   // of them that pass the filter
    std::vector<TestReport> tests;          // by number: the tests that records taken hold
    std::vector<PupilResult> pupils;        // by test, then by name, then by class (folded)
    std::vector<QuestionResult> questions;  // by test; the ranked ones first, the most often wrong
                                            // first, then by number; those never answered last
    std::string firstTime, lastTime;        // the earliest and the latest record taken, as written
    const TestReport* Test(int test) const {
        for (const TestReport& t : tests)
            if (t.test == test) return &t;
        return nullptr;
    }
};

// Whether the filter takes a record into the report.
bool ReportTakes(const JournalRecord& record, const ReportFilter& filter);

ClassReport MakeReport(const JournalReading& reading, const ReportFilter& filter);
