// The class journal on the pupil's side: the settings read at start-up, the pupil at the desk
// (named once a run on the pupil's screen, and again whenever another sits down), a test run's
// record written when the run ends, and an exercise's when the pupil leaves its page. A record
// the journal folder cannot take is kept in the outbox on this computer and delivered at the
// next test's end, at the next start, or on Enter on the results; a test's that not even the
// outbox takes stays in memory for Enter to try again, and is dropped when the pupil leaves the
// results. An exercise's never holds the pupil up: the lesson says nothing of where it went.
// Off (no folder in the settings), none of it shows and the program runs exactly as without
// settings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// Lives for the whole run of the program: the pupil stays named until another is.
struct JournalState {
    std::string machine;       // the machine's name (UTF-8), read at start-up
    std::string stateFolder;   // the user's state folder (UTF-8), where the outbox waits; empty: none
    std::string installation;  // this installation's id, kept in stateFolder; empty: none could be kept
    // The pupil at the desk: the records' name, and the class chosen from the class lists (empty
    // when the name was typed: the records then carry settings.ini's class).
    std::string pupil;         // UTF-8; empty until the pupil's screen has named one
    std::string rosterClass;   // UTF-8
    PupilName name;            // the same name in Windows-1251, as the screens show it
    std::uint32_t pupilSerial = 0;  // pupils named in this run: one more whenever another sits down
    // A write to the journal folder failed in this run: an exercise's record goes to the outbox
    // at once, rather than wait on the share again, until a test's end delivers the outbox.
    bool folderAway = false;
    std::vector<std::string> unkept;  // exercises' lines neither the journal nor the outbox took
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

// The pupil's screen has named the pupil at the desk (UTF-8), with the class chosen from the
// class lists (empty: none chosen). Another pupil than the one before counts one more pupil.
void NamePupil(std::string_view pupilUtf8, std::string_view rosterClassUtf8);
// A UTF-8 name as the screens show it, in Windows-1251: a character the code page lacks is left
// out of what is shown (never out of the records, which keep the UTF-8).
std::string ShownCp1251(std::string_view utf8);
// With the journal on, whether a pupil is named.
bool PupilNamed();
// The class the records carry: the one chosen from the lists, else settings.ini's.
std::string RecordClass();

// An exercise's visit has ended with an answer checked or its worked solution shown: its
// record goes to the journal, else to the outbox, and nothing is said on the page.
struct ExerciseVisit {
    std::string_view lesson;       // the page files' base name: "rot_con"
    std::string_view lessonTitle;  // Windows-1251, as the lesson list shows it
    int page = 0;
    int solvedAt = 0;              // 1..3; 0: not solved
    int wrongAnswers = 0;
    bool solutionOpened = false;
    long long seconds = 0;
};
void RecordExercise(const ExerciseVisit& visit);

// A run has ended (its last answer, or Escape): its record, made by the test, gets the time,
// this machine, the class, the pupil at the desk, the version and an id, and is written after
// what the outbox held (oldest first). Nothing with the journal off.
void RecordRun(RunRecord record);
// Enter on the results: the record not in the journal is tried again (with the outbox).
void RetryRecord();
// The pupil leaves the results: a record in memory only is dropped; one in the outbox waits there.
void DropRecord();
