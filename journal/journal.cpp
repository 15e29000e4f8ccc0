// The journal on the pupil's side: settings at start-up, the pupil named, the records of a run
// and of an exercise.
#include "journal/journal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/steady_time.h"
#include "base/trim.h"
#include "journal/name_fold.h"
#include "journal/outbox.h"
#include "journal/settings.h"
#include "platform/cp1251.h"
#include "platform/data_file.h"
#include "platform/state_files.h"
#include "quiz/quiz_run.h"
#include "state/app_state.h"

JournalState journal{};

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
    JournalFault fault = DeliverOutbox(journal.stateFolder, settings.journalFolder, file).fault;
    if (fault == JournalWritten) fault = AppendJournal(settings.journalFolder, file, JournalHeader(), line);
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
    const Delivery delivery = DeliverOutbox(journal.stateFolder, settings.journalFolder, JournalFile());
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

void LoadSettings() {
    if (const char* seed = std::getenv("VELLOMIR_TEST_SEED")) FixRunSeeds(std::strtoull(seed, nullptr, 10));
    journal.machine = MachineName();
    journal.stateFolder = StateFolderPath();
    Settings read{};
    for (const std::string& path : SettingsFilePaths()) {
        const DataFile file = ReadDataFileBytes(path);
        if (file.fault == FaultNotFound) continue;
        if (file.fault != FaultNone) {
            std::fprintf(stderr, "Vellomir: settings file %s cannot be read (%s): its keys are not taken\n",
                         path.c_str(), FileErrorReport(file.fault, path).c_str());
            continue;
        }
        SettingsRead parsed = ParseSettings(file.bytes, read);
        for (const SettingsProblem& problem : parsed.problems) {
            std::fprintf(stderr, "Vellomir: %s:%d: %s\n", path.c_str(), problem.line, ProblemText(problem).c_str());
            if (journal.settingsLine == 0 && problem.kind != SettingsProblem::Repeated) journal.settingsLine = problem.line;
        }
        if (parsed.folderGiven && !parsed.settings.journalFolder.empty())
            parsed.settings.journalFolder = JournalFolderPath(path, parsed.settings.journalFolder);
        read = parsed.settings;
    }
    std::fflush(stderr);
    settings = read;
    testDrawRule = settings.draw;
    if (!JournalOn()) return;
    journal.installation = InstallationId(journal.stateFolder);
    // What waited from an earlier run goes first; a journal still away leaves it waiting.
    DeliverOutbox(journal.stateFolder, settings.journalFolder, JournalFile());
}

std::string JournalFile() {
    return JournalFileName(journal.machine, journal.installation);
}

bool JournalOn() {
    return !settings.journalFolder.empty();
}

void BeginTest() {
    StartTestRun();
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
    return journal.rosterClass.empty() ? settings.journalClass : journal.rosterClass;
}

void RecordTestRun() {
    if (!JournalOn() || testRun.length == 0) return;
    RunRecord record;
    record.time = LocalTimeNow();
    record.machine = journal.machine;
    record.className = RecordClass();
    record.pupil = journal.pupil;
    record.test = app.section;
    record.testTitle = Utf8OfCp1251(app.topicTitles[0][app.section].View());
    record.finished = TestRunFinished();
    const std::span<const AskedQuestion> asked = TestRunAsked();
    record.asked.assign(asked.begin(), asked.end());
    record.seconds = (SteadyMs() - testRun.startedMs) / 1000;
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
    record.lessonTitle = Utf8OfCp1251(visit.lessonTitle);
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
