// The journal on the pupil's side through the keys: off, Q starts the test at once; on, the
// name is asked first, the run's record reaches the file when the run ends (finished or left
// early); a record the journal does not take waits in the outbox on this computer, for Enter,
// the next run's end or the next start, and reaches the journal once, oldest first; one that
// not even the outbox takes stays for Enter to try again, and leaving drops it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp1251_bytes.h"
#include "common/question_records.h"
#include "common/temp_folder.h"
#include "journal/journal.h"
#include "platform/field_keys.h"
#include "platform/keys.h"
#include "quiz/quiz_name.h"
#include "quiz/quiz_question.h"
#include "quiz/quiz_results.h"
#include "quiz/quiz_run.h"
#include "quiz/quiz_screen.h"
#include "state/app_state.h"
#include "unit/test_screen_state.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The record lines of a journal file, without the mark and the header.
std::vector<std::string> Records(const std::filesystem::path& file) {
    std::istringstream lines(Contents(file));
    std::vector<std::string> records;
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) records.push_back(line);
    return records;
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == ';')
            fields.emplace_back();
        else if (c != '\r')
            fields.back() += c;
    }
    return fields;
}

class JournalFlowTest : public testing::Test {
protected:
    void SetUp() override {
        StartFromTheLessonList(1);
        journalSettings = JournalSettings{};
        journal = JournalState{};
        journal.machine = "pc-07";
        journal.stateFolder = (folder.Path() / "state" / "vellomir").string();
        app.topicTitles[0][1].Assign(W("Многогранники"));
        folder.Write("geometry/test_1.VLM", ::Records(30));
        std::filesystem::create_directories(journalFolder);
    }

    // The records these tests change, back as a program without settings has them, for the
    // tests after them in one process (the Windows build runs them all in one).
    void TearDown() override {
        journalSettings = JournalSettings{};
        journal = JournalState{};
        testSettings = TestSettings{};
        runSeeds = RunSeeds{};
        testRun = TestRun{};
    }

    void TurnOn() {
        journalSettings.folder = journalFolder.string();
        journalSettings.className = "10 А";
    }

    static void Type(std::string_view cp1251) {
        for (char c : cp1251) TestKey(static_cast<unsigned char>(c));
    }


    static void AnswerPlace(int place) {
        for (int i = 1; i < place; ++i) TestKey(kKeyDown);
        TestKey(kKeyEnter);
    }

    std::filesystem::path File() const { return journalFolder / "pc-07.csv"; }

    TempFolder folder;
    WorkingDirectory inFolder{folder.Path()};
    std::filesystem::path journalFolder = folder.Path() / "journal";
};

TEST_F(JournalFlowTest, OffTheTestStartsAtOnceAndNothingIsWritten) {
    BeginTest();
    EXPECT_FALSE(journal.naming);
    EXPECT_EQ(app.screen, ScreenTest);
    EXPECT_EQ(testQuestion.questionText.View(), "q1");
    for (int i = 0; i < 10; ++i) AnswerPlace(2);
    EXPECT_TRUE(app.testFinished);
    EXPECT_EQ(journal.record, RecordNone);
    EXPECT_TRUE(std::filesystem::is_empty(journalFolder));
}

TEST_F(JournalFlowTest, TheNameFieldTypesTrimsRefusesAndGoesBack) {
    TurnOn();
    BeginTest();
    ASSERT_TRUE(journal.naming);
    EXPECT_EQ(app.screen, ScreenTest);
    Type(W("  Ив"));
    TestKey(kKeyLeft);  // a special key types nothing, though its number is the code of "d"
    TestKey(kKeyF8);    // nor is F8 a Backspace here
    TestKey('d');       // the letter typed on the keyboard is one
    TestKey(kKeyBackspace);
    EXPECT_EQ(journal.name.View(), W("  Ив"));
    TestKey(kKeyEscape);
    EXPECT_EQ(app.screen, ScreenLessons) << "Escape: back to the list";
    EXPECT_FALSE(journal.naming);

    BeginTest();
    EXPECT_EQ(journal.name.View(), W("  Ив")) << "the name typed is offered again";
    for (int i = 0; i < 4; ++i) TestKey(kKeyBackspace);
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"", false}, {"   ", false}, {"Я", false}, {"=Ив", false}, {"-Ан", false},
                 {"12 Ян", false}, {"Ян", true}, {"Jo", true}, {"Ёж Ё", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(NameAccepted(W(c.typed)), c.accepted);
    }
    TestKey(kKeyEnter);
    EXPECT_TRUE(journal.nameRefused) << "an empty name is refused";
    EXPECT_TRUE(journal.naming);
    Type(W("Иванова Мария  "));
    EXPECT_FALSE(journal.nameRefused);
    TestKey(kKeyEnter);
    EXPECT_FALSE(journal.naming);
    EXPECT_EQ(journal.name.View(), W("Иванова Мария")) << "trimmed";
    EXPECT_EQ(testQuestion.questionText.View(), "q1") << "the test runs";

    journal.name.Clear();
    TestKey(kKeyEscape);
    TestKey(kKeyEscape);
    BeginTest();
    Type(std::string(kPupilNameLimit + 5, 'a'));
    EXPECT_EQ(journal.name.length, kPupilNameLimit) << "no more than the field shows";
}

// The name offered again at the next test stands selected: Enter takes it (the same pupil), the
// first character typed replaces it, Backspace removes it whole; a special key changes nothing.
TEST_F(JournalFlowTest, TheNameOfferedAgainIsSelectedAndTheFirstLetterReplacesIt) {
    const std::string before = W("Иванова Мария");
    const struct {
        const char* what;
        std::vector<int> keys;  // with kKeyLeft from the special-key callback
        std::string name;
        bool selected;
    } cases[] = {
        {"nothing pressed", {}, before, true},
        {"a letter", {0xCF}, W("П"), false},  // П
        {"two letters", {0xCF, 0xE5}, W("Пе"), false},
        {"Backspace", {kKeyBackspace}, "", false},
        {"Backspace, then a letter", {kKeyBackspace, 'A'}, "A", false},
        {"the left arrow", {kKeyLeft}, before, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        TurnOn();
        journal.name.Assign(before);
        BeginTest();
        ASSERT_TRUE(journal.naming);
        for (int key : c.keys) TestKey(key);
        EXPECT_EQ(journal.name.View(), c.name);
        EXPECT_EQ(journal.nameSelected, c.selected);
    }
    TearDown();
    SetUp();
    TurnOn();
    journal.name.Assign(before);
    BeginTest();
    TestKey(kKeyEnter);
    EXPECT_FALSE(journal.naming) << "Enter takes the name offered";
    EXPECT_FALSE(journal.nameSelected);
    TestKey(kKeyEscape);
    EXPECT_EQ(Split(Records(File()).back())[3], "Иванова Мария");
}

TEST_F(JournalFlowTest, AFinishedRunIsWrittenAndTheLineSaysSo) {
    TurnOn();
    BeginTest();
    Type(W("Петров Пётр"));
    TestKey(kKeyEnter);
    for (int i = 1; i <= 10; ++i) AnswerPlace(i <= 7 ? 2 : 3);
    ASSERT_TRUE(app.testFinished);
    EXPECT_EQ(journal.record, RecordWritten);
    const std::vector<std::string> records = Records(File());
    ASSERT_EQ(records.size(), 1u);
    const std::vector<std::string> f = Split(records[0]);
    ASSERT_EQ(f.size(), kJournalColumnCount);
    EXPECT_EQ(f[1], "pc-07");
    EXPECT_EQ(f[2], "10 А");
    EXPECT_EQ(f[3], "Петров Пётр");
    EXPECT_EQ(f[4], "1");
    EXPECT_EQ(f[5], "Многогранники");
    EXPECT_EQ(f[6], "да");
    EXPECT_EQ(f[7], "1 2 3 4 5 6 7 8 9 10");
    EXPECT_EQ(f[8], "2 2 2 2 2 2 2 3 3 3");
    EXPECT_EQ(f[9], "+ + + + + + + - - -");
    EXPECT_EQ(f[10], "7");
    EXPECT_EQ(f[11], "3");
    EXPECT_EQ(f[12], "70");
    EXPECT_EQ(f[13], "3");
    EXPECT_EQ(f[15], "1.0");
    EXPECT_EQ(f[16], "тест");
    EXPECT_EQ(f[17], journal.recordId);
    EXPECT_TRUE(IsRecordId(f[17])) << f[17];

    TestKey(kKeyEnter);
    EXPECT_EQ(Records(File()).size(), 1u) << "Enter on a written record writes nothing more";
    TestKey(kKeyEscape);
    EXPECT_EQ(app.screen, ScreenLessons);
    EXPECT_EQ(journal.record, RecordNone);
}

TEST_F(JournalFlowTest, ARunLeftEarlyIsWrittenAsNotFinished) {
    TurnOn();
    testSettings.draw = DrawRule{10, true, true};
    BeginTest();
    Type("Jones Ann");
    TestKey(kKeyEnter);
    std::vector<std::uint32_t> drawn;
    for (int i = 1; i <= 10; ++i) drawn.push_back(testRun.asked[static_cast<std::size_t>(i)].fileNumber);
    AnswerPlace(1);
    const int chosen = testRun.asked[1].chosen;
    TestKey(kKeyEscape);
    ASSERT_TRUE(app.testFinished);
    const std::vector<std::string> f = Split(Records(File()).at(0));
    EXPECT_EQ(f[6], "нет");
    std::string numbers;
    for (std::uint32_t n : drawn) numbers += (numbers.empty() ? "" : " ") + std::to_string(n);
    EXPECT_EQ(f[7], numbers) << "the questions drawn, as numbered in the file";
    EXPECT_EQ(f[8], std::to_string(chosen) + " 0 0 0 0 0 0 0 0 0") << "the file's number of the option chosen";
    EXPECT_EQ(f[13], "");
}

// The results window and the journal say the same of a run, finished or left early: the
// window's counts are the record's, a run left early shows how far it went and no mark, and a
// finished run's mark is the one the teacher's bounds give, on the window and in the record.
TEST_F(JournalFlowTest, TheResultsWindowSaysWhatTheJournalHolds) {
    const struct {
        const char* what;
        int right, wrong;  // answered in this order; fewer than ten in all leaves with Escape
        std::vector<const char*> window;
        const char* mark;  // the record's
        MarkBounds marks{};
    } cases[] = {
        {"left after four answers", 1, 3,
         {"Тест не завершён: отвечено 4 из 10", "Правильных: 1", "Неправильных: 3"}, ""},
        {"left before any answer", 0, 0,
         {"Тест не завершён: отвечено 0 из 10", "Правильных: 0", "Неправильных: 0"}, ""},
        {"left at the last question", 9, 0,
         {"Тест не завершён: отвечено 9 из 10", "Правильных: 9", "Неправильных: 0"}, ""},
        {"finished", 7, 3,
         {"Правильных: 7", "Неправильных: 3", "Процент: 70%", "Ваша оценка: 3 (удовлетворительно)"}, "3"},
        {"90 % where the teacher's 5 begins at 90", 9, 1,
         {"Правильных: 9", "Неправильных: 1", "Процент: 90%", "Ваша оценка: 5 (отлично)"}, "5", {90, 70, 60}},
        {"50 % below the teacher's 3 at 60", 5, 5,
         {"Правильных: 5", "Неправильных: 5", "Процент: 50%", "Ваша оценка: 2 (неудовлетворительно)"}, "2",
         {90, 70, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        TurnOn();
        testSettings.marks = c.marks;
        BeginTest();
        Type("Ann Lee");
        TestKey(kKeyEnter);
        for (int i = 0; i < c.right; ++i) AnswerPlace(2);
        for (int i = 0; i < c.wrong; ++i) AnswerPlace(3);
        if (c.right + c.wrong < 10) TestKey(kKeyEscape);
        ASSERT_TRUE(app.testFinished);
        std::vector<std::string> window;
        for (const ResultLine& line : ResultLines(TestRunScore())) window.push_back(line.text);
        std::vector<std::string> expected;
        for (const char* line : c.window) expected.push_back(W(line));
        EXPECT_EQ(window, expected);
        const std::vector<std::string> f = Split(Records(File()).back());
        EXPECT_EQ(f[10], std::to_string(c.right));
        EXPECT_EQ(f[11], std::to_string(c.wrong));
        EXPECT_EQ(f[13], c.mark);
        TestKey(kKeyEscape);
    }
}

// The folder missing at the end of the run: the record waits in the outbox; Enter while it is
// missing keeps it there; the folder back, Enter delivers it once and empties the outbox.
TEST_F(JournalFlowTest, ARecordTheJournalDoesNotTakeWaitsInTheOutbox) {
    TurnOn();
    journalSettings.folder = (folder.Path() / "later").string();
    BeginTest();
    Type("Ann Lee");
    TestKey(kKeyEnter);
    for (int i = 0; i < 10; ++i) AnswerPlace(2);
    EXPECT_EQ(journal.record, RecordKept);
    EXPECT_EQ(journal.fault, JournalFolderMissing);
    const std::filesystem::path outbox = std::filesystem::path(journal.stateFolder) / "outbox.csv";
    ASSERT_EQ(Records(outbox).size(), 1u);
    TestKey(kKeyEnter);
    EXPECT_EQ(journal.record, RecordKept) << "still missing";
    std::filesystem::create_directories(folder.Path() / "later");
    TestKey(kKeyEnter);
    EXPECT_EQ(journal.record, RecordWritten);
    TestKey(kKeyEnter);
    EXPECT_EQ(Records(folder.Path() / "later" / "pc-07.csv").size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(outbox));
}

// Leaving the results does not lose a record the outbox holds: the next run's end delivers it
// first, then its own, in the order they were made.
TEST_F(JournalFlowTest, TheNextRunDeliversWhatWaitedFirst) {
    TurnOn();
    journalSettings.folder = (folder.Path() / "later").string();
    BeginTest();
    Type("Ann Lee");
    TestKey(kKeyEnter);
    AnswerPlace(2);
    TestKey(kKeyEscape);
    ASSERT_EQ(journal.record, RecordKept);
    const std::string first = journal.recordId;
    TestKey(kKeyEscape);
    EXPECT_EQ(journal.record, RecordNone);
    std::filesystem::create_directories(folder.Path() / "later");
    BeginTest();
    TestKey(kKeyEnter);  // the name offered again
    for (int i = 0; i < 10; ++i) AnswerPlace(2);
    EXPECT_EQ(journal.record, RecordWritten);
    const std::vector<std::string> records = Records(folder.Path() / "later" / "pc-07.csv");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(Split(records[0])[17], first) << "oldest first";
    EXPECT_EQ(Split(records[0])[6], "нет");
    EXPECT_EQ(Split(records[1])[17], journal.recordId);
}

// No outbox to keep it in (the state folder cannot be made): the record stays in memory for
// Enter, and leaving drops it.
TEST_F(JournalFlowTest, WithoutAnOutboxTheRecordWaitsInMemoryUntilLeft) {
    TurnOn();
    journalSettings.folder = (folder.Path() / "later").string();
    folder.Write("blocked", "a file where the state folder would go");
    journal.stateFolder = (folder.Path() / "blocked" / "vellomir").string();
    BeginTest();
    Type("Ann Lee");
    TestKey(kKeyEnter);
    for (int i = 0; i < 10; ++i) AnswerPlace(2);
    EXPECT_EQ(journal.record, RecordFailed);
    std::filesystem::create_directories(folder.Path() / "later");
    TestKey(kKeyEnter);
    EXPECT_EQ(journal.record, RecordWritten);
    EXPECT_EQ(Records(folder.Path() / "later" / "pc-07.csv").size(), 1u);

    TestKey(kKeyEscape);
    std::filesystem::remove_all(folder.Path() / "later");
    BeginTest();
    TestKey(kKeyEnter);
    TestKey(kKeyEscape);
    EXPECT_EQ(journal.record, RecordFailed);
    TestKey(kKeyEscape);
    EXPECT_EQ(journal.record, RecordNone);
    EXPECT_TRUE(journal.line.empty()) << "dropped when the pupil leaves";
}

// A test file without questions: the name was asked, nothing is graded or written.
TEST_F(JournalFlowTest, NoQuestionsNoRecord) {
    TurnOn();
    folder.Write("geometry/test_1.VLM", "");
    BeginTest();
    Type("Ann Lee");
    testing::internal::CaptureStderr();
    TestKey(kKeyEnter);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(testFileFault.Empty());
    TestKey(kKeyEscape);
    EXPECT_EQ(app.screen, ScreenLessons);
    EXPECT_TRUE(std::filesystem::is_empty(journalFolder));
}

TEST(JournalFolder, ARelativeFolderIsTakenFromTheSettingsFilesFolder) {
    EXPECT_EQ(JournalFolderPath("/etc/vellomir/settings.ini", "/srv/j"), "/srv/j");
    EXPECT_EQ(JournalFolderPath("/opt/v/data/settings.ini", "journal"), "/opt/v/data/journal");
    EXPECT_EQ(JournalFolderPath("C:\\Vellomir\\settings.ini", "D:\\j"), "D:\\j");
    EXPECT_EQ(JournalFolderPath("C:\\Vellomir\\settings.ini", "\\\\srv\\share\\10a"), "\\\\srv\\share\\10a");
    EXPECT_EQ(JournalFolderPath("C:\\Vellomir\\settings.ini", "journal"), "C:\\Vellomir/journal");
}

}  // namespace
