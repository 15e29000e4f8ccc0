// The class journal of the Windows program under Wine: written through a drive path and an
// extended-length path; from a folder named in Cyrillic with ANSI settings, started elsewhere;
// and the class trial of two cloned machines with the share away and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "e2e/harness.h"
#include "e2e/screens.h"
#include "e2e/wine_program.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};

// A path of the Linux side as the Windows program sees it, through Wine's drive Z:.
std::string WindowsPath(const std::filesystem::path& path) {
    std::string text = "Z:" + path.string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

// What the program says on standard error of the settings file it read.
std::string SettingsRead(const std::filesystem::path& file, const char* encoding) {
    return "Vellomir: settings read from " + WindowsPath(file) + " (" + encoding + ")\n";
}

// The class journal of the Windows program: settings.ini beside a copy of vellomir.exe names
// the folder, once as a drive path and once as an extended-length path (\\?\Z:\..., the
// UNC-style form Wine offers; Wine has no SMB client for \\server\share); the pupil's name
// typed on Latin keys, the test run to its results, and the record read back from the file.
TEST(WindowsE2E, TheJournalIsWrittenThroughADrivePathAndAnExtendedPath) {
    for (const bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "extended-length path" : "drive path");
        TempFolder folder;
        std::filesystem::create_directory_symlink(kWindowsBuild / "data" / "images", folder.Path() / "images");
        std::filesystem::create_directory_symlink(kWindowsBuild / "data" / "geometry", folder.Path() / "geometry");
        std::filesystem::copy_file(kWindowsBuild / "vellomir.exe", folder.Path() / "vellomir.exe");
        std::filesystem::create_directories(folder.Path() / "journal");
        const std::string journal = (extended ? "\\\\?\\" : "") + WindowsPath(folder.Path() / "journal");
        // A teacher's fixed test: Enter on each question answers with the file's first option.
        folder.Write("settings.ini", "[journal]\r\nfolder = " + journal +
                                         "\r\nclass = 10 А\r\n[test]\r\norder = file\r\nshuffle_options = no\r\n");

        XServer server;
        WindowsProgram program(server, folder.Path().string(), (folder.Path() / "vellomir.exe").string());
        ASSERT_TRUE(program.WaitForFirstFrame(120000)) << program.StandardError();
        program.Keys({"space", "Return"});
        program.WaitForShot("the lesson list", OnLessonList);
        program.Keys({"q"});
        program.WaitForShot("the name field", [](const Screenshot& shot) {
            return shot.CountInOverlay(135, 258, 200, 14, Rgb{255, 255, 200}) > 0;
        });
        program.Keys({"shift+c", "j", "r", "j", "k", "j", "d", "f", "space", "shift+f", "y", "y", "f", "Return"});
        program.WaitForShot("question 1", OnTestScreen);
        for (int i = 0; i < 10; ++i) program.Keys({"Return"});
        program.WaitForShot("the results, written", [](const Screenshot& shot) {
            return ShowsResults(shot) && shot.CountInOverlay(140, 348, 189, 14, kWhite) > 0 &&
                   shot.CountInOverlay(140, 348, 360, 30, Rgb{255, 0, 0}) == 0;
        });
        program.Keys({"Escape", "Escape", "Escape"});
        EXPECT_EQ(program.WaitForExit(30000), std::optional<int>(1));
        EXPECT_EQ(program.ProgramErrors(), SettingsRead(folder.Path() / "settings.ini", "UTF-8"));

        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "journal")) files.push_back(entry.path());
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].extension(), ".csv");
        std::ifstream in(files[0], std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u);
        EXPECT_NE(bytes.find("\r\n"), std::string::npos);
        EXPECT_NE(bytes.find(";10 А;Соколова Анна;1;"), std::string::npos) << bytes;
        EXPECT_NE(bytes.find(";да;1 2 3 4 5 6 7 8 9 10;1 1 1 1 1 1 1 1 1 1;"), std::string::npos) << bytes;
    }
}

// A school's PC as it is: the program copied into a folder named in Cyrillic, started from
// another working folder (a shortcut's "Start in", a cmd window), its settings.ini saved by
// Notepad as ANSI (Windows-1251) and naming a relative journal folder in Cyrillic too. The data
// beside the program is found, the settings are read, and the record lands in that folder.
TEST(WindowsE2E, AnInstallFolderInCyrillicStartedFromElsewhereWithAnsiSettings) {
    TempFolder folder;
    const std::filesystem::path install = folder.Path() / std::filesystem::path(u8"Школа 10А");
    std::filesystem::create_directories(install);
    std::filesystem::create_directory_symlink(kWindowsBuild / "data" / "images", install / "images");
    std::filesystem::create_directory_symlink(kWindowsBuild / "data" / "geometry", install / "geometry");
    std::filesystem::copy_file(kWindowsBuild / "vellomir.exe", install / "vellomir.exe");
    // «журнал» and «10 А» in Windows-1251.
    folder.Write(std::string(reinterpret_cast<const char*>(u8"Школа 10А")) + "/settings.ini",
                 "[journal]\r\nfolder = \xE6\xF3\xF0\xED\xE0\xEB\r\nclass = 10 \xC0\r\n");
    const std::filesystem::path journal = install / std::filesystem::path(u8"журнал");
    std::filesystem::create_directories(journal);
    const std::filesystem::path elsewhere = folder.Path() / "elsewhere";
    std::filesystem::create_directories(elsewhere);

    XServer server;
    WindowsProgram program(server, elsewhere.string(), (install / "vellomir.exe").string());
    ASSERT_TRUE(program.WaitForFirstFrame(120000)) << program.StandardError();
    program.Keys({"space", "Return"});
    program.WaitForShot("the lesson list, drawn from the data beside the program", OnLessonList);
    program.Keys({"q"});
    program.WaitForShot("the name field", [](const Screenshot& shot) {
        return shot.CountInOverlay(135, 258, 200, 14, Rgb{255, 255, 200}) > 0;
    });
    program.Keys({"shift+c", "j", "r", "j", "k", "j", "d", "f", "space", "shift+f", "y", "y", "f", "Return"});
    program.WaitForShot("question 1", OnTestScreen);
    for (int i = 0; i < 10; ++i) program.Keys({"Return"});
    program.WaitForShot("the results, written", [](const Screenshot& shot) {
        return ShowsResults(shot) && shot.CountInOverlay(140, 348, 189, 14, kWhite) > 0 &&
               shot.CountInOverlay(140, 348, 360, 30, Rgb{255, 0, 0}) == 0;
    });
    program.Keys({"Escape", "Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(30000), std::optional<int>(1));
    EXPECT_EQ(program.ProgramErrors(), SettingsRead(install / "settings.ini", "Windows-1251"));
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(journal)) files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u) << "the record in the relative folder beside the settings";
    std::ifstream in(files[0], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find(";10 А;Соколова Анна;1;"), std::string::npos) << bytes;
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere)) << "nothing written where it was started";
}

// The class trial under Wine: two machines cloned from one disk image (one host name, two Wine
// prefixes, each its own %LOCALAPPDATA%), settings.ini saved as ANSI, the share taken away in the
// middle of one pupil's test while the other finishes, then given back; a machine's journal
// file saved without its last line end before its next pupil. Every result is in the journal
// once, in the two clones' own files.
TEST(WindowsE2E, TwoClonedMachinesTheShareAwayAndBackEveryResultOnce) {
    TempFolder folder;
    const std::filesystem::path install = folder.Path() / "Vellomir";
    const std::filesystem::path share = folder.Path() / "share";
    std::filesystem::create_directories(install);
    std::filesystem::create_directories(share);
    std::filesystem::create_directory_symlink(kWindowsBuild / "data" / "images", install / "images");
    std::filesystem::create_directory_symlink(kWindowsBuild / "data" / "geometry", install / "geometry");
    std::filesystem::copy_file(kWindowsBuild / "vellomir.exe", install / "vellomir.exe");
    std::string windowsShare = "Z:" + share.string();
    std::replace(windowsShare.begin(), windowsShare.end(), '/', '\\');
    folder.Write("Vellomir/settings.ini", "[journal]\r\nfolder = " + windowsShare + "\r\nclass = 10 \xC0\r\n");
    // The clone's own disk: another prefix, with the same faces.
    TempFolder clone;
    ::Environment cloneEnvironment = WinePrefix::ProgramEnvironment();
    cloneEnvironment[0].second = (clone.Path() / "prefix").string();
    {
        std::string reg = "Z:" VELLOMIR_SOURCE_DIR "/tests/windows/wine_fonts.reg";
        std::replace(reg.begin(), reg.end(), '/', '\\');
        std::vector<std::string> argv = {"/usr/bin/env", "DISPLAY="};
        for (const auto& [name, value] : cloneEnvironment) argv.push_back(name + "=" + value);
        std::vector<std::string> regedit = argv;
        regedit.insert(regedit.end(), {"wine", "regedit", "/S", reg});
        RunCommand(regedit);
        argv.insert(argv.end(), {"wineserver", "-w"});
        RunCommand(argv);
    }
    const auto kept = [](const Screenshot& shot) {
        return ShowsResults(shot) && shot.CountInOverlay(140, 348, 360, 30, Rgb{255, 0, 0}) > 0 &&
               shot.CountInOverlay(140, 378, 300, 14, kWhite) > 0;
    };
    const auto written = [](const Screenshot& shot) {
        return ShowsResults(shot) && shot.CountInOverlay(140, 348, 189, 14, kWhite) > 0 &&
               shot.CountInOverlay(140, 348, 360, 30, Rgb{255, 0, 0}) == 0;
    };
    const auto startTest = [](Program& program, const std::vector<std::string>& name) {
        program.Keys({"space", "Return"});
        program.WaitForShot("the lesson list", OnLessonList);
        program.Keys({"q"});
        program.WaitForShot("the name field", [](const Screenshot& shot) {
            return shot.CountInOverlay(135, 258, 200, 14, Rgb{255, 255, 200}) > 0;
        });
        program.Keys(std::vector<std::string>(12, "BackSpace"));
        program.Keys(name);
        program.Keys({"Return"});
        program.WaitForShot("question 1", OnTestScreen);
    };
    const auto answer = [](Program& program, int questions) {
        for (int i = 0; i < questions; ++i) program.Keys({"Return"});
    };
    const auto leave = [](Program& program, int escapes) {
        program.Keys(std::vector<std::string>(static_cast<std::size_t>(escapes), "Escape"));
        EXPECT_EQ(program.WaitForExit(30000), std::optional<int>(1));
    };
    const std::string exe = (install / "vellomir.exe").string();
    XServer serverA, serverB;
    {
        Program a(serverA, install.string(), {exe}, WinePrefix::ProgramEnvironment(), VELLOMIR_WINE);
        Program b(serverB, install.string(), {exe}, cloneEnvironment, VELLOMIR_WINE);
        ASSERT_TRUE(a.WaitForFirstFrame(120000)) << a.StandardError();
        ASSERT_TRUE(b.WaitForFirstFrame(180000)) << b.StandardError();
        startTest(a, {"shift+f", "y", "y", "f"});  // «Анна»
        startTest(b, {"shift+d", "t", "h", "f"});  // «Вера»
        answer(a, 3);
        a.WaitUntilStill();
        std::filesystem::rename(share, folder.Path() / "share-away");
        answer(a, 7);
        answer(b, 10);
        a.WaitForShot("Анна's result kept on her machine", kept);
        b.WaitForShot("Вера's result kept on her machine", kept);
        std::filesystem::rename(folder.Path() / "share-away", share);
        a.Keys({"Return"});
        a.WaitForShot("Анна's result delivered", written);
        leave(a, 3);
        leave(b, 3);
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(share)) files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u) << "Анна's machine's file; Вера's result still waits on hers";
    // Анна's machine's file opened in an editor and saved without its last line end.
    std::string edited;
    {
        std::ifstream in(files[0], std::ios::binary);
        edited.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_TRUE(edited.ends_with("\r\n"));
    edited.resize(edited.size() - 2);
    std::ofstream(files[0], std::ios::binary | std::ios::trunc) << edited;
    {
        Program b(serverB, install.string(), {exe}, cloneEnvironment, VELLOMIR_WINE);
        ASSERT_TRUE(b.WaitForFirstFrame(120000)) << b.StandardError();
        leave(b, 2);
        Program a(serverA, install.string(), {exe}, WinePrefix::ProgramEnvironment(), VELLOMIR_WINE);
        ASSERT_TRUE(a.WaitForFirstFrame(120000)) << a.StandardError();
        startTest(a, {"shift+j", "k", "t", "u"});  // «Олег»
        answer(a, 10);
        a.WaitForShot("Олег's result written", written);
        leave(a, 3);
    }
    std::map<std::string, int> pupils;
    files.clear();
    for (const auto& entry : std::filesystem::directory_iterator(share)) {
        files.push_back(entry.path());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::istringstream lines(bytes);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_TRUE(line.empty() || line.ends_with('\r')) << "a whole line: " << line;
            for (const char* pupil : {"Анна", "Вера", "Олег"})
                if (line.find(std::string(";10 А;") + pupil + ";") != std::string::npos) ++pupils[pupil];
        }
    }
    EXPECT_EQ(files.size(), 2u) << "the clones' files, apart by their installations";
    EXPECT_EQ(pupils, (std::map<std::string, int>{{"Анна", 1}, {"Вера", 1}, {"Олег", 1}}));
    std::vector<std::string> stop = {"/usr/bin/env", "DISPLAY="};
    for (const auto& [name, value] : cloneEnvironment) stop.push_back(name + "=" + value);
    stop.insert(stop.end(), {"wineserver", "-k"});
    RunCommand(stop);
}

}  // namespace
