// One record of the class journal: a test run as one CSV line, in the columns and the form the
// teacher's report and spreadsheet programs read (UTF-8, ";", CR LF, RFC 4180 quoting). No
// file access here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quiz/quiz_draw.h"

// The local time of a record, with its offset from UTC.
struct LocalTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int offsetMinutes = 0;  // east of UTC positive: +180 for Moscow
};

struct RunRecord {
    LocalTime time;
    std::string machine;    // UTF-8
    std::string className;  // UTF-8, may be empty
    std::string pupil;      // UTF-8, trimmed
    int test = 1;           // 1 polyhedra, 2 solids of revolution
    std::string testTitle;  // UTF-8
    bool finished = false;  // the last question answered, not left with Escape
    std::vector<AskedQuestion> asked;  // the questions of the run in the order asked
    long long seconds = 0;  // whole seconds from the first question shown to the record
    std::string version;
};

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";  // at the start of a new journal file

// "2026-12-21T10:05:31+03:00".
std::string IsoTime(const LocalTime& time);

// A field as RFC 4180 quotes it: in quotes, with quotes doubled, when it holds ";", '"', CR or LF.
std::string CsvQuoted(std::string_view text);

// The header line of a new file and the line of a record, each ended by CR LF.
std::string JournalHeader();
std::string JournalLine(const RunRecord& record);

// "<machine>.csv", the machine's name kept to letters, digits, "-", "_" and "." (no leading
// "."), so that no machine name can make a path leave the journal folder.
std::string JournalFileName(std::string_view machine);

// A Windows-1251 text of the program in UTF-8.
std::string Utf8OfCp1251(std::string_view text);
