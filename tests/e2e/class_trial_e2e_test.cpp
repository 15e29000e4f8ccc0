// A lesson as a class has it, on three machines: two cloned from one disk image (one host name,
// each its own user state), one with a long name of its own (64 characters, dots and all); settings.ini saved by Notepad as ANSI;
// the share taken away in the middle of a test and given back; a machine's journal file opened
// in an editor and saved without its last line end. Every result ends up in the journal exactly
// once, and vellomir-journal --html shows them all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/csv_fields.h"
#include "common/temp_folder.h"
#include "e2e/harness.h"
#include "e2e/screens.h"
#include "e2e/text_lines.h"
#include "journal/journal_record.h"

namespace {

namespace fs = std::filesystem;

// The longest host name Linux gives, with its dots: the third machine's, whole in its file name.
constexpr const char* kThirdMachine = "pc03-room-214-second-floor.main-building.school-4.example-region";

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kHintColour{255, 255, 200};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool Written(const Screenshot& shot) {
    return ShowsResults(shot) && LineCharacters(shot, 140, 360, kWhite) == 27;
}

bool KeptHere(const Screenshot& shot) {
    return ShowsResults(shot) && LineCharacters(shot, 140, 360, kRed) > 0 && LineCharacters(shot, 140, 390, kWhite) > 0;
}

// One machine of the class: its own X server and user state, started in the shared data folder.
struct Machine {
    Machine(const fs::path& data, const fs::path& state, const std::string& hostName)
        : settings((data / "settings.ini").string()),
          program(server, data.string(), Arguments(hostName), {{"XDG_STATE_HOME", state.string()}},
                  hostName.empty() ? VELLOMIR_BINARY : "/usr/bin/unshare") {}

    // A machine of another name: the program in a host-name namespace of its own (root only).
    static std::vector<std::string> Arguments(const std::string& hostName) {
        if (hostName.empty()) return {};
        return {"--uts", "sh", "-c", "hostname \"$0\" && exec \"$1\"", hostName, VELLOMIR_BINARY};
    }

    // To the lesson list, the name typed (after clearing whatever is offered), to question 1.
    void StartTest(const std::vector<std::string>& nameKeys) {
        program.WaitForShot("the lesson list", OnLessonList);
        program.Keys({"q"});
        program.WaitForShot("the name field", [](const Screenshot& shot) {
            return shot.CountInOverlay(135, 258, 200, 14, kHintColour) > 0;
        });
        program.Keys(std::vector<std::string>(12, "BackSpace"));
        program.Keys(nameKeys);
        program.Keys({"Return"});
        program.WaitForShot("question 1", OnTestScreen);
    }
    void Answer(int questions) {
        for (int i = 0; i < questions; ++i) program.Keys({"Return"});
    }
    void Open() {
        ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
        program.Keys({"space", "Return"});
    }
    void Leave(int escapes) {
        program.Keys(std::vector<std::string>(static_cast<std::size_t>(escapes), "Escape"));
        EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
        EXPECT_EQ(program.StandardError(), "Vellomir: settings read from " + settings + " (Windows-1251)\n");
    }

    std::string settings;  // the data folder's settings file, saved by Notepad as ANSI
    XServer server;
    Program program;
};

// The journal's records by pupil, over every file of the share.
std::map<std::string, int> PupilsInJournal(const fs::path& share, int& files) {
    std::map<std::string, int> pupils;
    files = 0;
    for (const auto& entry : fs::directory_iterator(share)) {
        if (entry.path().extension() != ".csv") continue;
        ++files;
        const std::string bytes = ReadAll(entry.path());
        for (const auto& record : CsvRecords(std::string_view(bytes).substr(3))) {
            if (record.size() != kJournalColumnCount || record[0] == "Дата и время") continue;
            ++pupils[record[3]];
            EXPECT_EQ(record[2], "10 А") << "the class of the ANSI settings";
        }
    }
    return pupils;
}

TEST(ClassTrial, ThreeMachinesTwoClonedTheShareAwayAndBackEveryResultOnce) {
    if (geteuid() != 0) GTEST_SKIP() << "the third machine's own host name needs a namespace, which needs root";
    TempFolder folder;
    const fs::path data = folder.Path() / "data";
    const fs::path share = folder.Path() / "share";
    fs::create_directories(share);
    fs::create_directories(data);
    fs::create_directory_symlink(fs::path(VELLOMIR_DATA_DIR) / "images", data / "images");
    fs::create_directory_symlink(fs::path(VELLOMIR_DATA_DIR) / "geometry", data / "geometry");
    // Saved by Notepad as ANSI: «10 А» in Windows-1251.
    folder.Write("data/settings.ini", "[journal]\r\nfolder = " + share.string() + "\r\nclass = 10 \xC0\r\n");

    // The third machine first: «Лев», written at once.
    {
        Machine c(data, folder.Path() / "c", kThirdMachine);
        c.Open();
        c.StartTest({"shift+k", "t", "d"});
        c.Answer(10);
        c.program.WaitForShot("Лев's result written", Written);
        c.Leave(3);
    }
    int files = 0;
    ASSERT_EQ(PupilsInJournal(share, files), (std::map<std::string, int>{{"Лев", 1}}));
    // The teacher opens that file in an editor and saves it without its last line end.
    const fs::path cFile = fs::directory_iterator(share)->path();
    std::string edited = ReadAll(cFile);
    ASSERT_TRUE(edited.ends_with("\r\n"));
    edited.resize(edited.size() - 2);
    std::ofstream(cFile, std::ios::binary | std::ios::trunc) << edited;

    // The two clones: one host name, each its own installation.
    Machine a(data, folder.Path() / "a", "");
    Machine b(data, folder.Path() / "b", "");
    a.Open();
    b.Open();
    a.StartTest({"shift+f", "y", "y", "f"});  // «Анна»
    b.StartTest({"shift+d", "t", "h", "f"});  // «Вера»
    a.Answer(3);
    a.program.WaitUntilStill();
    // The share goes away in the middle of the test.
    fs::rename(share, folder.Path() / "share-away");
    a.Answer(7);
    b.Answer(10);
    a.program.WaitForShot("Анна's result kept on her machine", KeptHere);
    b.program.WaitForShot("Вера's result kept on her machine", KeptHere);
    // Given back: Анна presses Enter; Вера leaves without, and starts the program again later.
    fs::rename(folder.Path() / "share-away", share);
    a.program.Keys({"Return"});
    a.program.WaitForShot("Анна's result delivered", Written);
    a.Leave(3);
    b.Leave(3);
    {
        Machine again(data, folder.Path() / "b", "");
        again.Open();
        again.program.WaitForShot("the lesson list", OnLessonList);
        again.Leave(2);
    }
    // The third machine's next pupil, after the file saved without its last line end.
    {
        Machine c(data, folder.Path() / "c", kThirdMachine);
        c.Open();
        c.StartTest({"shift+j", "k", "t", "u"});  // «Олег»
        c.Answer(10);
        c.program.WaitForShot("Олег's result written", Written);
        c.Leave(3);
    }

    EXPECT_EQ(PupilsInJournal(share, files),
              (std::map<std::string, int>{{"Анна", 1}, {"Вера", 1}, {"Лев", 1}, {"Олег", 1}}));
    EXPECT_EQ(files, 3) << "two clones apart by their installations, and the third machine";
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    std::map<std::string, int> named;
    for (const auto& entry : fs::directory_iterator(share)) {
        const std::string name = entry.path().filename().string();
        ++named[name.substr(0, name.size() - std::string("-0123abcd.csv").size())];
    }
    EXPECT_EQ(named, (std::map<std::string, int>{{host, 2}, {kThirdMachine, 1}}));
    const fs::path page = folder.Path() / "report.html";
    const XServer::Result report =
        RunCommand({VELLOMIR_JOURNAL, share.string(), "--html", page.string(), "--data", VELLOMIR_DATA_DIR});
    ASSERT_EQ(report.status, 0) << report.output;
    EXPECT_NE(report.output.find("Файлов: 3, записей: 4;"), std::string::npos) << report.output;
    EXPECT_EQ(report.output.find("Пропущено"), std::string::npos) << report.output;
    const std::string html = ReadAll(page);
    for (const char* pupil : {"Анна", "Вера", "Лев", "Олег"}) EXPECT_NE(html.find(pupil), std::string::npos) << pupil;
}

}  // namespace
