// The journal on the pupil's side: its start, the pupil's name's rule, the record of a run.
#include "journal/journal.h"

#include <algorithm>

#include "base/trim.h"
#include "journal/outbox.h"
#include "platform/cp1251.h"
#include "platform/state_files.h"

JournalState journal{};
JournalSettings journalSettings{};

namespace {

bool IsLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

bool Holds(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The record in memory: after the outbox, so that the journal takes them oldest first; what the
// journal does not take goes into the outbox.
void TryWrite() {
    const std::string file = JournalFile();
    JournalFault fault = DeliverOutbox(journal.stateFolder, journalSettings.folder, file).fault;
    if (fault == JournalWritten) fault = AppendJournal(journalSettings.folder, file, JournalHeader(), journal.line);
    if (fault == JournalWritten) {
        journal.record = RecordWritten;
        journal.line.clear();
        return;
    }
    journal.fault = fault;
    journal.record = KeepInOutbox(journal.stateFolder, journal.line) == JournalWritten ? RecordKept : RecordFailed;
}

// The record in the outbox: delivered with the rest of it.
void TryDelivery() {
    const Delivery delivery = DeliverOutbox(journal.stateFolder, journalSettings.folder, JournalFile());
    if (Holds(delivery.taken, journal.recordId)) {
        journal.record = RecordWritten;
        journal.line.clear();
    } else if (Holds(delivery.waiting, journal.recordId)) {
        journal.fault = delivery.fault;
    } else {
        TryWrite();  // the outbox lost it (removed by hand): the copy in memory goes again
    }
}

}  // namespace

void StartJournal() {
    journal.machine = MachineName();
    journal.stateFolder = StateFolderPath();
    if (!JournalOn()) return;
    journal.installation = InstallationId(journal.stateFolder);
    // What waited from an earlier run goes first; a journal still away leaves it waiting.
    DeliverOutbox(journal.stateFolder, journalSettings.folder, JournalFile());
}

std::string JournalFile() {
    return JournalFileName(journal.machine, journal.installation);
}

bool JournalOn() {
    return !journalSettings.folder.empty();
}

// A name begins with a letter: a name beginning with "=", "+", "-" or "@" would be a formula in
// the spreadsheet the teacher opens the journal in.
bool NameAccepted(std::string_view name) {
    name = TrimSpaces(name);
    if (name.empty() || !IsLetter(static_cast<unsigned char>(name.front()))) return false;
    int letters = 0;
    for (char c : name) letters += IsLetter(static_cast<unsigned char>(c)) ? 1 : 0;
    return letters >= 2;
}

void RecordRun(RunRecord record) {
    if (!JournalOn()) return;
    record.time = LocalTimeNow();
    record.machine = journal.machine;
    record.className = journalSettings.className;
    record.pupil = Cp1251ToUtf8(journal.name.View(), U'\uFFFD');
    record.version = VELLOMIR_VERSION;
    // Without an installation's id (no state folder) the id's random part alone keeps it apart.
    record.id = RecordId(journal.installation.empty() ? "00000000" : journal.installation, FreshRandom());
    journal.recordId = record.id;
    journal.line = JournalLine(record);
    TryWrite();
}

void RetryRecord() {
    if (journal.record == RecordFailed)
        TryWrite();
    else if (journal.record == RecordKept)
        TryDelivery();
}

void DropRecord() {
    journal.record = RecordNone;
    journal.line.clear();
    journal.recordId.clear();
}
