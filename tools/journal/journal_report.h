// The teacher's report of a class journal: per pupil and test the attempts one by one, the last
// and the best mark, the time taken and the latest answer to each question asked; per test
// question how many answered it wrong and the wrong option chosen most; per test the class's
// marks counted 5/4/3/2, the class's median time and each class beside the others. Made in one
// pass over the records as they are read (hash tables a pupil and a question), so its time grows
// with the journal's size and no faster; its memory grows with the pupils and questions, and with
// the records only by each pupil's history (a few dozen bytes an attempt), not by the records
// themselves. Any test number a record holds is a test of the report; none is assumed.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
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

// One attempt at a test, for a pupil's history: small, since a pupil's history is the one part
// of the report that grows with the records.
struct AttemptResult {
    std::array<char, 16> minute{};  // the local date and time to the minute, as written: 2026-12-21T10:05
    std::string machine;
    bool finished = false;
    int asked = 0;    // questions of the run
    int right = 0;
    int percent = 0;
    int mark = 0;     // 2..5; 0 when not finished
    int seconds = 0;  // time taken
    std::string_view Minute() const { return {minute.data(), minute.size()}; }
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

// The report as it is made, record by record: AddToReport for each record read, FinishReport
// once at the end.
struct ReportTally {
    struct Pupil {
        PupilResult result;
        std::string classKey, nameKey;  // folded, for grouping and ordering
        std::int64_t nameInstant = 0;   // the record the shown class and name were taken from
        std::int64_t lastInstant = 0;
        bool hasLast = false;
        std::map<int, std::int64_t> answerInstant;  // by question: the record its answer came from
        std::vector<std::int64_t> historyInstant;   // beside result.history
    };
    struct Question {
        QuestionResult result;
        std::array<int, 6> wrongByOption{};  // [1..5]
    };
    struct Class {
        ClassMarks marks;
        std::int64_t nameInstant = 0;
        long long percentSum = 0;
        int percentCount = 0;
    };
    struct Test {
        TestReport report;
        std::int64_t titleInstant = 0;
        std::map<std::string, Class> classes;  // by folded name
        std::vector<int> seconds;              // the pupils' last finished times
    };
    ReportFilter filter;
    ClassReport report;
    // The pupil's key: class and name folded, and the test, kept apart by NUL bytes, which a
    // field never holds.
    std::unordered_map<std::string, Pupil> pupils;
    std::unordered_map<long long, Question> questions;  // by test << 32 | number
    std::map<int, Test> tests;                          // by number
    std::int64_t firstInstant = 0, lastInstant = 0;
};

void AddToReport(ReportTally& tally, const JournalRecord& record);
ClassReport FinishReport(ReportTally& tally);

// The report of the records a reading collected.
ClassReport MakeReport(const JournalReading& reading, const ReportFilter& filter);
