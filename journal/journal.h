// The class journal on the pupil's side: the pupil's name, the journal's settings read at
// start-up, and the record of a run written when the run ends. A record the journal folder
// cannot take is kept in the outbox on this computer and delivered at the next record, at the
// next start, or on Enter; one that not even the outbox takes stays in memory for Enter to try
// again, and is dropped when the pupil leaves the results. Off (no folder in the settings),
// none of it shows and the test runs exactly as without settings.
#pragma once

#include <cstdint>
#include <string>

#include "base/fixed_text.h"
#include "journal/journal_record.h"
#include "journal/journal_settings.h"
#include "platform/journal_file.h"

inline constexpr std::size_t kPupilNameLimit = 40;  // characters the name field shows
using PupilName = FixedText<kPupilNameLimit>;

enum RecordState : std::uint8_t {
    RecordNone,     // no record waits: the journal is off, or no run has ended
    RecordWritten,  // in the journal: «Результат записан в журнал.»
    RecordKept,     // in the outbox: «Результат сохранён на этом компьютере и будет передан в журнал.»
    RecordFailed,   // neither: kept in memory for Enter to try again
};

// Lives for the whole run of the program: the name is offered again at the next test.
struct JournalState {
    std::string machine;       // the machine's name (UTF-8), read at start-up
    std::string stateFolder;   // the user's state folder (UTF-8), where the outbox waits; empty: none
    std::string installation;  // this installation's id, kept in stateFolder; empty: none could be kept
    bool naming = false;       // the test screen asks the pupil's name
    PupilName name;            // Windows-1251, as typed; the last name of this run of the program
    // The name is the one offered again, selected: the first character typed replaces it, so
    // that the next pupil at the desk never goes on under a classmate's name by mistake.
    bool nameSelected = false;
    bool nameRefused = false;  // Enter was pressed on a name NameAccepted refuses
    RecordState record = RecordNone;
    JournalFault fault = JournalWritten;  // why the journal did not take the record
    std::string line;          // the record of the run that ended, until written or left
    std::string recordId;      // its id
};
extern JournalState journal;

// The journal's settings, read once at start-up (LoadSettings, the folder taken from its file's
// folder); live for the whole run.
extern JournalSettings journalSettings;

// After the settings: the machine's name and the state folder; with the journal on, the
// installation's id read (or made) and the outbox delivered.
void StartJournal();

// The journal file of this installation: "<machine>-<installation>.csv".
std::string JournalFile();

// Whether a folder is set: the journal is on.
bool JournalOn();

// Whether a name, trimmed, begins with a letter (Latin or Cyrillic) and has at least two.
bool NameAccepted(std::string_view name);

// A run has ended (its last answer, or Escape): its record, made by the test, gets the time,
// this machine, the class, the pupil's name, the version and an id, and is written after what
// the outbox held (oldest first). Nothing with the journal off.
void RecordRun(RunRecord record);
// Enter on the results: the record not in the journal is tried again (with the outbox).
void RetryRecord();
// The pupil leaves the results: a record in memory only is dropped; one in the outbox waits there.
void DropRecord();
