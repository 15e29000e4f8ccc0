// The journal on the pupil's side: settings at start-up, the name field, the record of a run.
#include "journal/journal.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/app_state.h"
#include "journal/settings.h"
#include "platform/data_file.h"
#include "platform/field_keys.h"
#include "platform/keys.h"
#include "quiz/quiz_run.h"

JournalState journal{};

namespace {

bool IsAbsolute(std::string_view path) {
    if (path.empty()) return false;
    if (path.front() == '/' || path.front() == '\\') return true;
    return path.size() >= 2 && path[1] == ':';  // a drive letter
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool IsLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

std::int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void TryWrite() {
    journal.fault = AppendJournal(settings.journalFolder, JournalFileName(journal.machine), JournalHeader(), journal.line);
    journal.record = journal.fault == JournalWritten ? RecordWritten : RecordFailed;
    if (journal.record == RecordWritten) journal.line.clear();
}

}  // namespace

void LoadSettings() {
    if (const char* seed = std::getenv("VELLOMIR_TEST_SEED")) FixRunSeeds(std::strtoull(seed, nullptr, 10));
    journal.machine = MachineName();
    const std::string path = SettingsFilePath();
    const DataFile file = ReadDataFileBytes(path);
    if (file.fault == FaultNotFound) return;
    if (file.fault != FaultNone) {
        std::fprintf(stderr, "Vellomir: settings file %s cannot be read (%s): the defaults hold\n", path.c_str(),
                     FileErrorReport(file.fault, path).c_str());
        std::fflush(stderr);
        return;
    }
    const SettingsRead read = ParseSettings(file.bytes);
    for (const SettingsProblem& problem : read.problems)
        std::fprintf(stderr, "Vellomir: %s:%d: %s\n", path.c_str(), problem.line, ProblemText(problem).c_str());
    std::fflush(stderr);
    settings = read.settings;
    if (!settings.journalFolder.empty()) settings.journalFolder = JournalFolderPath(path, settings.journalFolder);
    testDrawRule = settings.draw;
}

bool JournalOn() {
    return !settings.journalFolder.empty();
}

std::string JournalFolderPath(std::string_view settingsFile, std::string_view folder) {
    if (IsAbsolute(folder)) return std::string(folder);
    const std::size_t slash = settingsFile.find_last_of("/\\");
    std::string path(slash == std::string_view::npos ? std::string_view(".") : settingsFile.substr(0, slash));
    return path + "/" + std::string(folder);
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

void NameKey(int key) {
    const int fieldKey = FieldKey(key, keyOrigin);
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
    record.test = app.menuItem;
    record.testTitle = Utf8OfCp1251(app.topicTitles[0][app.menuItem].View());
    record.finished = TestRunFinished();
    const std::span<const AskedQuestion> asked = TestRunAsked();
    record.asked.assign(asked.begin(), asked.end());
    record.seconds = (SteadyMs() - testRun.startedMs) / 1000;
    record.version = VELLOMIR_VERSION;
    journal.line = JournalLine(record);
    TryWrite();
}

void RetryRecord() {
    if (journal.record == RecordFailed) TryWrite();
}

void DropRecord() {
    journal.record = RecordNone;
    journal.line.clear();
}
