// The report's workbook as cells: the grid of a test's sheet (right, wrong with the option
// chosen, asked and not answered, never asked) under the right options, the pupil's marks
// beside it, and the sheet of every record as the journal holds them; and the book
// made of the cells whatever a field holds.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/journal_lines.h"
#include "common/question_records.h"
#include "tools/journal/report_sheets.h"
#include "tools/journal/report_xlsx.h"

namespace {

struct Book {
    JournalReading reading;
    ClassReport report;
    std::vector<Sheet> sheets;
};

Book Made(const std::vector<Attempt>& attempts) {
    Book book;
    std::string bytes = JournalStart();
    for (const Attempt& a : attempts) bytes += a.Line();
    ReadJournalBytes(bytes, "pc1.csv", book.reading);
    EXPECT_TRUE(book.reading.skipped.empty());
    book.report = MakeReport(book.reading, {});
    ReportSources sources;
    sources.reading = &book.reading;
    sources.tests[1].questions = QuestionsOfBytes(Records(4));  // the right option is 2 in each
    book.sheets = ReportSheets(book.report, sources);
    return book;
}

// The row whose first cell reads text.
const std::vector<SheetCell>& RowOf(const Sheet& sheet, const std::string& text) {
    for (const auto& row : sheet.rows)
        if (!row.empty() && row[0].text == text) return row;
    static const std::vector<SheetCell> kNone;
    ADD_FAILURE() << "no row " << text << " in " << sheet.name;
    return kNone;
}

TEST(ReportSheets, TheGridOfATestsSheetAndThePupilsMarksBesideIt) {
    Attempt anya;
    anya.pupil = "Аня";
    anya.finished = false;
    anya.questions = "1 2 3";
    anya.answers = "2 1 0";
    anya.verdicts = "+ - -";
    Attempt boris;
    boris.pupil = "Борис";
    boris.questions = "4 2";
    boris.answers = "2 2";
    boris.verdicts = "+ +";
    boris.seconds = "125";
    const Book book = Made({anya, boris});
    ASSERT_EQ(book.sheets.size(), 2u);
    const Sheet& sheet = book.sheets[0];
    EXPECT_EQ(sheet.name, "Тест 1");
    EXPECT_EQ(sheet.rows[0][0].text, "Тест 1. Многогранники");

    const auto& header = RowOf(sheet, "Ученик");
    const auto& key = RowOf(sheet, "Верный вариант");
    const auto& a = RowOf(sheet, "Аня");
    const auto& b = RowOf(sheet, "Борис");
    ASSERT_EQ(header.size(), 13u);  // the pupil's nine columns, then questions 1 to 4
    const struct {
        std::size_t column;
        SheetCell header, key, anya, boris;
    } cases[] = {
        {2, {SheetCell::Text, "Попыток"}, {}, {SheetCell::Number, "", 1}, {SheetCell::Number, "", 1}},
        {3, {SheetCell::Text, "Не завершено"}, {}, {SheetCell::Number, "", 1}, {SheetCell::Number, "", 0}},
        {4, {SheetCell::Text, "Последняя оценка"}, {}, {}, {SheetCell::Number, "", 5}},
        {6, {SheetCell::Text, "Процент"}, {}, {}, {SheetCell::Number, "", 100}},
        {7, {SheetCell::Text, "Время"}, {}, {}, {SheetCell::Seconds, "", 125}},
        {9, {SheetCell::Number, "", 1}, {SheetCell::Number, "", 2}, {SheetCell::Text, "+", 0, StyleRight},
         {SheetCell::Empty, "", 0, StyleAbsent}},
        {10, {SheetCell::Number, "", 2}, {SheetCell::Number, "", 2}, {SheetCell::Number, "", 1, StyleWrong},
         {SheetCell::Text, "+", 0, StyleRight}},
        {11, {SheetCell::Number, "", 3}, {SheetCell::Number, "", 2}, {SheetCell::Text, "·", 0, StyleUnanswered},
         {SheetCell::Empty, "", 0, StyleAbsent}},
        {12, {SheetCell::Number, "", 4}, {SheetCell::Number, "", 2}, {SheetCell::Empty, "", 0, StyleAbsent},
         {SheetCell::Text, "+", 0, StyleRight}},
    };
    for (const auto& c : cases) {
        const std::pair<const SheetCell&, const SheetCell&> pairs[] = {
            {header[c.column], c.header}, {key[c.column], c.key}, {a[c.column], c.anya}, {b[c.column], c.boris}};
        for (const auto& [got, wanted] : pairs) {
            EXPECT_EQ(got.kind, wanted.kind) << "column " << c.column + 1;
            EXPECT_EQ(got.text, wanted.text) << "column " << c.column + 1;
            EXPECT_EQ(got.number, wanted.number) << "column " << c.column + 1;
            if (wanted.style != StylePlain) {
                EXPECT_EQ(got.style, wanted.style) << "column " << c.column + 1;
            }
        }
    }
    // The right answer beside each question: question 2, wrong once, with option 1 («a2»).
    bool found = false;
    for (const auto& row : sheet.rows) {
        if (row.size() < 10 || row[0].kind != SheetCell::Number || row[0].number != 2 || row[1].text != "q2") continue;
        found = true;
        EXPECT_EQ(row[2].number, 2);
        EXPECT_EQ(row[3].text, "b2");
        EXPECT_EQ(row[4].number, 1);  // wrong
        EXPECT_EQ(row[5].number, 2);  // answers
        EXPECT_EQ(row[7].number, 1);  // the wrong option chosen
        EXPECT_EQ(row[8].text, "a2");
    }
    EXPECT_TRUE(found);
}

TEST(ReportSheets, EveryRecordAsTheJournalHoldsIt) {
    Attempt late;
    late.time = "2026-12-21T11:00:00+03:00";
    late.pupil = "Поздний";
    Attempt early;
    early.time = "2026-12-21T09:00:00+04:00";
    early.pupil = "Ранний";
    early.finished = false;
    const Book book = Made({late, early});
    const Sheet& records = book.sheets.back();
    EXPECT_EQ(records.name, kRecordsSheetName);
    std::vector<SheetRow> rows;
    EachRow(records, [&rows](const SheetRow& row) { rows.push_back(row); });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][3].text, "Ученик");
    EXPECT_EQ(rows[1][3].text, "Поздний");
    EXPECT_EQ(rows[1][13].number, 3);  // 2 of 3 right: 67 %
    EXPECT_EQ(rows[1][14].kind, SheetCell::Number);  // seconds, as the journal's column
    EXPECT_EQ(rows[1][16].text, "тест");
    EXPECT_EQ(rows[1][18].text, "pc1.csv");
    EXPECT_EQ(rows[1][19].number, 2);
    EXPECT_EQ(rows[2][3].text, "Ранний");
    EXPECT_EQ(rows[2][6].text, "нет");
    EXPECT_EQ(rows[2][13].kind, SheetCell::Empty);  // no mark for a test left early
}

// A field longer than a cell holds (nothing bounds a journal's field) is cut, and the book is
// made; the library's folder is left and removed, and the working directory is the caller's again.
TEST(ReportWorkbook, AFieldLongerThanACellHoldsIsCutAndTheBookIsMade) {
    Sheet sheet;
    sheet.name = "Тест 1";
    std::string longName;
    for (int i = 0; i < 40000; ++i) longName += "Я";
    sheet.rows.push_back({SheetCell{SheetCell::Text, longName}, SheetCell{SheetCell::Seconds, "", 309}});
    const std::filesystem::path before = std::filesystem::current_path();
    std::string bytes, error;
    ASSERT_TRUE(WorkbookBytes({sheet}, bytes, error)) << error;
    EXPECT_TRUE(bytes.starts_with("PK\x03\x04"));
    EXPECT_EQ(std::filesystem::current_path(), before);
}

}  // namespace
