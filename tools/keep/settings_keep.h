// settings.ini of the Windows installation across the installer's runs: the administrator's own
// file kept over the one an upgrade ships (everything off), the journal's folder the installer is
// given written into it, and a file that differs from the shipped one left in place by the
// uninstaller, beside the kept lessons.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

inline constexpr std::string_view kSettingsName = "settings.ini";
inline constexpr std::string_view kSettingsAsideName = "settings.ini.kept";      // while an upgrade copies its files
inline constexpr std::string_view kSettingsShippedName = "settings-shipped.txt";  // the mark of the shipped file

// Before the installer copies its files: the installation's settings.ini moved aside, unless an
// upgrade cut off earlier left one aside already (that one is the administrator's).
void SetSettingsAside(const std::filesystem::path& installDir);

// After them: the shipped file's mark recorded, then the file set aside put back over it.
void RestoreSettings(const std::filesystem::path& installDir);

// The journal's folder a settings file's bytes name; empty when the journal is off.
std::string JournalFolderOf(std::string_view bytes);

// The bytes of a settings file with [journal] folder set to folder (in quotes; empty: off), every
// other line as it was, in UTF-8 with its mark and CR LF (the form Notepad keeps). A file without
// the key gets it under [journal], and one without the section gets both at its end.
std::string SettingsWithFolder(std::string_view bytes, std::string_view folder);

// Writes the folder into installDir's settings.ini (made when there is none), through a new file
// renamed over it; a file that names that folder already is left as it is.
void SetJournalFolder(const std::filesystem::path& installDir, std::string_view folder);

// At an uninstall: settings.ini removed when it is the shipped one, kept when it differs (the
// administrator's); true when it was kept. A kept file is set aside (kSettingsAsideName) while
// the uninstaller deletes the files it installed, settings.ini among them, and put back after.
bool ForgetSettings(const std::filesystem::path& installDir);
