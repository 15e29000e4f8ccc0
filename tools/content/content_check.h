// The content check: the lesson pages and test files of a data folder read the way the
// program reads them, and every fault a pupil would meet reported as "FILE:LINE: message"
// in the teacher's language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/settings.h"
#include "lessons/page_file.h"
#include "platform/data_file.h"
#include "quiz/quiz_draw.h"

struct ContentFault {
    std::string file;  // the data file as found, relative to the data folder ("geometry/rot_con_5.vlm")
    int line = 0;      // from 1; 0 for the file as a whole
    std::string message;
};

struct ContentReport {
    std::vector<ContentFault> faults;
    std::vector<ContentFault> warnings;  // what a pupil may exploit, not a fault: no exit status of its own
    int pagesRead = 0;  // page files found
    int testsRead = 0;  // test files found
    std::vector<int> testQuestions;  // questions in test 1, test 2 (0 for a file not read)
    std::vector<std::string> settingsFiles;  // the settings files the program reads, as read
                                             // ("/etc/vellomir/settings.ini (Windows-1251)")
    std::string journalFolder;       // the journal's folder those settings give; empty: the journal is off
    TestSettings test;               // how the program draws, reviews and marks its tests with those settings
    // The separator look-ups of every question read (Question::separatorLookups): linear in the
    // test files' size however their separators lie.
    std::size_t separatorLookups = 0;
};

// "FILE:LINE: message", or "FILE: message" for the file as a whole.
std::string FaultLine(const ContentFault& fault);
// "FILE: предупреждение: message".
std::string WarningLine(const ContentFault& warning);

// Checks every page of the lesson table and both test files, with names relative to the
// working directory as the program opens them, and the settings files the program reads
// there (SettingsFilePaths: the system's, then the data folder's settings.ini).
ContentReport CheckContent();

// The settings files at the paths that exist, read as the program reads them: each line the
// program does not take is a fault.
void CheckSettings(ContentReport& report, const std::vector<std::string>& paths);

// "Тест 1: 30 вопросов, тест 2: 30 вопросов; тест задаёт 10, случайные из файла, варианты
// вперемешку; оценка 5 — от 91 %, 4 — от 80 %, 3 — от 41 %."
std::string TestsSummary(const ContentReport& report);

// Parts of the check, in page_check.cpp and test_check.cpp.
void CheckLessonPages(ContentReport& report);
void CheckTestFiles(ContentReport& report);

// What the markup of one text does wrong, drawn by DrawTextBlock: one message each.
std::vector<std::string> MarkupProblems(std::string_view text);

// What one text line of a page or test does against the house style (style_check.cpp).
std::vector<std::string> StyleProblems(std::string_view text);
// The style of a page as a whole: its title line, formula lines and answer instruction;
// exerciseNumber is 1..5 on an exercise page, 0 on a theory page. Line 0: the page as a whole.
struct PageStyleFault {
    int line;
    std::string message;
};
std::vector<PageStyleFault> PageStyleProblems(const PageLines& lines, int exerciseNumber);
// The formula lines of a worked solution (lines 15..27 of the file).
std::vector<PageStyleFault> SolutionStyleProblems(const SolutionLines& lines);

// A data file read as the program reads it (a regular file, within the program's bound), and
// why it could not be: FaultNone when bytes holds it. The name is the program's
// ("geometry\rot_con_5.vlm"); path is set to the file found, or to the converted name.
FileFault ReadDataFile(std::string_view name, std::string& path, std::string& bytes);

// "не найден", or "не читается: это папка, а не файл" and the like, for a file that could not be read.
std::string UnreadableFile(FileFault fault);
