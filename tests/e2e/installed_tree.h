// What the tests of an installed tree (cmake --install, the Debian package) read in it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "common/journal_lines.h"
#include "common/temp_folder.h"
#include "e2e/harness.h"
#include "e2e/screens.h"

// Every file under a folder, by its path relative to the folder, with its size.
inline std::map<std::string, std::uintmax_t> FilesUnder(const std::filesystem::path& folder) {
    std::map<std::string, std::uintmax_t> files;
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), folder).string()] = entry.file_size();
    return files;
}

// The value of a key of a desktop entry, "" when it has none.
inline std::string EntryValue(const std::filesystem::path& entry, const std::string& key) {
    std::ifstream in(entry);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
}

// The installed content check, started with no folder, finds the data folder installed with it
// (PREFIX/share/vellomir for PREFIX/bin/vellomir-check), names it and finds no fault there.
inline void ExpectCheckPassesOnItsData(const std::filesystem::path& prefix) {
    const XServer::Result check = RunCommand({(prefix / "bin/vellomir-check").string()});
    EXPECT_EQ(check.status, 0) << check.output;
    const std::string folderLine = "Папка данных: " + std::filesystem::canonical(prefix / "share/vellomir").string();
    EXPECT_NE(check.output.find(folderLine + "\n"), std::string::npos) << check.output;
}

// The installed journal report, given only a journal folder, takes the questions' texts from
// the data installed with it: a wrong answer to the shipped first question is named with it,
// and so is its right answer.
inline void ExpectJournalReportFindsItsData(const std::filesystem::path& prefix) {
    TempFolder journal;
    Attempt attempt;
    attempt.questions = "1";
    attempt.answers = "1";
    attempt.verdicts = "-";
    journal.Write("pc1.csv", JournalStart() + attempt.Line());
    const XServer::Result report = RunCommand({(prefix / "bin/vellomir-journal").string(), journal.Path().string()});
    EXPECT_EQ(report.status, 0) << report.output;
    EXPECT_NE(report.output.find("  Вопрос 1: неверно 1 из 1 (100 %); чаще всего выбирали вариант 1 (1 раз): «"),
              std::string::npos)
        << report.output;
    EXPECT_NE(report.output.find("«Точка называется внутренней точкой фигуры, если:»\n      верный ответ: "),
              std::string::npos)
        << report.output;
    EXPECT_NE(report.output.find("«существует шар с центром в этой точке, целиком принадлежащий фигуре»\n"),
              std::string::npos)
        << report.output;
}

// The installed launcher started as a menu starts it, from "/": it finds the installed data, so
// the first lesson's page is read and drawn, and three Esc end the program normally.
inline void ExpectLauncherShowsTheFirstPage(const std::string& launcher) {
    XServer server;
    Program program(server, "/", {}, {}, launcher);
    ASSERT_TRUE(program.WaitForFirstFrame()) << program.StandardError();
    program.Keys({"space", "Return", "Return"});
    const Screenshot page = program.WaitForShot("the first lesson's page 1", OnLessonPage);
    EXPECT_GT(page.CountInOverlay(5, 40, 630, 180, Rgb{255, 255, 255}), 1000) << "the page's text";
    program.Keys({"Escape", "Escape", "Escape"});
    EXPECT_EQ(program.WaitForExit(), std::optional<int>(1));
    EXPECT_EQ(program.StandardError(), "");
}
