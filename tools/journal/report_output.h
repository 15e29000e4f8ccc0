// The teacher's report written out: as Russian text for the terminal, and as one HTML page
// that needs nothing but itself (no script, no link, the charts inline SVG, A4 when printed).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "journal/journal_read.h"
#include "tools/journal/journal_report.h"
#include "tools/journal/question_texts.h"

// Every record read once more, each with the reading it was read into (for its file's name).
using RecordVisit = std::function<void(const JournalRecord&, const JournalReading&)>;
using RecordReplay = std::function<void(const RecordVisit&)>;

// What the report was made from, for its heading and for the questions' texts.
struct ReportSources {
    std::string folder;                 // the journal folder, as given
    const JournalReading* reading = nullptr;
    ReportFilter filter;
    std::string dataFolder;             // where the test files were looked for; empty: not found
    std::map<int, TestQuestions> tests;  // by test number: the test files of the tests the journal holds
    // The journal read again, record by record, for the workbook's sheet of every record, so that
    // no record is kept for it; empty: the records `reading` holds.
    RecordReplay replay;

    // The questions of a test; none (and no error) for a test whose file was not looked for.
    const TestQuestions& Questions(int test) const {
        static const TestQuestions kNone;
        const auto at = tests.find(test);
        return at == tests.end() ? kNone : at->second;
    }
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

// A time taken as minutes and seconds, "7:05", with the hours before them from an hour on
// ("1:02:03"); "—" for none (a negative count).
inline std::string Duration(int seconds) {
    if (seconds < 0) return "—";
    const int hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    std::string shown = hours > 0 ? std::to_string(hours) + ":" + (minutes < 10 ? "0" : "") : "";
    shown += std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
    return shown;
}
