// What the end-to-end tests of the class journal share: a data folder with a pool of 30
// questions and the settings given, the pupil named on the pupil's screen, the name field and
// the journal's line of the results window read off a screenshot, and the journal folder's
// files and records.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/csv_fields.h"
#include "common/temp_folder.h"
#include "e2e/harness.h"
#include "e2e/screens.h"
#include "e2e/text_lines.h"

namespace journal_run {

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kHintColour{255, 255, 200};
inline constexpr int kPool = 30;

// Question i of the pool: its right option is (i mod 5) + 1.
inline int RightOption(int question) {
    return question % 5 + 1;
}

inline std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A data folder with the catalogue's pictures, a pool of 30 questions and the settings given.
inline void WriteData(const TempFolder& folder, const std::string& settings) {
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

inline bool OnNameField(const Screenshot& shot) {
    return shot.CountInOverlay(135, 258, 200, 14, kHintColour) > 0;
}

// Past the intro with the journal on and no class lists: the pupil's screen's name field, the
// name typed by the keys given (none: the name offered again), Enter, and the menu.
inline void NameThePupil(Program& program, const std::vector<std::string>& nameKeys) {
    program.Keys({"space"});
    program.WaitForShot("the name field", OnNameField);
    program.Keys(nameKeys);
    program.Keys({"Return"});
    program.WaitForShot("the menu", OnMenu);
}

inline int RecordLine(const Screenshot& shot, Rgb colour) {
    return LineCharacters(shot, 140, 360, colour);
}

// The journal folder's .csv files.
inline std::vector<std::filesystem::path> JournalFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".csv") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The journal's records, without the header; the file's mark and header checked on the way.
inline std::vector<std::vector<std::string>> JournalRecords(const std::filesystem::path& folder) {
    const std::vector<std::filesystem::path> files = JournalFiles(folder);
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

}  // namespace journal_run
