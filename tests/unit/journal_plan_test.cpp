// The report a teacher plans the next lesson from: the grid of each pupil's latest answers,
// the questions with too few answers kept apart from the ranking, the times, each pupil's
// attempts in order, the classes side by side, names compared as a teacher means them, and
// tests of any number.
#include <gtest/gtest.h>

#include <sstream>

#include "journal/name_fold.h"
#include "quiz/quiz_score.h"
#include "tools/journal/journal_report.h"

namespace {

// One record as the reader gives it; the counts, the percent and the mark follow the verdicts.
struct Rec {
    // Each test names only the fields it turns on and takes the rest from these defaults: one
    // finished run with three right answers. The designated initializers in the tests must follow
    // the order of declaration, so moving a field here breaks the rows that name it.
    std::string pupil = "Аня";
    // A value longer than five characters is taken as a full date and time instead, with only the
    // offset added to it.
    std::string time = "10:00";  // on 2026-12-21, Moscow time
    std::string questions = "1 2 3";
    // One number for each question, in the same order; 0 stands for a question left without an
    // answer.
    std::string answers = "1 1 1";
    // One sign for each question with no spaces between, since it is read character by character;
    // an unanswered question carries a minus as well.
    std::string verdicts = "+++";
    bool finished = true;
    int seconds = 95;
    int test = 1;
    std::string className = "10А";
};

// Reading stops at the first thing that is not a number, and an empty text gives an empty list.
std::vector<int> Numbers(const std::string& text) {
    std::vector<int> numbers;
    std::istringstream in(text);
    for (int n = 0; in >> n;) numbers.push_back(n);
    return numbers;
}

// The records go into the reading in the order the test lists them, so a test can list them out of
// time order to show that the report goes by time and not by position.
ClassReport ReportOf(const std::vector<Rec>& runs, const ReportFilter& filter = {}) {
    JournalReading reading;
    for (const Rec& run : runs) {
        JournalRecord r;
        // "10:00" becomes "2026-12-21T10:00:00+03:00"; "2026-11-30T23:59:59" only gains "+03:00".
        r.dateTime = (run.time.size() > 5 ? run.time : "2026-12-21T" + run.time + ":00") + "+03:00";
        EXPECT_TRUE(ParseJournalTime(r.dateTime, r.instant)) << r.dateTime;
        r.machine = "pc1";
        r.className = run.className;
        r.pupil = run.pupil;
        r.test = run.test;
        r.testTitle = "Тест " + std::to_string(run.test);
        r.finished = run.finished;
        r.questions = Numbers(run.questions);
        r.answers = Numbers(run.answers);
        r.verdicts = run.verdicts;
        for (char v : r.verdicts) r.right += v == '+';
        // The percent is of the questions asked, not of those answered: "++-" gives 2 of 3, 67 %.
        r.percent = TestPercent(r.right, static_cast<int>(r.questions.size()));
        // A run left early has no mark, and 0 says so.
        r.mark = run.finished ? MarkOf(r.percent, MarkBounds{}) : 0;
        r.seconds = run.seconds;
        reading.records.push_back(r);
    }
    return MakeReport(reading, filter);
}

// The name is compared byte for byte, not folded, so finding a pupil also proves which spelling
// the report shows. The result refers into the report, which therefore has to be kept in a
// variable while it is used.
const PupilResult& Pupil(const ClassReport& report, const std::string& name, int test = 1) {
    for (const PupilResult& p : report.pupils)
        if (p.pupil == name && p.test == test) return p;
    // On a miss the test is marked failed but runs on, so the reference returned needs an object
    // that outlives the call.
    static const PupilResult kNone;
    ADD_FAILURE() << "no pupil " << name << " in test " << test;
    return kNone;
}

// Spaces at the ends are dropped and a run of them counts as one, but a single space inside still
// tells names apart: "  10  А " is "10 а", while "10А" is not "10 А".
TEST(NameFold, OneClassOnePupilHoweverTyped) {
    const struct {
        std::string a, b;
        bool same;
    } cases[] = {
        {"10А", "10а", true},
        {"  10  А ", "10 а", true},
        {"Иванов Пётр", "ИВАНОВ ПЕТР", true},
        {"Ёлкин", "елкин", true},
        {"O'Neil ANN", "o'neil ann", true},
        {"Иванов\xC2\xA0Пётр", "Иванов Петр", true},  // a no-break space
        {"ЯЩЕРОВА ЮЛЯ", "ящерова юля", true},
        {"10А", "10 А", false},
        {"10Б", "10В", false},
        {"Иванов Петр", "Иванова Петра", false},
    };
    for (const auto& c : cases) EXPECT_EQ(FoldedName(c.a) == FoldedName(c.b), c.same) << c.a << " / " << c.b;
    // What is not a letter stays as it was, a broken sequence too.
    EXPECT_EQ(FoldedName("11-Б №2 \xD0"), "11-б №2 \xD0");
}

// The later record is listed first, so the spelling shown must be chosen by time; taking the last
// one read would show "иванов  петр".
TEST(JournalPlan, PupilsAndClassesAreGroupedFoldedAndShownAsTheLatestRecordWroteThem) {
    Rec first{.pupil = "иванов  петр", .time = "09:00", .className = "10а"};
    Rec second{.pupil = "Иванов Пётр", .time = "10:00", .className = "10А"};
    Rec other{.pupil = "Борис", .time = "08:00", .className = "10 а"};
    const ClassReport report = ReportOf({second, first, other});
    ASSERT_EQ(report.pupils.size(), 2u);
    const PupilResult& ivanov = Pupil(report, "Иванов Пётр");
    EXPECT_EQ(ivanov.attempts, 2);
    EXPECT_EQ(ivanov.className, "10А");
    ASSERT_NE(report.Test(1), nullptr);
    ASSERT_EQ(report.Test(1)->classes.size(), 2u);  // «10 а» is not «10а»
}

// The records stand one second either side of midnight, so a limit compared with the wrong end of
// the day would move a pupil in or out. The last row shows that class and date must both hold:
// Вера is in 10Б but a day too late.
TEST(JournalPlan, TheClassFilterFoldsAndUntilTakesTheLastDayWhole) {
    const std::vector<Rec> runs{
        {.pupil = "Аня", .time = "2026-11-30T23:59:59", .className = "10А"},
        {.pupil = "Борис", .time = "2026-12-01T23:59:59", .className = "10а"},
        {.pupil = "Вера", .time = "2026-12-02T00:00:00", .className = "10Б"},
    };
    const struct {
        ReportFilter filter;
        std::vector<std::string> pupils;
    } cases[] = {
        {{true, "10a", "", ""}, {}},  // a Latin a is another letter
        {{true, " 10А ", "", ""}, {"Аня", "Борис"}},
        {{false, "", "", "2026-12-01"}, {"Аня", "Борис"}},
        {{false, "", "2026-12-01", "2026-12-01"}, {"Борис"}},
        {{true, "10Б", "", "2026-12-01"}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> pupils;
        for (const PupilResult& p : ReportOf(runs, c.filter).pupils) pupils.push_back(p.pupil);
        EXPECT_EQ(pupils, c.pupils) << c.filter.className << " " << c.filter.since << ".." << c.filter.until;
    }
}

// Аня's question 2 is wrong at 09:00, right at 10:00 and not asked at 11:00, so the 10:00 answer
// stands. Question 3 is answered only at 09:00, and the two later zeros do not replace that
// answer.
TEST(JournalPlan, TheGridHoldsEachPupilsLatestAnswerAndAnAnswerBeatsNone) {
    const ClassReport report = ReportOf({
        {.time = "10:00", .questions = "1 2 3", .answers = "3 2 0", .verdicts = "-+-", .finished = false},
        {.time = "11:00", .questions = "1 3", .answers = "5 0", .verdicts = "+-", .finished = false},
        {.time = "09:00", .questions = "3 2", .answers = "4 1", .verdicts = "--"},  // earlier: 2 stays right
        {.pupil = "Борис", .questions = "4 5", .answers = "2 0", .verdicts = "--", .finished = false},
    });
    const TestReport* test = report.Test(1);
    ASSERT_NE(test, nullptr);
    // The questions of all the pupils together in ascending order, with 5 among them though nobody
    // answered it.
    EXPECT_EQ(test->asked, (std::vector<int>{1, 2, 3, 4, 5}));
    const std::map<int, GridAnswer>& anya = Pupil(report, "Аня").answers;
    ASSERT_EQ(anya.size(), 3u);
    EXPECT_EQ(anya.at(1).chosen, 5);  // the later attempt's answer
    EXPECT_TRUE(anya.at(1).right);
    EXPECT_EQ(anya.at(2).chosen, 2);
    EXPECT_TRUE(anya.at(2).right);
    EXPECT_EQ(anya.at(3).chosen, 4);  // left unanswered later, answered wrong earlier
    EXPECT_FALSE(anya.at(3).right);
    const std::map<int, GridAnswer>& boris = Pupil(report, "Борис").answers;
    EXPECT_EQ(boris.count(1), 0u);   // never asked
    EXPECT_EQ(boris.at(5).chosen, 0);  // asked, never answered
}

TEST(JournalPlan, AQuestionWithFewerThanFiveAnswersIsRankedAfterTheOthers) {
    // Question 1: 4 of 4 wrong; question 2: 1 of 5 wrong; question 3: never answered.
    std::vector<Rec> runs;
    for (int i = 0; i < 5; ++i)
        runs.push_back({.pupil = "P" + std::to_string(i), .questions = "1 2 3",
                        .answers = i < 4 ? "4 1 0" : "0 2 0", .verdicts = i == 0 ? "---" : "-+-",
                        .finished = false});
    const ClassReport report = ReportOf(runs);
    ASSERT_EQ(report.questions.size(), 3u);
    // Question 2 leads with 20 % wrong although question 1 has 100 %, because four answers are too
    // few to rank.
    EXPECT_EQ(report.questions[0].number, 2);
    EXPECT_TRUE(report.questions[0].Ranked());
    EXPECT_EQ(report.questions[0].wrong, 1);
    EXPECT_EQ(report.questions[0].answered, 5);
    EXPECT_EQ(report.questions[1].number, 1);
    EXPECT_FALSE(report.questions[1].Ranked());
    // The fifth pupil's minus on question 1 belongs to a 0, so it counts neither as wrong nor as
    // an answer.
    EXPECT_EQ(report.questions[1].wrong, 4);
    EXPECT_EQ(report.questions[1].answered, 4);
    EXPECT_EQ(report.questions[2].number, 3);
}

// In the last row the times are 100, 300 and 700, median 300; with the first attempt's 900 in
// place of 100 it would be 700.
TEST(JournalPlan, TheClassMedianTimeIsOfEachPupilsLatestFinishedAttempt) {
    const struct {
        std::vector<Rec> runs;
        int median;
    } cases[] = {
        {{}, -1},
        {{{.finished = false, .seconds = 300}}, -1},
        {{{.pupil = "A", .seconds = 100}, {.pupil = "B", .seconds = 400}, {.pupil = "C", .seconds = 200}}, 200},
        {{{.pupil = "A", .seconds = 100}, {.pupil = "B", .seconds = 201}}, 151},  // halves up
        // Anya's retake counts, not her first attempt; an unfinished later one counts for nothing.
        {{{.pupil = "A", .time = "09:00", .seconds = 900}, {.pupil = "A", .time = "10:00", .seconds = 100},
          {.pupil = "A", .time = "11:00", .finished = false, .seconds = 5}, {.pupil = "B", .seconds = 300},
          {.pupil = "C", .seconds = 700}},
         300},
    };
    for (const auto& c : cases) {
        const ClassReport report = ReportOf(c.runs);
        const TestReport* test = report.Test(1);
        // Without any runs there is no test in the report, and -1 stands for that as well as for a
        // test nobody finished.
        EXPECT_EQ(test == nullptr ? -1 : test->medianSeconds, c.median) << c.runs.size() << " runs";
    }
    // The median cannot tell whether the unfinished 5 seconds were used, as 5, 300 and 700 also
    // give 300; the pupil's own time can. The index means the last row above, so a row added
    // before it must change it.
    const ClassReport report = ReportOf(cases[4].runs);
    EXPECT_EQ(Pupil(report, "A").lastSeconds, 100);
}

TEST(JournalPlan, EachPupilsAttemptsComeInTheOrderTheyWereMade) {
    const ClassReport report = ReportOf({
        {.time = "2026-12-21T10:00:00", .answers = "1 1 2", .verdicts = "++-"},
        {.time = "2026-12-21T09:30:00", .answers = "2 0 0", .verdicts = "---", .finished = false},
        {.time = "2026-12-20T12:00:00", .verdicts = "+++", .seconds = 61},
    });
    const std::vector<AttemptResult>& history = Pupil(report, "Аня").history;
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].Minute(), "2026-12-20T12:00");
    // The default bounds give 5 for three right answers of three.
    EXPECT_EQ(history[0].mark, 5);
    EXPECT_EQ(history[0].seconds, 61);
    EXPECT_FALSE(history[1].finished);
    EXPECT_EQ(history[1].right, 0);
    EXPECT_EQ(history[2].right, 2);
    EXPECT_EQ(history[2].asked, 3);
    // 2 of 3 is 66.7 %, rounded to the nearest whole.
    EXPECT_EQ(history[2].percent, 67);
}

// Each pupil counts once in a class, by the last attempt: C's 33 % at 09:00 gives way to the 67 %
// at 10:00.
TEST(JournalPlan, ClassesSideBySideByTheirPupilsLastMarks) {
    const ClassReport report = ReportOf({
        {.pupil = "A", .verdicts = "+++", .className = "10Б"},
        {.pupil = "B", .verdicts = "++-", .className = "10Б"},  // 67 %
        {.pupil = "C", .time = "09:00", .verdicts = "+--", .className = "10Б"},
        {.pupil = "C", .time = "10:00", .verdicts = "++-", .className = "10Б"},  // her last: 67 %
        {.pupil = "D", .verdicts = "---", .finished = false, .className = "10Б"},
        {.pupil = "E", .verdicts = "-+-", .className = "10А"},
    });
    const TestReport* test = report.Test(1);
    ASSERT_NE(test, nullptr);
    ASSERT_EQ(test->classes.size(), 2u);
    // 10А comes first by name, though its only record is listed last.
    const ClassMarks& a = test->classes[0];
    EXPECT_EQ(a.className, "10А");
    EXPECT_EQ(a.pupils, 1);
    // The index is the mark itself; 1 right of 3 is 33 %, a 2.
    EXPECT_EQ(a.pupilsByMark[2], 1);
    EXPECT_EQ(a.meanPercent, 33);
    const ClassMarks& b = test->classes[1];
    EXPECT_EQ(b.pupils, 4);
    EXPECT_EQ(b.pupilsByMark[5], 1);
    EXPECT_EQ(b.pupilsByMark[3], 2);
    // D is among the four pupils but has no mark and stays out of the mean, which would otherwise
    // fall to about 59.
    EXPECT_EQ(b.pupilsUnfinished, 1);
    EXPECT_EQ(b.meanPercent, 78);  // (100 + 67 + 67) / 3 = 78
}

TEST(JournalPlan, ATestIsAnyNumberTheRecordsHold) {
    // Test 7 is listed first and 3 second, yet the report puts them in order of number.
    const ClassReport report = ReportOf({{.test = 7}, {.verdicts = "---", .test = 3}, {.pupil = "Б", .test = 7}});
    ASSERT_EQ(report.tests.size(), 2u);
    EXPECT_EQ(report.tests[0].test, 3);
    EXPECT_EQ(report.tests[1].test, 7);
    EXPECT_EQ(report.tests[1].pupilsByMark[5], 2);
    EXPECT_EQ(report.tests[1].title, "Тест 7");
    // One pupil has a separate result for each test: Аня has a 2 here and a 5 in test 7.
    EXPECT_EQ(Pupil(report, "Аня", 3).lastMark, 2);
}

}  // namespace
