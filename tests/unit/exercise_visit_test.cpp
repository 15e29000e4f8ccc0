// An exercise's record in the journal, one a visit of its page, through the lesson screen's keys:
// written when the pupil leaves the page (a page turned, the lesson closed, another pupil at the
// desk), once, with the exercise as it stands and the visit's own solution and seconds; nothing
// for a visit that checked nothing; the outbox, silently, when the folder is away, and the
// folder not waited on again until a test's end delivers it; nothing at all with the journal off.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp1251_bytes.h"
#include "common/csv_fields.h"
#include "common/question_records.h"
#include "common/temp_folder.h"
#include "journal/journal.h"
#include "journal/journal_record.h"
#include "journal/journal.h"
#include "lessons/exercise.h"
#include "lessons/exercise_visit.h"
#include "lessons/lesson_pages.h"
#include "lessons/lesson_screen.h"
#include "platform/keys.h"
#include "quiz/quiz_run.h"
#include "quiz/quiz_screen.h"
#include "state/app_state.h"
#include "unit/lesson_spies.h"
#include "unit/test_screen_state.h"

namespace {

namespace fs = std::filesystem;

// Thirteen lines, line 14, and on an exercise page thirteen lines of its worked solution.
std::string Page(int page) {
    std::string bytes = "cone " + std::to_string(page) + "\n";
    for (int i = 2; i <= 13; ++i) bytes += "\n";
    if (page < 5) return bytes + "c.png\n";
    bytes += "10|c.png\n";
    for (int i = 15; i <= 27; ++i) bytes += "solution line\n";
    return bytes;
}

std::vector<int> Typed(std::string_view text) {
    std::vector<int> keys;
    for (char c : text) keys.push_back(static_cast<unsigned char>(c));
    return keys;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<int> kRight = std::vector<int>{kKeyEnter} + Typed("10") + std::vector<int>{kKeyEnter};
const std::vector<int> kWrong = std::vector<int>{kKeyEnter} + Typed("9") + std::vector<int>{kKeyEnter};
const std::vector<int> kNext{kKeyRight};
const std::vector<int> kBack{kKeyLeft};
const std::vector<int> kClose{kKeyEscape};
const std::vector<int> kSolution{kKeyF2};

class ExerciseVisitTest : public testing::Test {
protected:
    void SetUp() override {
        app = AppState{};
        lesson = LessonState{};
        journal = JournalState{};
        journalSettings = JournalSettings{};
        journal.machine = "pc-07";
        journal.stateFolder = (folder.Path() / "state" / "vellomir").string();
        // A journal and an outbox of their own for each case of a table.
        fs::remove_all(journalFolder);
        fs::remove_all(folder.Path() / "state");
        for (int page = 1; page <= 9; ++page)
            folder.Write("geometry/rot_con_" + std::to_string(page) + ".vlm", Page(page));
        fs::create_directories(journalFolder);
        app.topicTitles[2][2].Assign(W("2. Конус"));
        app.screen = ScreenLessons;
        app.section = 2;
        app.lessonCount = 3;
        app.lessonIndex = 2;
    }
    void TearDown() override {
        journal = JournalState{};
        journalSettings = JournalSettings{};
        lesson = LessonState{};
        testRun = TestRun{};
        testSettings = TestSettings{};
        runSeeds = RunSeeds{};
    }

    void TurnOn(std::string_view pupil = "Иванова Мария") {
        journalSettings.folder = journalFolder.string();
        journalSettings.className = "10 А";
        NamePupil(pupil, "");
    }

    // The cone lesson opened on its first exercise page, page 5.
    static void OpenOnPage5() {
        LessonKey(kKeyEnter);
        Press({kKeyRight, kKeyRight, kKeyRight, kKeyRight});
    }

    // Keys as the lesson screen gets them, each followed by a frame's step of the exercise.
    static void Press(const std::vector<int>& keys) {
        for (int key : keys) {
            LessonKey(key);
            OpenExerciseVisit();
            AdvanceExercise();
        }
    }

    // The exercises' records of a journal file, field by field.
    static std::vector<std::vector<std::string>> Exercises(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        std::vector<std::vector<std::string>> records;
        for (auto& record : CsvRecords(bytes.str()))
            if (record.size() == kJournalColumnCount && record[kColumnKind] == "упражнение") records.push_back(record);
        return records;
    }

    fs::path File() const { return journalFolder / "pc-07.csv"; }

    TempFolder folder;
    WorkingDirectory inFolder{folder.Path()};
    fs::path journalFolder = folder.Path() / "journal";
};

TEST_F(ExerciseVisitTest, EachVisitThatCheckedAnAnswerOrShowedTheSolutionIsOneRecord) {
    struct Outcome {
        int page;
        const char* solvedAt;
        const char* wrong;
        const char* finished;
        const char* solution;
    };
    const struct {
        const char* what;
        std::vector<int> keys;  // on page 5, after the lesson opened there
        std::vector<Outcome> records;
    } cases[] = {
        {"right at the first attempt, the page turned", kRight + kNext, {{5, "1", "0", "да", "нет"}}},
        {"two wrong, then right at the third, the lesson closed", kWrong + kWrong + kRight + kClose,
         {{5, "3", "2", "да", "нет"}}},
        {"three wrong, the solution shown, back a page", kWrong + kWrong + kWrong + kSolution + kSolution + kBack,
         {{5, "", "3", "да", "да"}}},
        {"one wrong, then left: not solved, attempts to spare", kWrong + kNext, {{5, "", "1", "нет", "нет"}}},
        {"a page only looked at, or its field opened and closed, records nothing",
         std::vector<int>{kKeyEnter} + Typed("7") + std::vector<int>{kKeyEscape} + kNext + kNext, {}},
        {"a wrong answer checked again unchanged spends no attempt: one wrong",
         kWrong + std::vector<int>{kKeyEnter, kKeyEnter} + kNext, {{5, "", "1", "нет", "нет"}}},
        {"the viewer and back is the same visit", kWrong + std::vector<int>{kKeySpace} + kRight + kNext,
         {{5, "2", "1", "да", "нет"}}},
        {"a visit back to an exercise solved: a record only when it shows the solution",
         kRight + kNext + kBack + kNext + kBack + kSolution + kClose + kClose,
         {{5, "1", "0", "да", "нет"}, {5, "1", "0", "да", "да"}}},
        {"on the last page of the lesson, Right turns nothing and ends no visit",
         kNext + kNext + kNext + kNext + kRight + kNext + kRight + kClose, {{9, "1", "0", "да", "нет"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        TurnOn();
        OpenOnPage5();
        Press(c.keys);
        const auto records = Exercises(File());
        ASSERT_EQ(records.size(), c.records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            const std::vector<std::string>& f = records[i];
            EXPECT_EQ(f[3], "Иванова Мария");
            EXPECT_EQ(f[2], "10 А");
            EXPECT_EQ(f[kColumnLesson], "rot_con");
            EXPECT_EQ(f[kColumnLessonTitle], "2. Конус");
            EXPECT_EQ(f[kColumnPage], std::to_string(c.records[i].page));
            EXPECT_EQ(f[kColumnSolvedAt], c.records[i].solvedAt);
            EXPECT_EQ(f[kColumnWrong], c.records[i].wrong);
            EXPECT_EQ(f[kColumnFinished], c.records[i].finished);
            EXPECT_EQ(f[kColumnSolution], c.records[i].solution);
            EXPECT_EQ(f[kColumnSeconds], "0") << "a visit of no time at all";
        }
    }
}

// Another pupil at the desk: the visit ends under the pupil before it, and the next pupil finds
// every exercise fresh, the one shown too.
TEST_F(ExerciseVisitTest, AnotherPupilEndsTheVisitAndStartsTheExercisesFresh) {
    TurnOn();
    OpenOnPage5();
    Press(kWrong + kWrong);
    EndExerciseVisit();  // as «Сменить ученика» ends it, before the pupil's screen
    NamePupil("Петров Пётр", "");
    Press(kRight + kNext);
    const auto records = Exercises(File());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0][3], "Иванова Мария");
    EXPECT_EQ(records[0][kColumnWrong], "2");
    EXPECT_EQ(records[1][3], "Петров Пётр");
    EXPECT_EQ(records[1][kColumnSolvedAt], "1") << "his first attempt, not her third";
    Press(kBack);
    EXPECT_EQ(lesson.exerciseVerdict, VerdictRight) << "his own exercise kept for him";
}

// The folder away: the record goes to the outbox and the page says nothing; the next one goes
// straight there though the folder is back, until a test's end delivers them all, oldest first.
TEST_F(ExerciseVisitTest, AwayTheFolderIsNotWaitedOnAndATestsEndDeliversTheOutbox) {
    TurnOn();
    journalSettings.folder = (folder.Path() / "later").string();
    OpenOnPage5();
    Press(kRight + kNext);
    EXPECT_TRUE(journal.folderAway);
    EXPECT_EQ(journal.record, RecordNone) << "nothing for the results window to say";
    const fs::path outbox = fs::path(journal.stateFolder) / "outbox.csv";
    ASSERT_EQ(Exercises(outbox).size(), 1u);
    fs::create_directories(folder.Path() / "later");
    Press(kWrong + kNext);
    EXPECT_EQ(Exercises(outbox).size(), 2u) << "the folder not tried again in the lesson";
    EXPECT_FALSE(fs::exists(folder.Path() / "later" / "pc-07.csv"));

    Press(kClose + kClose);
    folder.Write("geometry/test_2.VLM", ::Records(10));
    StartFromTheLessonList(1);
    app.section = 2;
    app.menuItem = 2;
    StartTestRun();
    TestKey(kKeyEscape);
    EXPECT_EQ(journal.record, RecordWritten);
    EXPECT_FALSE(journal.folderAway);
    const auto delivered = Exercises(folder.Path() / "later" / "pc-07.csv");
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0][kColumnPage], "5");
    EXPECT_EQ(delivered[1][kColumnPage], "6");
    EXPECT_FALSE(fs::exists(outbox));
}

TEST_F(ExerciseVisitTest, WithTheJournalOffNothingIsRecorded) {
    OpenOnPage5();
    Press(kRight + kNext + kWrong + kClose);
    EXPECT_TRUE(fs::is_empty(journalFolder));
    EXPECT_FALSE(fs::exists(journal.stateFolder));
}

}  // namespace
