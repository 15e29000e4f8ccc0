// The records the journal folder could not take, kept on this computer until it can: outbox.csv
// in the user's state folder, a journal file of its own (the mark, the header, one record a
// line, written by the journal's own writer), beside the installation's id. It is delivered
// whole, oldest first, in one append to the journal file that leaves out each record the file
// already holds (by its id), and removed only after the journal has taken it; so a record is in
// the journal once, however often a delivery is cut off.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/journal_file.h"

inline constexpr std::string_view kOutboxFileName = "outbox.csv";
inline constexpr std::string_view kOutboxLockName = "outbox.lock";
inline constexpr std::string_view kInstallationIdFileName = "installation-id";

// The installation's id, read from stateFolder, or made once (eight random hexadecimal digits)
// and kept there when it has none; empty when it can be neither read nor kept.
std::string InstallationId(const std::string& stateFolder);

// 64 bits from the system's source of randomness, apart from the test runs' seeds (which a
// test may fix): two runs never share a record id.
unsigned long long FreshRandom();

// Appends a record's line to the outbox (the folder made when missing).
JournalFault KeepInOutbox(const std::string& stateFolder, std::string_view line);

struct Delivery {
    JournalFault fault = JournalWritten;  // why the outbox's records were not taken
    std::vector<std::string> taken;      // the ids of the records the journal now holds
    std::vector<std::string> waiting;    // the ids of the records still in the outbox
};

// Delivers the outbox's records to fileName in journalFolder and empties the outbox once the
// journal holds them; nothing to do when it is empty.
Delivery DeliverOutbox(const std::string& stateFolder, std::string_view journalFolder, std::string_view fileName);

// The id of a record's line: its last field; empty when that is no record id.
std::string_view RecordIdOfLine(std::string_view line);
