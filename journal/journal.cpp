// The journal on the pupil's side: settings at start-up, the name field, the record of a run.
#include "journal/journal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/steady_time.h"
#include "base/trim.h"
#include "journal/outbox.h"
#include "journal/settings.h"
#include "platform/data_file.h"
#include "platform/field_keys.h"
#include "platform/keys.h"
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

// The record in memory: after the outbox, so that the journal takes them oldest first; what the
// journal does not take goes into the outbox.
void TryWrite() {
    const std::string file = JournalFile();
    JournalFault fault = DeliverOutbox(journal.stateFolder, settings.journalFolder, file).fault;
    if (fault == JournalWritten) fault = AppendJournal(settings.journalFolder, file, JournalHeader(), journal.line);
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
    const Delivery delivery = DeliverOutbox(journal.stateFolder, settings.journalFolder, JournalFile());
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
    if (!JournalOn()) {
        StartTestRun();
        return;
    }
    app.screen = ScreenTest;
    journal.naming = true;
    journal.nameRefused = false;
    journal.nameSelected = !journal.name.Empty();
    journal.record = RecordNone;
    journal.line.clear();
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

void NameKey(Key key) {
    const int fieldKey = FieldKey(key);
    if (fieldKey == kKeyEscape) {
        journal.naming = false;
        app.screen = ScreenLessons;
    } else if (fieldKey == kKeyBackspace) {
        if (journal.nameSelected)
            journal.name.Clear();
        else
            journal.name.RemoveLast();
        journal.nameSelected = false;
        journal.nameRefused = false;
    } else if (fieldKey == kKeyEnter) {
        journal.nameRefused = !NameAccepted(journal.name.View());
        if (journal.nameRefused) return;
        journal.name.Assign(TrimSpaces(journal.name.View()));
        journal.naming = false;
        journal.nameSelected = false;
        StartTestRun();
    } else if (TypesCharacter(fieldKey)) {
        if (journal.nameSelected) journal.name.Clear();
        journal.nameSelected = false;
        journal.name.Append(static_cast<char>(fieldKey));
        journal.nameRefused = false;
    }
}

void RecordTestRun() {
    if (!JournalOn() || testRun.length == 0) return;
    RunRecord record;
    record.time = LocalTimeNow();
    record.machine = journal.machine;
    record.className = settings.journalClass;
    record.pupil = Utf8OfCp1251(journal.name.View());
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
