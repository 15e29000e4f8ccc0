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
};

// Reads the bytes of a settings file: "[section]" lines, "key = value" lines, "#" comments
// (a whole line, or from a "#" after a space), blank lines, a UTF-8 byte-order mark at the
// start (or UTF-16 little-endian text with its mark, as Notepad and the installer save it), CR
// LF or LF. Names are taken in any case; a value may be quoted ("...") to hold a "#".
SettingsRead ParseSettings(std::string_view bytes);

// What a problem says, for standard error (English) and for vellomir-check (Russian), without
// the file and line.
std::string ProblemText(const SettingsProblem& problem);
std::string ProblemTextRussian(const SettingsProblem& problem);
