// The journal's part of the teacher's settings, [journal]: the folder the class journal is
// written to and the class every record names. Without them the journal is off.
#pragma once

#include <string>
#include <string_view>

#include "settings/settings_file.h"

inline constexpr std::size_t kClassNameLimit = 50;  // characters of [journal] class

struct JournalSettings {
    std::string folder;     // UTF-8; empty: no journal. As written in a file (relative: to its folder)
                            // until ReadSettingsFiles takes it from the file's folder
    std::string className;  // UTF-8, written into every record; may be empty
};

// Takes [journal] folder and class.
SettingTaken TakeJournalSetting(JournalSettings& settings, std::string_view key, std::string_view value);

// The folder of the settings with a relative one taken from the settings file's folder.
std::string JournalFolderPath(std::string_view settingsFile, std::string_view folder);
