// The class journal on the pupil's side: the settings read at start-up, the pupil's name asked
// before a test, and the run's record written when the run ends, again on Enter while it is
// not written, and dropped when the pupil leaves the results. Off (no folder in the
// settings), none of it shows and the test runs exactly as without settings.
#pragma once

#include <cstdint>
#include <string>

#include "base/fixed_text.h"
#include "platform/journal_file.h"

inline constexpr std::size_t kPupilNameLimit = 40;  // characters the name field shows
using PupilName = FixedText<kPupilNameLimit>;

enum RecordState : std::uint8_t {
    RecordNone,     // no record waits: the journal is off, or no run has ended
    RecordWritten,  // on disk: «Результат записан в журнал.»
    RecordFailed,   // not written, kept for Enter to try again
};

// Lives for the whole run of the program: the name is offered again at the next test.
struct JournalState {
    std::string machine;       // the machine's name (UTF-8), read at start-up
    bool naming = false;       // the test screen asks the pupil's name
    PupilName name;            // Windows-1251, as typed; the last name of this run of the program
    // The name is the one offered again, selected: the first character typed replaces it, so
    // that the next pupil at the desk never goes on under a classmate's name by mistake.
    bool nameSelected = false;
    bool nameRefused = false;  // Enter was pressed on a name NameAccepted refuses
    RecordState record = RecordNone;
    JournalFault fault = JournalWritten;  // why the last try failed
    std::string line;          // the record of the run that ended, until written or left
};
extern JournalState journal;

// Reads the settings file once (platform/journal_file.h says where): its problems go to
// standard error, named by line, and the program goes on with the defaults; also the seed a
// test harness fixes in VELLOMIR_TEST_SEED.
void LoadSettings();

// Whether a folder is set: the journal is on.
bool JournalOn();

// The folder of the settings with a relative one taken from the settings file's folder.
std::string JournalFolderPath(std::string_view settingsFile, std::string_view folder);

// Q on a lesson list: the name first when the journal is on, else the test at once.
void BeginTest();

// The name field's keys while journal.naming (quiz_keys.cpp routes them here). The name offered
// again is selected: Enter takes it, a character typed replaces it, Backspace removes it.
void NameKey(int key);

// Whether a name, trimmed, begins with a letter (Latin or Cyrillic) and has at least two.
bool NameAccepted(std::string_view name);

// The run has ended (its last answer, or Escape): its record is made and written.
void RecordTestRun();
// Enter on the results: the record not written is tried again.
void RetryRecord();
// The pupil leaves the results: a record not written is dropped.
void DropRecord();
