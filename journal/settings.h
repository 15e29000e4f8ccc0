// The teacher's settings: one optional INI file read once at start-up. Without it, or with
// every key at its default, the program behaves as it does without settings. The reading of
// the file's bytes is here, GL-free, so that the program and vellomir-check read it alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quiz/quiz_draw.h"

inline constexpr std::size_t kClassNameLimit = 50;  // characters of [journal] class

struct Settings {
    std::string journalFolder;  // UTF-8 as written (relative: to the settings file's folder); empty: no journal
    std::string journalClass;   // UTF-8, written into every record; may be empty
    DrawRule draw;              // [test] questions, order, shuffle_options
};

// Read once at start-up (LoadSettings); lives for the whole run.
extern Settings settings;

// How a settings file's bytes were read.
enum class SettingsEncoding {
    Utf8,         // with its byte-order mark or without (as the Debian package ships it)
    Utf16Little,  // Notepad's «Unicode», with its mark or by its pattern of NUL bytes
    Utf16Big,     // Notepad's «Unicode big endian»
    Windows1251,  // not UTF-8: Notepad's ANSI on a Russian Windows
};

// A line of the file that was not taken; the program goes on with the key's default.
struct SettingsProblem {
    enum Kind {
        NotUtf8,          // the line is not UTF-8 text
        NotAnEntry,       // neither "[section]" nor "key = value"
        UnknownSection,   // a section other than [journal] and [test]
        OutsideSection,   // a key before any section
        UnknownKey,       // a key its section does not have
        BadValue,         // a value the key does not take
        Repeated,         // a key given again: the last one holds
    };
    int line = 0;       // from 1
    Kind kind = NotAnEntry;
    std::string name;   // the section or "section.key" concerned
    std::string value;  // the value not taken (BadValue)
};

struct SettingsRead {
    Settings settings;
    std::vector<SettingsProblem> problems;
    SettingsEncoding encoding = SettingsEncoding::Utf8;
    bool folderGiven = false;  // the file sets [journal] folder (to be taken from its own folder)
};

// The text of a settings file's bytes as UTF-8, whatever Notepad saved it as: UTF-8 (a mark or
// none), UTF-16 of either byte order (a mark, or the NUL bytes beside every Latin letter), and
// else Windows-1251 (a byte without a character becomes a NUL, which its line's check names).
std::string SettingsText(std::string_view bytes, SettingsEncoding& encoding);

// Reads the bytes of a settings file over the settings given (those of a file read before it):
// "[section]" lines, "key = value" lines, "#" comments (a whole line, or from a "#" after a
// space), blank lines, in any of SettingsText's encodings, lines ended by CR LF, LF or CR alone.
// Names are taken in any case; a value may be quoted ("...") to hold a "#". A key given holds
// over the one before it; a bad value puts the key back to its default, as its problem says.
SettingsRead ParseSettings(std::string_view bytes, const Settings& before = {});

// The folder of the settings with a relative one taken from the settings file's folder.
std::string JournalFolderPath(std::string_view settingsFile, std::string_view folder);

// What a problem says, for standard error (English) and for vellomir-check (Russian), without
// the file and line.
std::string ProblemText(const SettingsProblem& problem);
std::string ProblemTextRussian(const SettingsProblem& problem);
