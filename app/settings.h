// The teacher's settings: the system's file, then the data folder's (platform/journal_file.h
// says where), each read by the one settings reader, which hands every section to its owner:
// [journal] to the journal, [test] to the test. Without a file, or with every key at its
// default, the program behaves as it does without settings. GL-free, so that the program,
// vellomir-check and vellomir-keep read the files alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "journal/journal_settings.h"
#include "platform/data_file.h"
#include "quiz/test_settings.h"
#include "settings/settings_file.h"

// Every owner's part, as the files read so far leave it.
struct Settings {
    JournalSettings journal;
    TestSettings test;
};

struct SettingsRead {
    Settings settings;
    std::vector<SettingsProblem> problems;
    SettingsEncoding encoding = SettingsEncoding::Utf8;
    bool folderGiven = false;  // the file sets [journal] folder (to be taken from its own folder)
};

// Reads the bytes of a settings file over the settings given (those of a file read before it).
SettingsRead ParseSettings(std::string_view bytes, const Settings& before = {});

// One settings file as ReadSettingsFiles found it.
struct SettingsFileRead {
    std::string path;                  // UTF-8, as SettingsFilePaths gives it
    FileFault fault = FaultNone;       // why it could not be read; its keys are then not taken
    SettingsEncoding encoding = SettingsEncoding::Utf8;
    std::vector<SettingsProblem> problems;
};

// Reads the files of the paths that exist, in order, each over the settings the ones before it
// left, a relative journal folder taken from the folder of the file that names it. The files
// read (or found and not readable), in order; a file not there is not named.
std::vector<SettingsFileRead> ReadSettingsFiles(const std::vector<std::string>& paths, Settings& settings);
