// One record of the class journal: a test run as one CSV line, in the columns and the form the
// teacher's report and spreadsheet programs read (UTF-8, ";", CR LF, RFC 4180 quoting). No
// file access here.
//
// The format has two versions. The first (sixteen columns, up to «Версия») is a test run
// without an id; the second adds the record's kind and its id, so that a record that waited on
// this computer is delivered once, and other kinds of record can join the tests' later. A
// record never holds a line break: one line of the file is one record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/local_time.h"

// One question of a run as its record keeps it, in the order asked.
struct RecordedAnswer {
    std::uint32_t question = 0;  // the record's number in the test file
    std::uint8_t chosen = 0;     // the file's option chosen; 0 not answered
    bool correct = false;        // the option chosen read as the right answer
};

struct RunRecord {
    LocalTime time;
    std::string machine;    // UTF-8
    std::string className;  // UTF-8, may be empty
    std::string pupil;      // UTF-8, trimmed
    int test = 1;           // 1 polyhedra, 2 solids of revolution
    std::string testTitle;  // UTF-8
    bool finished = false;  // the last question answered, not left with Escape
    std::vector<RecordedAnswer> answers;  // the questions of the run in the order asked
    // The score as the results window gave it: the test scores the run, the record carries it.
    int right = 0;          // answered right
    int wrong = 0;          // answered wrong: a question never answered is neither
    int percent = 0;        // right out of the questions asked
    int mark = 0;           // 2..5 of a finished run; 0: a run left early earns none
    long long seconds = 0;  // whole seconds from the first question shown to the record
    std::string version;
    std::string id;         // RecordId(): the installation's id and a random part
};

// The columns of the first version, then the two the second adds.
inline constexpr std::size_t kJournalColumnsFirst = 16;
inline constexpr std::size_t kJournalColumnCount = 18;
inline constexpr std::array<std::string_view, kJournalColumnCount> kJournalHeader{
    "Дата и время", "Компьютер", "Класс",  "Ученик",  "Тест",    "Название теста", "Завершён",   "Вопросы",
    "Ответы",       "Верно",     "Верных", "Неверных", "Процент", "Оценка",         "Секунд",     "Версия",
    "Вид записи",   "Код записи"};
// The kind of a test run's record.
inline constexpr std::string_view kKindTest = "тест";

// An installation's id: eight hexadecimal digits (lower case), made once on a machine.
inline constexpr std::size_t kInstallationIdLength = 8;
// A record's id: the installation's id, "-", and twelve hexadecimal digits.
inline constexpr std::size_t kRecordIdRandomLength = 12;
inline constexpr std::size_t kRecordIdLength = kInstallationIdLength + 1 + kRecordIdRandomLength;

// Whether a text is an installation's id, or a record's id, in the form above.
bool IsInstallationId(std::string_view text);
bool IsRecordId(std::string_view text);
// The record id of an installation and 48 random bits.
std::string RecordId(std::string_view installation, unsigned long long random);

// "2026-12-21T10:05:31+03:00".
std::string IsoTime(const LocalTime& time);

// A field as RFC 4180 quotes it: in quotes, with quotes doubled, when it holds ";", '"', CR or LF.
std::string CsvQuoted(std::string_view text);

// The header line of a new file and the line of a record, each ended by CR LF.
std::string JournalHeader();
std::string JournalLine(const RunRecord& record);

// "<machine>-<installation>.csv", the machine's name whole (a long name with its dots too) and
// kept to letters, digits, "-", "_" and "." (no leading "."), so that no machine name can make a
// path leave the journal folder. Machines cloned from one disk image share a name; their
// installations' ids keep their files apart. Without an id (no state folder to keep one in):
// "<machine>.csv".
std::string JournalFileName(std::string_view machine, std::string_view installation);
