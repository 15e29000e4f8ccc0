// The class journal's file on this system: appends of whole lines, locked against another
// instance of the program and flushed to the disk before they count as written; the machine's
// name and the local time of a record; where the settings files are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/local_time.h"

// Why a record could not be written: a code, which the screens word (state/fault_words.h).
enum JournalFault : std::uint8_t {
    JournalWritten,
    JournalFolderMissing,  // no such folder (or a folder on its way is missing)
    JournalNotFolder,      // the folder named is a file
    JournalNoAccess,       // no permission, or a read-only file system
    JournalDiskFull,       // no space, the quota used up, or the file-size limit reached
    JournalShareGone,      // the share or the disk went away (I/O or network error)
    JournalNotRegular,     // the journal file is a folder, a link, a FIFO or a device
    JournalWriteError,     // anything else
};

// A line to append (a whole record, ended by CR LF) and its id, which the file must not hold
// twice; an empty id is not looked for.
struct JournalEntry {
    std::string_view line;
    std::string_view id;
};

// Appends the entries to the file fileName in folder (UTF-8 paths), the UTF-8 mark (kUtf8Mark) and header
// first when the file is new or empty, in one write while an exclusive lock on the file is held,
// then fsync / FlushFileBuffers. Under the lock it looks at the file's last byte and starts on a
// new line when the file does not end with one (an editor or a crash left it so; where the file
// cannot be read, it always does), and leaves out an entry whose id the file already holds.
// A write or flush that fails is taken back (the file cut to the size it had), so nothing is on
// disk in part or twice; a file the writer could not lock (a share without locks) is never cut:
// it gets one write of whole lines and nothing else. The file is opened for appending (and
// reading where it may be); a link, FIFO or device in its place is not opened.
JournalFault AppendJournal(std::string_view folder, std::string_view fileName, std::string_view header,
                           const std::vector<JournalEntry>& entries);
// One line without an id.
JournalFault AppendJournal(std::string_view folder, std::string_view fileName, std::string_view header,
                           std::string_view line);

// Faults a test plants in the writer to see it take each back, since a real disk fails at a
// moment no test can choose. Lives for the run; at rest (as made) the writer meets only what the
// system does. The codes are the system's own (errno, or GetLastError on Windows).
struct JournalTrial {
    long long writeBytes = -1;   // the write puts down this many bytes and then fails; -1: not planted
    int writeError = 0;          // the code of that failure
    int flushError = 0;          // the flush fails with this code after the bytes are down; 0: not planted
    bool lockRefused = false;    // the file system takes no lock
    bool readRefused = false;    // the file may be appended to, not read (a share granting only that)
    bool stopAfterFlush = false; // the process ends at once after a flush that succeeded, as a kill would
};
extern JournalTrial journalTrial;
inline constexpr int kTrialStopStatus = 86;  // the status of the process stopped by stopAfterFlush

// The machine's name as the system gives it, whole (UTF-8), "computer" when it gives none.
std::string MachineName();

// The local time now, with its offset from UTC.
LocalTime LocalTimeNow();

// The settings files in the order they are read, a later key over an earlier one: on Linux
// /etc/vellomir/settings.ini, then settings.ini in the data folder (the working directory); on
// Windows settings.ini beside the program, then the data folder's when that is another folder.
// UTF-8 paths, whether the files exist or not.
std::vector<std::string> SettingsFilePaths();
