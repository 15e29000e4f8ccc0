// The settings files read at start-up and reported on standard error.
#include "app/settings_load.h"

#include <cstdio>

#include "app/settings.h"
#include "journal/journal.h"
#include "platform/journal_file.h"
#include "quiz/quiz_run.h"

void LoadSettings() {
    TakeTestSeed();
    Settings read{};
    // The files are all read before the first pass, so the settings are complete here and the loop
    // adds nothing to them.
    for (const SettingsFileRead& file : ReadSettingsFiles(SettingsFilePaths(), read)) {
        if (file.fault != FaultNone) {
            std::fprintf(stderr, "Vellomir: settings file %s cannot be read (%s): its keys are not taken\n",
                         file.path.c_str(), FileErrorReport(file.fault, file.path).c_str());
            continue;
        }
        // The encoding's name is printed by size and pointer, so it needs no terminating zero.
        std::fprintf(stderr, "Vellomir: settings read from %s (%.*s)\n", file.path.c_str(),
                     static_cast<int>(SettingsEncodingName(file.encoding).size()), SettingsEncodingName(file.encoding).data());
        for (const SettingsProblem& problem : file.problems) {
            std::fprintf(stderr, "Vellomir: %s:%d: %s\n", file.path.c_str(), problem.line, ProblemText(problem).c_str());
            if (settingsState.refusedLine == 0 && problem.kind != SettingsProblem::Repeated)
                settingsState.refusedLine = problem.line;
        }
    }
    std::fflush(stderr);
    // Both records are filled before StartJournal, which is handed no settings; with no file they
    // get the defaults.
    journalSettings = read.journal;
    testSettings = read.test;
    StartJournal();
}
