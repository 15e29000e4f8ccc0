// The class journal read back for the teacher's report: the records of the journal files
// (UTF-8 with a byte-order mark, ";" between fields, CR LF, RFC 4180 quoting, a header line, as
// the program writes them; or Windows-1251 without the mark, CR LF or LF, as a spreadsheet
// program saves one back), and the lines that could not be read, each named with its reason. Never fatal: a bad line
// is skipped and the rest is read. One physical line is one record (the program never writes a
// line break inside one), so a broken line can take nothing after it along.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "journal/journal_record.h"

// A line longer than this is no record of the program's (a record of a hundred questions is
// under two kilobytes): it is named and passed over, and memory never holds more of it.
inline constexpr std::size_t kJournalLineLimit = 64 * 1024;  // bytes

// One attempt at a test, as a line of the journal holds it (texts in UTF-8).
struct JournalRecord {
    std::string dateTime;        // as written: 2026-12-21T10:05:31+03:00
    std::int64_t instant = 0;    // the same moment in seconds since 1970-01-01 UTC, for ordering
    std::string machine;
    std::string className;       // may be empty
    std::string pupil;
    int test = 0;                // 1 or 2
    std::string testTitle;
    bool finished = false;
    std::vector<int> questions;  // the question numbers asked, in order (1-based in the test file)
    std::vector<int> answers;    // the option chosen for each, 1..5, 0 for none
    std::string verdicts;        // '+' or '-' for each
    int right = 0;
    int wrong = 0;
    int percent = 0;
    int mark = 0;                // 2..5; 0 for a test not finished
    int seconds = 0;
    std::string version;
    std::string id;              // the record's id; empty in a file of the first version
    int file = 0;                // index of the file it was read from (JournalReading::files)
    int line = 0;                // its line in that file, from 1
};

// A line of a journal file that was not taken into the report.
struct JournalSkip {
    int file = 0;
    int line = 0;
    std::string reason;  // in Russian, for the teacher
};

// Where a record was read: its file (an index of JournalReading::files) and line.
struct JournalPlace {
    int file = 0;
    int line = 0;
};

// Everything read from the journal folder's files, in the order they were read. The records go
// to the reader's sink when it is given one, else into `records`.
struct JournalReading {
    std::vector<std::string> files;  // as named to the teacher
    // [file]: lines of it were in Windows-1251, not UTF-8: a file Excel (or Calc) saved back
    // as CSV on a Russian Windows. They are read as such, and the teacher is told.
    std::vector<bool> windows1251;
    std::vector<JournalRecord> records;
    std::vector<JournalSkip> skipped;
    int recordCount = 0;  // records taken, into `records` or the sink
    // The ids read so far, by a 64-bit hash of the id (a million records in a few tens of
    // megabytes): a record delivered twice (a copy of this computer's waiting records, or a
    // delivery cut off before it could note itself done) is counted once.
    std::unordered_map<std::uint64_t, JournalPlace> ids;
};

using JournalSink = std::function<void(JournalRecord&&)>;

// Reads the records of one journal file's bytes into reading, under the name given; a header
// line (anywhere) is passed over, an empty line too. A line that is not UTF-8 is read as
// Windows-1251, line by line, so that a file saved back by a spreadsheet program and then
// appended to by the program reads whole. A last line without its line end is taken
// when it is a whole record, and else named as cut short (the program or the machine stopped
// while it was written).
void ReadJournalBytes(std::string_view bytes, const std::string& fileName, JournalReading& reading,
                      const JournalSink& sink = {});

// Reads every file whose name ends in ".csv" (in any case) in the folder, in the order of
// their names, one line at a time; a file that cannot be read is named in skipped with line 0.
// False, with the reason, when the folder itself cannot be read.
bool ReadJournalFolder(const std::string& folder, JournalReading& reading, std::string& error,
                       const JournalSink& sink = {});

// Seconds since 1970-01-01 UTC of an ISO 8601 local time with its UTC offset
// ("2026-12-21T10:05:31+03:00"; "Z" for UTC); false when it is not one.
bool ParseJournalTime(std::string_view text, std::int64_t& instant);

// True for a calendar date written YYYY-MM-DD.
bool IsJournalDate(std::string_view text);
