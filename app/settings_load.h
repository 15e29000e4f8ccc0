// The teacher's settings taken at start-up into the records of their owners.
#pragma once

// Reads the settings files once (platform/journal_file.h says which, in which order): each file
// read is named on standard error with its encoding, its problems after it by file and line,
// and the program goes on with the defaults. The journal's part goes to journalSettings, the test's to testSettings; then the
// journal starts (the installation's id, the outbox delivered) and the test takes its seed.
void LoadSettings();
