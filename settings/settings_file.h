// The settings files' reader: the bytes of one file in whichever encoding Notepad saved it, its
// "[section]" and "key = value" lines, and every line it does not take, named. What a key means
// is the business of its section's owner (the journal's [journal], the test's [test]): the
// reader hands each key of a known section to the owner and names what the owner refuses. No
// file access here, so that the program and the teacher's tools read a file alike.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
        UnknownSection,   // a section no owner has
        OutsideSection,   // a key before any section
        UnknownKey,       // a key its section does not have
        BadValue,         // a value the key does not take
        Repeated,         // a key given again: the last one holds
    };
    int line = 0;       // from 1
    Kind kind = NotAnEntry;
    std::string name;   // the section or "section.key" concerned
    std::string value;  // the value not taken (BadValue)
    std::string_view expected;         // BadValue: what the key takes, in the owner's English words
    std::string_view expectedRussian;  // and in its Russian ones
};

// What a section's owner made of one of its keys. A value the owner does not take puts the key
// back to its default, also over an earlier line or file that set it.
struct SettingTaken {
    enum Result : std::uint8_t { Taken, UnknownKey, BadValue };
    Result result = Taken;
    std::string_view expected;         // BadValue: "a whole number from 1 to 100"
    std::string_view expectedRussian;  // BadValue: «целое число от 1 до 100»
};

// Hands a key (lower case) and its value, on line `line` of the file, to the owner of
// sections[section].
using SettingOwner =
    std::function<SettingTaken(std::size_t section, std::string_view key, std::string_view value, int line)>;

struct SettingsLines {
    SettingsEncoding encoding = SettingsEncoding::Utf8;
    std::vector<SettingsProblem> problems;  // in the order of their lines
};

// The encoding's name, as the program and vellomir-check name a file read: "UTF-8",
// "UTF-16", "UTF-16, big endian", "Windows-1251".
std::string_view SettingsEncodingName(SettingsEncoding encoding);

// The text of a settings file's bytes as UTF-8, whatever Notepad saved it as: UTF-8 (a mark or
// none), UTF-16 of either byte order (a mark, or the NUL bytes beside every Latin letter), and
// else Windows-1251 (a byte without a character becomes a NUL, which its line's check names).
std::string SettingsText(std::string_view bytes, SettingsEncoding& encoding);

// Reads a settings file's bytes: "[section]" lines, "key = value" lines, "#" comments (a whole
// line, or from a "#" after a space), blank lines, in any of SettingsText's encodings, lines
// ended by CR LF, LF or CR alone. Names are taken in any case; a value may be quoted ("...") to
// hold a "#". Each key of one of the sections (lower-case names) goes to the owner; a key given
// again in the same file holds over the one before it.
SettingsLines ReadSettingsLines(std::string_view bytes, std::span<const std::string_view> sections,
                                const SettingOwner& owner);

// What a problem says, for standard error (English) and for vellomir-check (Russian), without
// the file and line.
std::string ProblemText(const SettingsProblem& problem);
std::string ProblemTextRussian(const SettingsProblem& problem);

// What start-up made of the settings files, for the screens; lives for the whole run.
struct SettingsState {
    int refusedLine = 0;  // the first line refused (counted over the files read, a repeat aside); 0: none
};
extern SettingsState settingsState;
