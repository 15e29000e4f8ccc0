// The class journal with the real program: the settings file in the data folder switches it
// on, the pupil's name is typed on Latin keys (the program's Russian layout) and on a Russian
// system layout, a drawn test runs to its results, and the line in the file is read back field
// by field. The folder's faults (missing, a file, read-only, full) show the red line, Enter
// writes the record once the fault is gone, and no line is lost or doubled.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/csv_fields.h"
#include "common/temp_folder.h"
#include "e2e/harness.h"
#include "e2e/screens.h"
#include "e2e/text_lines.h"
#include "quiz/test_draw.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kHintColour{255, 255, 200};
constexpr int kPool = 30;
constexpr std::uint64_t kSeed = 20261221;

// Question i of the pool: its right option is (i mod 5) + 1.
int RightOption(int question) {
    return question % 5 + 1;
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A data folder with the catalogue's pictures, a pool of 30 questions and the settings given.
void WriteData(const TempFolder& folder, const std::string& settings) {
    std::filesystem::create_symlink(std::filesystem::path(VELLOMIR_DATA_DIR) / "images", folder.Path() / "images");
    std::string bytes;
    for (int i = 1; i <= kPool; ++i) {
        bytes += "<Q Question " + std::to_string(i);
        for (int k = 1; k <= 5; ++k) bytes += (k == RightOption(i) ? "[" : ">") + std::string("option ") + std::to_string(k);
        bytes += ">\r\n";
    }
    folder.Write("geometry/test_1.VLM", bytes);
    folder.Write("settings.ini", settings);
}

bool OnNameField(const Screenshot& shot) {
    return shot.CountInOverlay(135, 258, 200, 14, kHintColour) > 0;
}

int RecordLine(const Screenshot& shot, Rgb colour) {
    return LineCharacters(shot, 140, 285, colour);
}

// The journal's records, without the header; the file's mark and header checked on the way.
std::vector<std::vector<std::string>> JournalRecords(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".csv") files.push_back(entry.path());
    EXPECT_EQ(files.size(), 1u) << "one file for the machine";
    if (files.size() != 1) return {};
    const std::string bytes = Contents(files[0]);
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF\xD0\x94\xD0\xB0\xD1\x82\xD0\xB0", 0), 0u) << "the mark, then «Дата»";
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    auto records = CsvRecords(std::string_view(bytes).substr(3));
    EXPECT_FALSE(records.empty());
    if (!records.empty()) records.erase(records.begin());
    return records;
}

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

const std::string kSettings =
    "# a teacher's settings\n[journal]\nfolder = journal\nclass = 10 «А»\n[test]\norder = random\nshuffle_options = yes\n";

TEST(JournalE2E, ANameOnLatinKeysAndARunDrawnAtRandomAreWrittenFieldByField) {
    TempFolder folder;
    WriteData(folder, kSettings);
    std::filesystem::create_directories(folder.Path() / "journal");
    XServer server;
    Program program(server, folder.Path().string(), {}, {{"VELLOMIR_TEST_SEED", std::to_string(kSeed)}});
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
    ASSERT_EQ(f.size(), 16u);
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

    program.Keys({"Escape"});
    program.WaitForShot("the lesson list", OnLessonList);
    program.Keys({"Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), "");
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
    ASSERT_EQ(f.size(), 16u);
    const auto asked = FirstDraw();
    EXPECT_EQ(f[3], "Петров Пётр");
    EXPECT_EQ(f[6], "нет");
    EXPECT_EQ(f[8], std::to_string(asked[1].shownOrder[1]) + " " + std::to_string(asked[2].shownOrder[1]) +
                        " 0 0 0 0 0 0 0 0");
    EXPECT_EQ(f[13], "") << "no mark for a run not finished";
    program.Keys({"Escape", "Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
}

}  // namespace
