// The teacher's report as the sheets of a workbook, cell by cell, before any file is made: a
// sheet a test (the grid of each pupil's latest answers beside the pupil's marks and time, then
// the questions, then the classes side by side) and a sheet of every record taken. The
// workbook's writer (report_xlsx) only carries these cells into the file, so what a teacher
// finds in each cell is decided here, where it can be tested as data.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/journal/report_output.h"

// How a cell looks; the writer gives each its format.
enum SheetStyle : std::uint8_t {
    StylePlain,
    StyleHeading,     // a sheet's or a part's title
    StyleHeader,      // a table's column names
    StyleKey,         // the grid's row of right options
    StyleRight,       // a grid cell answered right
    StyleWrong,       // a grid cell answered wrong: the option chosen
    StyleUnanswered,  // asked, not answered
    StyleAbsent,      // never asked
    StyleNote,
};

struct SheetCell {
    enum Kind : std::uint8_t { Empty, Text, Number, Seconds };
    Kind kind = Empty;
    std::string text;  // Text
    long long number = 0;  // Number; Seconds: a time taken, in seconds
    SheetStyle style = StylePlain;
};

using SheetRow = std::vector<SheetCell>;

struct Sheet {
    std::string name;  // at most 31 characters, none of []:*?/\ (a workbook's rule)
    std::vector<SheetRow> rows;
    // Rows after `rows`, made one at a time and handed on as they are made: the sheet of every
    // record, so that a long journal's cells are never in memory at once.
    std::function<void(const std::function<void(const SheetRow&)>&)> moreRows;
    std::vector<double> columnWidths;  // in characters, from the first column
    int frozenRows = 0, frozenColumns = 0;  // kept in view while the rest scrolls
};

// Every row of a sheet, `rows` and then the rest, to each in turn.
inline void EachRow(const Sheet& sheet, const std::function<void(const SheetRow&)>& each) {
    for (const SheetRow& row : sheet.rows) each(row);
    if (sheet.moreRows) sheet.moreRows(each);
}

// The name of the sheet of every record; the tests' sheets are «Тест N».
inline constexpr const char* kRecordsSheetName = "Все записи";

// The workbook's sheets: one a test of the report, in its order, then every record taken, in the
// order the journal holds them (file by file, line by line). The sheet of every record makes its
// rows from sources' replay, or from sources.reading's records, which must outlive it.
std::vector<Sheet> ReportSheets(const ClassReport& report, const ReportSources& sources);
