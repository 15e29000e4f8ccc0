// A teacher's fixed test (order = file, shuffle_options = no) for the end-to-end tests that
// answer by the options' places: the questions come in the test file's order with their
// options as the file has them, every run alike.
#pragma once

#include <filesystem>
#include <string>

#include "common/temp_folder.h"

// The data folder's settings.ini of a fixed test, in folder.
inline void WriteFixedTestSettings(const TempFolder& folder) {
    folder.Write("settings.ini", "[test]\norder = file\nshuffle_options = no\n");
}

// What the program says on standard error of that file when it reads it.
inline std::string FixedTestSettingsRead(const TempFolder& folder) {
    return "Vellomir: settings read from " + (folder.Path() / "settings.ini").string() + " (UTF-8)\n";
}

// A data folder of a fixed test over the program's own: its images and lessons and tests linked
// in, and the settings beside them.
inline void LinkDataWithFixedTest(const TempFolder& folder) {
    for (const char* part : {"images", "geometry"})
        std::filesystem::create_symlink(std::filesystem::path(VELLOMIR_DATA_DIR) / part, folder.Path() / part);
    WriteFixedTestSettings(folder);
}
