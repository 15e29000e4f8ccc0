// The journal on the pupil's side: its start, the pupil named, the name's rule, the records of a
// run and of an exercise.
#include "journal/journal.h"

#include <algorithm>

#include "base/trim.h"
#include "journal/name_fold.h"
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

// Exercises' lines that neither the journal nor the outbox took go into the outbox now, where
// the delivery that follows takes them with the rest; those it still does not take wait on.
void KeepUnkept() {
    std::vector<std::string> still;
    for (std::string& line : journal.unkept)
        if (KeepInOutbox(journal.stateFolder, line) != JournalWritten) still.push_back(std::move(line));
    journal.unkept = std::move(still);
}

// The outbox delivered, then a line appended: the journal takes them oldest first.
JournalFault WriteAfterOutbox(std::string_view line) {
    KeepUnkept();
    const std::string file = JournalFile();
    JournalFault fault = DeliverOutbox(journal.stateFolder, journalSettings.folder, file).fault;
    if (fault == JournalWritten) fault = AppendJournal(journalSettings.folder, file, JournalHeader(), line);
    journal.folderAway = fault != JournalWritten;
    return fault;
}

// The record in memory: after the outbox; what the journal does not take goes into the outbox.
void TryWrite() {
    const JournalFault fault = WriteAfterOutbox(journal.line);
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
    KeepUnkept();
    const Delivery delivery = DeliverOutbox(journal.stateFolder, journalSettings.folder, JournalFile());
    journal.folderAway = delivery.fault != JournalWritten;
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

void NamePupil(std::string_view pupilUtf8, std::string_view rosterClassUtf8) {
    const bool another = journal.pupilSerial == 0 || FoldedName(pupilUtf8) != FoldedName(journal.pupil) ||
                         FoldedName(rosterClassUtf8) != FoldedName(journal.rosterClass);
    journal.pupil = pupilUtf8;
    journal.rosterClass = rosterClassUtf8;
    journal.name.Assign(ShownCp1251(pupilUtf8));
    if (another) ++journal.pupilSerial;
}

std::string ShownCp1251(std::string_view utf8) {
    std::string shown;
    for (std::size_t i = 0; i < utf8.size();) {
        FixedText<1> byte;
        std::size_t next = i + 1;
        while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) ++next;
        if (!Utf8ToCp1251(utf8.substr(i, next - i), byte).failed) shown.append(byte.View());
        i = next;
    }
    return shown;
}

bool PupilNamed() {
    return !journal.pupil.empty();
}

std::string RecordClass() {
    return journal.rosterClass.empty() ? journalSettings.className : journal.rosterClass;
}

void RecordRun(RunRecord record) {
    if (!JournalOn()) return;
    record.time = LocalTimeNow();
    record.machine = journal.machine;
    record.className = RecordClass();
    record.pupil = journal.pupil;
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

void RecordExercise(const ExerciseVisit& visit) {
    if (!JournalOn()) return;
    ExerciseRecord record;
    record.time = LocalTimeNow();
    record.machine = journal.machine;
    record.className = RecordClass();
    record.pupil = journal.pupil;
    record.lesson = visit.lesson;
    record.lessonTitle = Cp1251ToUtf8(visit.lessonTitle, U'\uFFFD');
    record.page = visit.page;
    record.solvedAt = visit.solvedAt;
    record.wrongAnswers = visit.wrongAnswers;
    record.solutionOpened = visit.solutionOpened;
    record.seconds = visit.seconds;
    record.version = VELLOMIR_VERSION;
    record.id = RecordId(journal.installation.empty() ? "00000000" : journal.installation, FreshRandom());
    const std::string line = ExerciseLine(record);
    // Once the folder has failed in this run, the lesson does not wait on it again.
    if (!journal.folderAway && WriteAfterOutbox(line) == JournalWritten) return;
    if (KeepInOutbox(journal.stateFolder, line) != JournalWritten) journal.unkept.push_back(line);
}
