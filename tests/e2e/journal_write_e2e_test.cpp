// The class journal written by the real program: the settings file in the data folder switches it
// on, the pupil's name is typed on Latin keys (the program's Russian layout) and on a Russian
// system layout, a drawn test runs to its results, and the line in the file is read back field
// by field. The folder's faults (missing, a file, read-only, full) show the red line, the result
// waits on this computer, Enter writes it once the fault is gone, and no line is lost or
// doubled.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <thread>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/journal_run.h"
#include "e2e/screens.h"
#include "journal/journal_record.h"
#include "quiz/quiz_draw.h"

namespace {

using namespace journal_run;

constexpr std::uint64_t kSeed = 20261221;

std::string Joined(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
}

// The first run's draw of the seed the harness fixed, as the program makes it.
OneBased<AskedQuestion, kMaxTestQuestions> FirstDraw() {
    DrawRandom seeds{kSeed};
    OneBased<AskedQuestion, kMaxTestQuestions> asked;
    DrawRun(asked, kPool, DrawRule{10, true, true}, NextRandom(seeds));
    return asked;
}

void RunTheTest(Program& program, const std::vector<std::string>& nameKeys) {
    program.Keys({"q"});
    program.WaitForShot("the name field", OnNameField);
    program.Keys(nameKeys);
    program.Keys({"Return"});
    program.WaitForShot("question 1", OnTestScreen);
    for (int i = 0; i < 10; ++i) program.Keys({"Return"});
}

// What the program says of the data folder's settings file it read.
std::string SettingsReadLine(const TempFolder& folder, const char* encoding) {
    return "Vellomir: settings read from " + (folder.Path() / "settings.ini").string() + " (" + encoding + ")\n";
}

const std::string kSettings =
    "# a teacher's settings\n[journal]\nfolder = journal\nclass = 10 «А»\n[test]\norder = random\nshuffle_options = yes\n";

TEST(JournalE2E, ANameOnLatinKeysAndARunDrawnAtRandomAreWrittenFieldByField) {
    TempFolder folder;
    WriteData(folder, kSettings);
    std::filesystem::create_directories(folder.Path() / "journal");
    XServer server;
    const std::filesystem::path state = folder.Path() / "state";
    Program program(server, folder.Path().string(), {},
                    {{"VELLOMIR_TEST_SEED", std::to_string(kSeed)}, {"XDG_STATE_HOME", state.string()}});
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space", "Return"});
    program.WaitForShot("the lesson list", OnLessonList);
    // «Иванова Мария» by the keys of the standard Russian layout on a US keyboard.
    RunTheTest(program, {"shift+b", "d", "f", "y", "j", "d", "f", "space", "shift+v", "f", "h", "b", "z"});
    const Screenshot results = program.WaitForShot("the results, written", [](const Screenshot& shot) {
        return ShowsResults(shot) && RecordLine(shot, kWhite) > 0;
    });
    EXPECT_EQ(RecordLine(results, kWhite), 27) << "Результат записан в журнал.";
    EXPECT_EQ(RecordLine(results, kRed), 0);

    const auto records = JournalRecords(folder.Path() / "journal");
    ASSERT_EQ(records.size(), 1u);
    const std::vector<std::string>& f = records[0];
    ASSERT_EQ(f.size(), kJournalColumnCount);
    const auto asked = FirstDraw();
    std::vector<int> numbers, answers;
    std::string marks;
    int right = 0;
    for (std::size_t i = 1; i <= 10; ++i) {
        numbers.push_back(static_cast<int>(asked[i].fileNumber));
        answers.push_back(asked[i].shownOrder[1]);  // Enter on the option shown first
        const bool correct = asked[i].shownOrder[1] == RightOption(static_cast<int>(asked[i].fileNumber));
        right += correct;
        marks += std::string(i > 1 ? " " : "") + (correct ? "+" : "-");
    }
    EXPECT_EQ(f[0].size(), 25u) << f[0];
    EXPECT_EQ(f[0][10], 'T');
    EXPECT_TRUE(f[0][19] == '+' || f[0][19] == '-') << "the UTC offset";
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    EXPECT_EQ(f[1], host);
    EXPECT_EQ(f[2], "10 «А»");
    EXPECT_EQ(f[3], "Иванова Мария");
    EXPECT_EQ(f[4], "1");
    EXPECT_EQ(f[5], "Многогранники");
    EXPECT_EQ(f[6], "да");
    EXPECT_EQ(f[7], Joined(numbers));
    EXPECT_EQ(f[8], Joined(answers));
    EXPECT_EQ(f[9], marks);
    EXPECT_EQ(f[10], std::to_string(right));
    EXPECT_EQ(f[11], std::to_string(10 - right));
    EXPECT_EQ(f[12], std::to_string(right * 10));
    EXPECT_FALSE(f[13].empty());
    EXPECT_LT(std::stoi(f[14]), 120);
    EXPECT_EQ(f[15], VELLOMIR_VERSION);
    EXPECT_EQ(f[16], "тест");
    // The installation's id, made at this first start and kept in the state folder, names the
    // file and begins the record's id.
    std::string installation = Contents(state / "vellomir" / "installation-id");
    ASSERT_EQ(installation.size(), 10u) << installation;
    installation.resize(8);
    EXPECT_TRUE(IsInstallationId(installation)) << installation;
    EXPECT_TRUE(IsRecordId(f[17]) && f[17].starts_with(installation + "-")) << f[17];
    EXPECT_EQ(JournalFiles(folder.Path() / "journal").at(0).filename(), JournalFileName(host, installation));

    program.Keys({"Escape"});
    program.WaitForShot("the lesson list", OnLessonList);
    program.Keys({"Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), SettingsReadLine(folder, "UTF-8"));
}

// A Russian system layout gives the Cyrillic letters themselves; a run left early with Escape
// is written as not finished, with the answers given.
TEST(JournalE2E, ANameOnARussianLayoutAndARunLeftEarly) {
    TempFolder folder;
    WriteData(folder, kSettings);
    std::filesystem::create_directories(folder.Path() / "journal");
    XServer server;
    Program program(server, folder.Path().string(), {}, {{"VELLOMIR_TEST_SEED", std::to_string(kSeed)}});
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    ASSERT_EQ(server.Run({"setxkbmap", "ru"}).status, 0);
    program.Keys({"space", "Return"});
    program.WaitForShot("the lesson list", OnLessonList);
    program.Keys({"Cyrillic_shorti"});  // the key of Q
    program.WaitForShot("the name field", OnNameField);
    program.Keys({"shift+Cyrillic_pe", "Cyrillic_ie", "Cyrillic_te", "Cyrillic_er", "Cyrillic_o", "Cyrillic_ve",
                  "space", "shift+Cyrillic_pe", "Cyrillic_io", "Cyrillic_te", "Cyrillic_er", "Return"});
    program.WaitForShot("question 1", OnTestScreen);
    program.Keys({"Return", "Return", "Escape"});
    program.WaitForShot("the results, written", [](const Screenshot& shot) {
        return ShowsResults(shot) && RecordLine(shot, kWhite) > 0;
    });
    const auto records = JournalRecords(folder.Path() / "journal");
    ASSERT_EQ(records.size(), 1u);
    const std::vector<std::string>& f = records[0];
    ASSERT_EQ(f.size(), kJournalColumnCount);
    const auto asked = FirstDraw();
    EXPECT_EQ(f[3], "Петров Пётр");
    EXPECT_EQ(f[6], "нет");
    EXPECT_EQ(f[8], std::to_string(asked[1].shownOrder[1]) + " " + std::to_string(asked[2].shownOrder[1]) +
                        " 0 0 0 0 0 0 0 0");
    EXPECT_EQ(f[13], "") << "no mark for a run not finished";
    program.Keys({"Escape", "Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
}

// A file system mounted for a test over a folder, taken away with the test.
class Mount {
public:
    Mount(const std::filesystem::path& where, const char* type, unsigned long flags, const char* options,
          const char* source = "none")
        : where_(where) {
        mounted_ = mount(source, where.c_str(), type, flags, options) == 0;
    }
    ~Mount() { Unmount(); }
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;
    bool Mounted() const { return mounted_; }
    void Unmount() {
        if (mounted_) umount2(where_.c_str(), MNT_DETACH);
        mounted_ = false;
    }

private:
    std::filesystem::path where_;
    bool mounted_ = false;
};

// Fills a file system: a file grows until no byte more fits.
void Fill(const std::filesystem::path& file) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::setvbuf(out, nullptr, _IONBF, 0);
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), out) == block.size()) {
    }
    while (std::fputc('x', out) != EOF) {
    }
    std::fclose(out);
}

// One program, one journal folder, and a fault of the folder each run: the red line names it,
// Enter while it lasts writes nothing, Enter once it is gone writes the record once.
TEST(JournalE2E, EachFaultOfTheFolderShowsTheRedLineAndEnterWritesOnceItIsGone) {
    TempFolder folder;
    WriteData(folder, "[journal]\nfolder = journal\n");
    const std::filesystem::path journal = folder.Path() / "journal";
    XServer server;
    Program program(server, folder.Path().string());
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space", "Return"});
    program.WaitForShot("the lesson list", OnLessonList);

    // Runs the test to its red line of the given length, presses Enter, mends the fault and
    // presses Enter again: the white line, and the records counted.
    int run = 0;
    const auto faultyRun = [&](const char* what, int redCharacters, const std::function<void()>& mend) {
        SCOPED_TRACE(what);
        ++run;
        // The name is offered again from the second run on.
        RunTheTest(program, run == 1 ? std::vector<std::string>{"shift+f", "y", "y", "f"} : std::vector<std::string>{});
        const Screenshot red = program.WaitForShot(std::string("the red line: ") + what, [](const Screenshot& shot) {
            return ShowsResults(shot) && RecordLine(shot, kRed) > 0;
        });
        EXPECT_EQ(RecordLine(red, kRed), redCharacters);
        EXPECT_GT(LineCharacters(red, 140, 375, kRed), 0) << "«Enter — ещё раз.»";
        EXPECT_EQ(LineCharacters(red, 140, 390, kWhite), 45) << "«Результат сохранён на этом компьютере и будет»";
        program.Keys({"Return"});
        program.WaitUntilStill();
        EXPECT_EQ(RecordLine(program.Shot(), kRed), redCharacters) << "the fault still there";
        mend();
        program.Keys({"Return"});
        program.WaitForShot(std::string("written after ") + what,
                            [](const Screenshot& shot) { return RecordLine(shot, kWhite) == 27; });
        program.Keys({"Escape"});
        program.WaitForShot("the lesson list", OnLessonList);
    };

    faultyRun("the folder missing", 47, [&] { std::filesystem::create_directories(journal); });
    EXPECT_EQ(JournalRecords(journal).size(), 1u);

    std::filesystem::rename(journal, folder.Path() / "kept");
    folder.Write("journal", "a file where the folder was");
    faultyRun("a file in the folder's place", 48, [&] {
        std::filesystem::remove(journal);
        std::filesystem::rename(folder.Path() / "kept", journal);
    });
    EXPECT_EQ(JournalRecords(journal).size(), 2u);

    if (geteuid() != 0) GTEST_SKIP() << "a read-only and a full file system need root to mount";
    {
        // The folder over itself, then that mount made read-only.
        Mount bind(journal, nullptr, MS_BIND, nullptr, journal.c_str());
        ASSERT_TRUE(bind.Mounted());
        ASSERT_EQ(mount("none", journal.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
        faultyRun("a read-only folder", 50, [&] { bind.Unmount(); });
    }
    EXPECT_EQ(JournalRecords(journal).size(), 3u);
    {
        Mount small(journal, "tmpfs", 0, "size=64k,mode=0777");
        ASSERT_TRUE(small.Mounted());
        Fill(journal / "filler");
        faultyRun("a full disk", 48, [&] { std::filesystem::remove(journal / "filler"); });
        // The write that failed was taken back: the header once, the record once, nothing cut.
        const std::string bytes = Contents(JournalFiles(journal).at(0));
        const auto records = CsvRecords(std::string_view(bytes).substr(3));
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0][0], "Дата и время");
        EXPECT_EQ(records[1].size(), kJournalColumnCount);
    }
    EXPECT_EQ(JournalRecords(journal).size(), 3u) << "the records under the small file system's mount";
    program.Keys({"Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), SettingsReadLine(folder, "UTF-8"));
}

// Two instances of the program on one machine (one user, one installation), writing one file,
// their last answers given at the same moment: two whole lines under one header.
TEST(JournalE2E, TwoInstancesFinishingAtOnceWriteTwoWholeLines) {
    TempFolder folder;
    WriteData(folder, kSettings);
    std::filesystem::create_directories(folder.Path() / "journal");
    XServer serverA, serverB;
    const Environment user{{"XDG_STATE_HOME", (folder.Path() / "state").string()}};
    Program a(serverA, folder.Path().string(), {}, user);
    Program b(serverB, folder.Path().string(), {}, user);
    ASSERT_TRUE(a.WaitForFirstFrame()) << a.StandardError();
    ASSERT_TRUE(b.WaitForFirstFrame()) << b.StandardError();
    for (Program* program : {&a, &b}) {
        program->Keys({"space", "Return"});
        program->WaitForShot("the lesson list", OnLessonList);
        program->Keys({"q"});
        program->WaitForShot("the name field", OnNameField);
        program->Keys({program == &a ? "f" : "b", "f", "Return"});
        program->WaitForShot("question 1", OnTestScreen);
        for (int i = 0; i < 9; ++i) program->Keys({"Return"});
        program->WaitUntilStill();
    }
    std::thread lastOfB([&] { b.Keys({"Return"}); });
    a.Keys({"Return"});
    lastOfB.join();
    for (Program* program : {&a, &b})
        program->WaitForShot("the results, written", [](const Screenshot& shot) { return RecordLine(shot, kWhite) == 27; });
    const auto records = JournalRecords(folder.Path() / "journal");
    ASSERT_EQ(records.size(), 2u);
    std::vector<std::string> pupils;
    for (const auto& record : records) {
        EXPECT_EQ(record.size(), kJournalColumnCount);
        EXPECT_EQ(record[6], "да");
        pupils.push_back(record[3]);
    }
    std::sort(pupils.begin(), pupils.end());
    EXPECT_EQ(pupils, (std::vector<std::string>{"аа", "иа"}));
}

// A settings file with bad lines: each named on standard error with its line, and the program
// goes on with the defaults of those keys (ten questions drawn at random, their options
// shuffled) and the good ones.
TEST(JournalE2E, BadSettingsLinesAreNamedAndTheProgramGoesOn) {
    TempFolder folder;
    WriteData(folder,
              "[journal]\n"
              "folder = journal\n"
              "colour = blue\n"
              "[test]\n"
              "questions = many\n"
              "order = shuffled\n"
              "[extra]\n");
    std::filesystem::create_directories(folder.Path() / "journal");
    XServer server;
    Program program(server, folder.Path().string(), {}, {{"VELLOMIR_TEST_SEED", std::to_string(kSeed)}});
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space", "Return"});
    program.WaitForShot("the lesson list", OnLessonList);
    RunTheTest(program, {"f", "f"});
    program.WaitForShot("the results, written", [](const Screenshot& shot) { return RecordLine(shot, kWhite) == 27; });
    const auto records = JournalRecords(folder.Path() / "journal");
    ASSERT_EQ(records.size(), 1u);
    const auto asked = FirstDraw();
    std::vector<int> numbers, answers;
    for (std::size_t i = 1; i <= 10; ++i) {
        numbers.push_back(static_cast<int>(asked[i].fileNumber));
        answers.push_back(asked[i].shownOrder[1]);
    }
    EXPECT_EQ(records[0][7], Joined(numbers)) << "ten drawn at random";
    EXPECT_EQ(records[0][8], Joined(answers)) << "their options shuffled";
    program.Keys({"Escape", "Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    const std::string file = (folder.Path() / "settings.ini").string();
    EXPECT_EQ(program.StandardError(),
              SettingsReadLine(folder, "UTF-8") +
              "Vellomir: " + file + ":3: unknown key journal.colour: ignored\n"
              "Vellomir: " + file + ":5: bad value \"many\" of test.questions (a whole number from 1 to 100): the default holds\n"
              "Vellomir: " + file + ":6: bad value \"shuffled\" of test.order (file or random): the default holds\n"
              "Vellomir: " + file + ":7: unknown section [extra]: its keys are ignored\n");
}

}  // namespace
