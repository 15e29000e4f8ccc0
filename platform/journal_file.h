// The class journal's file on this system: one append of whole lines, locked against another
// instance of the program on the machine and flushed to the disk before it counts as written;
// the machine's name and the local time of a record; where the settings file is.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "journal/journal_record.h"

// Why a record could not be written.
enum JournalFault : std::uint8_t {
    JournalWritten,
    JournalFolderMissing,  // no such folder (or a folder on its way is missing)
    JournalNotFolder,      // the folder named is a file
    JournalNoAccess,       // no permission, or a read-only file system
    JournalDiskFull,       // no space, or the quota is used up
    JournalShareGone,      // the share or the disk went away (I/O or network error)
    JournalNotRegular,     // the journal file is a folder, a link or a device
    JournalWriteError,     // anything else
};

// Appends line (whole lines, CR LF) to the file fileName in folder (UTF-8 paths), the UTF-8
// mark and header first when the file is new or empty: one write call while an exclusive lock
// on the file is held, then fsync / FlushFileBuffers. A write or flush that fails is taken
// back (the file is cut to the size it had), so a record is never on disk in part or twice.
// The file is opened for appending only and never read; a link in its place is not followed.
JournalFault AppendJournal(std::string_view folder, std::string_view fileName, std::string_view header,
                           std::string_view line);

// The cause, in Windows-1251, for the results window: «папка журнала не найдена».
std::string_view JournalFaultCause(JournalFault fault);

// The machine's name as the system gives it (UTF-8), "computer" when it gives none.
std::string MachineName();

// The local time now, with its offset from UTC.
LocalTime LocalTimeNow();

// The settings file: on Linux /etc/vellomir/settings.ini when it exists, else settings.ini in
// the data folder (the working directory); on Windows settings.ini beside the program. A
// system path is given as it is to be opened.
std::string SettingsFilePath();
