// The teacher's report written out: as Russian text for the terminal, and as one HTML page
// that needs nothing but itself (no script, no link, the charts inline SVG, A4 when printed).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "journal/journal_read.h"
#include "tools/journal/journal_report.h"
#include "tools/journal/question_texts.h"

// What the report was made from, for its heading and for the questions' texts.
struct ReportSources {
    std::string folder;                 // the journal folder, as given
    const JournalReading* reading = nullptr;
    ReportFilter filter;
    std::string dataFolder;             // where the test files were looked for; empty: not found
    std::array<TestQuestions, kJournalTestCount + 1> tests;  // [1..2]
};

std::string ReportText(const ClassReport& report, const ReportSources& sources);
std::string ReportHtml(const ClassReport& report, const ReportSources& sources);

// "2026-12-21 10:05" of "2026-12-21T10:05:31+03:00": the local date and time to the minute.
inline std::string ShortTime(std::string_view dateTime) {
    std::string shown(dateTime.substr(0, 16));
    if (shown.size() > 10 && shown[10] == 'T') shown[10] = ' ';
    return shown;
}

// A test's heading: "Тест 1. Многогранники", the title as the records wrote it.
inline std::string TestHeading(int test, const std::string& title) {
    std::string heading = "Тест " + std::to_string(test);
    if (!title.empty()) heading += ". " + title;
    return heading;
}
