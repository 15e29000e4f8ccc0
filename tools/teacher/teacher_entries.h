// What the teacher's two Start-menu entries decide, without the system: the journal the
// program's settings name, what the teacher is told when there is none or it cannot be reached,
// the report's file name and the check's file.
// The Windows side (the Documents folder, the hidden run, the message box, the opened file) is
// platform/teacher_shell.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "journal/journal_record.h"

// The journal as the program would write to it, from the settings files it reads.
struct ConfiguredJournal {
    std::string folder;                      // UTF-8, relative folders taken from their file's; empty: off
    std::vector<std::string> settingsFiles;  // the files read, each with its encoding
    std::vector<std::string> refusedLines;   // "FILE:LINE: what is wrong", lines the program does not take
    std::string expectedFile;                // where the first settings file would be, shown when none was read
};

// Reads SettingsFilePaths() as the program does at start-up.
ConfiguredJournal ReadConfiguredJournal();

// Why folder cannot be read as the journal's (in Russian, to follow «недоступна: »); empty when
// it is a folder that can be listed.
std::string JournalFolderProblem(const std::string& folder);

// The message box texts.
std::string JournalOffText(const ConfiguredJournal& journal);
std::string JournalAwayText(const ConfiguredJournal& journal, const std::string& problem);
std::string ReportFailedText(std::string_view toolErrors);
std::string NotOpenedText(const std::string& file, const std::string& reason);

// The report's file in the user's Documents, one a day: «Отчёт по журналу класса 2027-01-15.html».
std::string ReportFileName(const LocalTime& today);
// The check's output, kept in the temporary folder and opened in the text editor.
inline constexpr std::string_view kCheckFileName = "Проверка уроков и настроек Vellomir.txt";
// The check's file: a UTF-8 mark (Notepad on Windows 7 takes a file without one for ANSI), a
// heading with the time, and vellomir-check's own output, CR LF throughout.
std::string CheckFileText(std::string_view toolOutput, int status, const LocalTime& now);
