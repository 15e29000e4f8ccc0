// vellomir-journal as a teacher runs it: a journal folder of three machines' files, the report
// in Russian with its numbers, the lines it skips, the arguments it refuses, the files it never
// touches; and the page of twenty runs the program's own journal writing appended, opened in a
// real browser (headless Chromium), drawn to a PNG and printed to a PDF.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "base/utf8.h"
#include "common/cp1251_bytes.h"
#include "common/csv_fields.h"
#include "common/journal_lines.h"
#include "common/temp_folder.h"
#include "e2e/harness.h"
#include "journal/journal_read.h"
#include "journal/journal_record.h"
#include "platform/journal_file.h"
#include "quiz/question_file.h"
#include "quiz/quiz_score.h"
#include "tools/journal/report_sheets.h"
#include "tools/journal/report_xlsx.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

Attempt PupilRun(std::string machine, std::string pupil, std::string time, std::string answers, std::string verdicts,
                 bool finished = true, int seconds = 95) {
    Attempt a;
    a.seconds = std::to_string(seconds);
    a.machine = std::move(machine);
    a.pupil = std::move(pupil);
    a.time = "2026-12-21T" + time + "+03:00";
    a.answers = std::move(answers);
    a.verdicts = std::move(verdicts);
    a.finished = finished;
    return a;
}

// Three questions whose right options are 3, 2 and 5, and a journal of three machines that
// answered them; the last line of pc3 was cut short.
class JournalTool : public ::testing::Test {
protected:
    void SetUp() override {
        data_.Write("geometry/test_1.VLM",
                    W("Тест для отчёта.\r\n"
                      "<Q Сколько граней у куба:>4>5[6>8>12>\r\n"
                      "<Q Объём куба с ребром a равен:>a^2|[a^3|>3a>6a^2|>a^3|/3>\r\n"
                      "<Q Сечением куба не может быть:>треугольник>квадрат>пятиугольник>шестиугольник[семиугольник>\r\n"));
        folder_.Write("journal/pc1.csv", JournalStart() + PupilRun("pc1", "Аня", "10:00:00", "3 2 5", "+ + +", true, 200).Line() +
                                             PupilRun("pc1", "Борис", "10:01:00", "4 1 5", "- - +").Line());
        folder_.Write("journal/pc2.csv", JournalStart() + PupilRun("pc2", "Борис", "10:20:00", "3 4 5", "+ - +", true, 61).Line() +
                                             PupilRun("pc2", "Вера", "10:05:00", "4 0 0", "- - -", false).Line());
        folder_.Write("journal/pc3.csv", JournalStart() + PupilRun("pc3", "Аня", "09:00:00", "4 2 5", "- + +").Line() +
                                             PupilRun("pc3", "Глеб", "10:30:00", "3 2 5", "+ + +").Line().substr(0, 50));
        for (const auto& entry : fs::directory_iterator(Journal())) before_[entry.path()] = ReadAll(entry.path());
    }

    // The journal's files are as they were, whatever the tool was asked.
    void TearDown() override {
        std::map<fs::path, std::string> after;
        for (const auto& entry : fs::directory_iterator(Journal())) after[entry.path()] = ReadAll(entry.path());
        for (const auto& [path, bytes] : after)
            if (path.extension() != ".html") {
                EXPECT_EQ(bytes, before_[path]) << path;
            }
        for (const auto& [path, bytes] : before_) EXPECT_TRUE(after.count(path)) << path;
    }

    fs::path Journal() const { return folder_.Path() / "journal"; }

    XServer::Result Tool(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), VELLOMIR_JOURNAL);
        return RunCommand(arguments);
    }

    TempFolder folder_;
    TempFolder data_;
    std::map<fs::path, std::string> before_;
};

TEST_F(JournalTool, TheReportOfThreeMachinesFilesInRussian) {
    const XServer::Result result = Tool({Journal().string(), "--data", data_.Path().string()});
    ASSERT_EQ(result.status, 0) << result.output;
    const std::string& out = result.output;
    for (const std::string line : {
             "Файлов: 3, записей: 5; с 2026-12-21 09:00 по 2026-12-21 10:20.\n",
             "pc3.csv, строка 3: последняя строка оборвана",
             "\nТест 1. Многогранники\n",
             "  Аня (10А): попыток 2; последняя оценка 5 (2026-12-21 10:00, 100 %, 3:20); лучшая 5\n",
             "  Борис (10А): попыток 2; последняя оценка 3 (2026-12-21 10:20, 67 %, 1:01); лучшая 3\n",
             "  Вера (10А): попыток 1 (не завершено 1); последняя оценка нет; лучшая нет\n",
             "Оценки класса (последняя оценка каждого ученика): «5» — 1, «4» — 0, «3» — 1, «2» — 0; "
             "ни одной попытки не завершили: 1\n"
             "Время: медиана класса 2:11 (последняя завершённая попытка каждого ученика)\n",
             "  Вопрос 1: неверно 3 из 5 (60 %); чаще всего выбирали вариант 4 (3 раза): «8»\n"
             "      «Сколько граней у куба:»\n"
             "      верный ответ: 3, «6»\n"
             "Вопросы, на которые ответили меньше 5 раз (их доля неверных ответов пока мало о чём говорит):\n"
             "  Вопрос 2: неверно 2 из 4 (50 %); чаще всего выбирали вариант 1 (1 раз): «a^2»\n"
             "      «Объём куба с ребром a равен:»\n"
             "      верный ответ: 2, «a^3»\n"
             "  Вопрос 3: неверно 0 из 4 (0 %)\n"
             "      «Сечением куба не может быть:»\n"
             "      верный ответ: 5, «семиугольник»\n",
             "  Аня (10А):\n"
             "    2026-12-21 09:00, pc3: верно 2 из 3 (67 %), оценка 3, 1:35\n"
             "    2026-12-21 10:00, pc1: верно 3 из 3 (100 %), оценка 5, 3:20\n",
             "    2026-12-21 10:05, pc2: не завершена, верно 0 из 3 (0 %), 1:35\n",
         })
        EXPECT_TRUE(Has(out, line)) << line << "\n---\n" << out;
    EXPECT_FALSE(Has(out, "Глеб")) << out;
    EXPECT_FALSE(Has(out, "Тест 2")) << out;
}

TEST_F(JournalTool, FiltersAndAMissingDataFolder) {
    const XServer::Result since = Tool({Journal().string(), "--since=2026-12-22", "--data", data_.Path().string()});
    EXPECT_EQ(since.status, 0);
    EXPECT_TRUE(Has(since.output, "записей: 5; отобрано 0: с 2026-12-22.")) << since.output;
    EXPECT_TRUE(Has(since.output, "Записей для отчёта нет.")) << since.output;

    const XServer::Result otherClass = Tool({Journal().string(), "--class", "10Б", "--data", data_.Path().string()});
    EXPECT_EQ(otherClass.status, 0);
    EXPECT_TRUE(Has(otherClass.output, "отобрано 0: класс «10Б»")) << otherClass.output;

    // The class as a teacher types it, small letter and all; the last day whole.
    const XServer::Result typed =
        Tool({Journal().string(), "--class", "10а", "--until", "2026-12-21", "--data", data_.Path().string()});
    EXPECT_EQ(typed.status, 0);
    EXPECT_TRUE(Has(typed.output, "записей: 5; отобрано 5: класс «10а» по 2026-12-21; с 2026-12-21 09:00")) << typed.output;
    const XServer::Result until = Tool({Journal().string(), "--until=2026-12-20", "--data", data_.Path().string()});
    EXPECT_TRUE(Has(until.output, "записей: 5; отобрано 0: по 2026-12-20.")) << until.output;

    const XServer::Result noData = Tool({Journal().string(), "--data", (data_.Path() / "none").string()});
    EXPECT_EQ(noData.status, 0);
    EXPECT_TRUE(Has(noData.output, "Тексты вопросов теста 1 не прочитаны: ")) << noData.output;
    EXPECT_TRUE(Has(noData.output, "файл не найден")) << noData.output;
    EXPECT_TRUE(Has(noData.output, "  Вопрос 1: неверно 3 из 5 (60 %); чаще всего выбирали вариант 4 (3 раза)\n"))
        << noData.output;
}

TEST_F(JournalTool, WhatItRefusesAndWhereItNeverWrites) {
    folder_.Write("notes.txt", "the teacher's notes");
    const std::string notes = (folder_.Path() / "notes.txt").string();
    const struct {
        std::vector<std::string> arguments;
        std::string says;
    } cases[] = {
        {{}, "Использование"},
        {{Journal().string(), "--since", "2026-13-01"}, "не в виде ГГГГ-ММ-ДД"},
        {{Journal().string(), "--until", "21.12.2026"}, "не в виде ГГГГ-ММ-ДД"},
        {{Journal().string(), "--since", "2026-12-21", "--until", "2026-12-20"}, "раньше, чем --since"},
        {{Journal().string(), "--html"}, "нужно значение"},
        {{Journal().string(), "--bogus"}, "неизвестный параметр --bogus"},
        {{Journal().string(), Journal().string()}, "папка журнала указывается одна"},
        {{(folder_.Path() / "none").string()}, "папки нет"},
        {{notes}, "это не папка"},
        {{Journal().string(), "--html", (Journal() / "pc1.csv").string()}, "файл, из которого составляется отчёт"},
        {{Journal().string(), "--html", (Journal() / "pc4.csv").string()}, "в папке журнала файлы .csv"},
        {{Journal().string(), "--html", notes}, "это не страница HTML"},
        {{Journal().string(), "--html", (folder_.Path() / "none" / "r.html").string()}, "отчёт не записан"},
    };
    for (const auto& c : cases) {
        const XServer::Result result = Tool(c.arguments);
        EXPECT_EQ(result.status, 2) << c.says << "\n" << result.output;
        EXPECT_TRUE(Has(result.output, c.says)) << c.says << "\n" << result.output;
    }
    EXPECT_EQ(ReadAll(notes), "the teacher's notes");
    EXPECT_FALSE(fs::exists(Journal() / "pc4.csv"));
}

// "--html -": the page alone on standard output, for a pipe; no file is made, not even one
// named "-".
TEST_F(JournalTool, ThePageAloneOnStandardOutput) {
    const fs::path here = folder_.Path() / "here";
    fs::create_directories(here);
    const XServer::Result result = RunCommand({"sh", "-c", "cd \"$0\" && exec \"$@\"", here.string(), VELLOMIR_JOURNAL,
                                               Journal().string(), "--html", "-", "--data", data_.Path().string()});
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_TRUE(result.output.starts_with("<!DOCTYPE html>\n")) << result.output.substr(0, 200);
    EXPECT_TRUE(result.output.ends_with("</html>\n")) << result.output.substr(result.output.size() - 200);
    EXPECT_TRUE(Has(result.output, "Сколько граней у куба:"));
    EXPECT_FALSE(Has(result.output, "Страница отчёта")) << "no text report around the page";
    EXPECT_TRUE(fs::is_empty(here));
}

// Twenty runs of eight pupils on three machines over the shipped tests, answered with a
// seeded rule against the right options of the shipped files, each record made and appended
// by the program's own journal writing; then the last line of one file cut short, as a crash
// in the middle of a write would leave it.
void WriteClassJournal(const fs::path& journal) {
    const char* pupils[] = {"Алексеев Артём", "Белова Дарья", "Волков Иван", "Громова Ева",
                            "Дмитриев Лев", "Егорова Мила", "Жуков Никита", "<b>Зайцева</b> Ника"};
    unsigned seed = 12345;
    for (int run = 0; run < 20; ++run) {
        const int test = run < 13 ? 1 : 2;
        const std::string bytes = ReadAll(fs::path(VELLOMIR_DATA_DIR) / "geometry" / ("test_" + std::to_string(test) + ".VLM"));
        RunRecord record;
        record.time = {2026, 12, 21, 10, 10 + run * 2, 0, 180};
        record.machine = "pc" + std::to_string(run % 3 + 1);
        // The last two pupils are of another class, which the report puts beside the first.
        record.className = run % 8 >= 6 ? "10Б" : "10А";
        record.pupil = pupils[run % 8];
        record.test = test;
        record.testTitle = test == 1 ? "Многогранники" : "Тела вращения";
        record.finished = run != 7;
        record.seconds = 300 + run;
        record.version = "1.0";
        record.id = RecordId("0000000" + std::to_string(run % 3 + 1), static_cast<unsigned long long>(run));
        std::vector<AskedQuestion> questions;
        for (int q = 1; q <= 10; ++q) {
            const Question question = ParseQuestion(bytes, q);
            seed = seed * 1103515245 + 12345;
            // The first pupil knows every answer; question q is answered right by about
            // (100 - 7 q) % of the others.
            const bool knows = run % 8 == 0 || static_cast<int>((seed >> 16) % 100) >= q * 7;
            const int right = question.rightOption;
            AskedQuestion asked;
            asked.fileNumber = static_cast<std::uint32_t>(q);
            asked.right = static_cast<std::uint8_t>(right);
            asked.chosen = static_cast<std::uint8_t>(!record.finished && q > 6 ? 0 : knows ? right : (right + q % 3) % 5 + 1);
            asked.correct = asked.chosen == right;
            questions.push_back(asked);
        }
        ScoreIntoRecord(record, questions, MarkBounds{});
        // Files of machines that keep no installation's id: "pc3.csv".
        ASSERT_EQ(AppendJournal(journal.string(), JournalFileName(record.machine, ""), JournalHeader(), JournalLine(record)),
                  JournalWritten);
    }
    std::ofstream(journal / "pc3.csv", std::ios::binary | std::ios::app) << "2026-12-21T11:00:00+03:00;pc3;10А;Би";
}

std::vector<std::string> Chromium(const fs::path& profile) {
    std::vector<std::string> argv{"chromium", "--headless", "--disable-gpu", "--disable-background-networking",
                                  "--no-first-run", "--user-data-dir=" + profile.string()};
    // Chromium's sandbox refuses to run as root; anyone else keeps it.
    if (geteuid() == 0) argv.push_back("--no-sandbox");
    return argv;
}

TEST(JournalPage, TwentyRunsOfThreeMachinesInABrowser) {
    TempFolder folder;
    const fs::path journal = folder.Path() / "journal";
    fs::create_directories(journal);
    ASSERT_NO_FATAL_FAILURE(WriteClassJournal(journal));
    const fs::path page = folder.Path() / "report.html";
    const XServer::Result made =
        RunCommand({VELLOMIR_JOURNAL, journal.string(), "--html", page.string(), "--data", VELLOMIR_DATA_DIR});
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_TRUE(Has(made.output, "Файлов: 3, записей: 20")) << made.output;

    const std::string html = ReadAll(page);
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"ru\">"));
    EXPECT_TRUE(Has(html, "<meta charset=\"utf-8\">"));
    EXPECT_TRUE(Has(html, "size: A4"));
    // Nothing from outside the page: no script, no link, no address.
    for (const char* outside : {"<script", "src=", "href=", "url(", "@import", "http", "<link", "<iframe", "<object"})
        EXPECT_FALSE(Has(html, outside)) << outside;
    EXPECT_TRUE(Has(html, "&lt;b&gt;Зайцева&lt;/b&gt; Ника"));
    EXPECT_TRUE(Has(html, "pc3.csv, строка 8: последняя строка оборвана"));
    EXPECT_TRUE(Has(html, "<h2>Тест 2. Тела вращения</h2>"));
    // The parts a teacher plans from: the classes side by side, the grid under the right
    // options (the first pupil knows every answer: his row is right throughout), the attempts.
    for (const char* part : {"<h3>Классы рядом</h3>", "<h3>Ответы учеников</h3>", "<th class=\"name\">Верный вариант</th>",
                             "<h3>Попытки каждого ученика</h3>", "Время: медиана класса "})
        EXPECT_TRUE(Has(html, part)) << part;
    const std::size_t row = html.find("<td class=\"name\">Алексеев Артём");
    ASSERT_NE(row, std::string::npos);
    const std::string cells = html.substr(row, html.find("</tr>", row) - row);
    EXPECT_EQ(cells.find("class=\"wrong\""), std::string::npos) << cells;
    EXPECT_NE(cells.find("<td class=\"right\">+</td>"), std::string::npos) << cells;

    // The page as a browser draws it, kept in the build folder to be looked at.
    const fs::path picture = fs::path(VELLOMIR_BUILD_DIR) / "journal_report.png";
    fs::remove(picture);
    TempFolder profile;
    std::vector<std::string> shot = Chromium(profile.Path());
    shot.insert(shot.end(), {"--window-size=820,2400", "--screenshot=" + picture.string(), "file://" + page.string()});
    const XServer::Result drawn = RunCommand(shot);
    ASSERT_EQ(drawn.status, 0) << drawn.output;
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(picture.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << picture;
    std::map<std::string, int> colours;  // the charts' colours, by the pixels of each
    const std::map<std::string, std::array<int, 3>> wanted{
        {"wrong share", {0xa9, 0x3a, 0x4e}}, {"mark 5", {0x2e, 0x7d, 0x32}}, {"mark 3", {0xf3, 0x9c, 0x12}},
        {"mark 2", {0xd3, 0x2f, 0x2f}}, {"grid right", {0xd7, 0xec, 0xd9}}, {"grid wrong", {0xf6, 0xd5, 0xd9}}};
    int white = 0;
    for (int i = 0; i < width * height; ++i) {
        const unsigned char* p = pixels + static_cast<std::size_t>(i) * 3;
        white += p[0] == 255 && p[1] == 255 && p[2] == 255;
        for (const auto& [name, rgb] : wanted)
            colours[name] += p[0] == rgb[0] && p[1] == rgb[1] && p[2] == rgb[2];
    }
    stbi_image_free(pixels);
    EXPECT_EQ(width, 820);
    EXPECT_EQ(height, 2400);
    for (const auto& [name, rgb] : wanted) EXPECT_GT(colours[name], 200) << name;
    EXPECT_GT(white, width * height / 2);

    // Printed: A4 pages (595 x 842 points), each test from a page of its own.
    const fs::path pdf = fs::path(VELLOMIR_BUILD_DIR) / "journal_report.pdf";
    fs::remove(pdf);
    TempFolder printProfile;
    std::vector<std::string> print = Chromium(printProfile.Path());
    print.insert(print.end(), {"--no-pdf-header-footer", "--print-to-pdf=" + pdf.string(), "file://" + page.string()});
    const XServer::Result printed = RunCommand(print);
    ASSERT_EQ(printed.status, 0) << printed.output;
    const std::string document = ReadAll(pdf);
    EXPECT_TRUE(document.starts_with("%PDF"));
    EXPECT_TRUE(Has(document, "/MediaBox [0 0 594.95996 841.91998]")) << document.substr(0, 2000);
    int pages = 0;
    for (std::size_t at = document.find("/Type /Page"); at != std::string::npos; at = document.find("/Type /Page", at + 1))
        pages += document.compare(at, 12, "/Type /Pages") != 0;
    EXPECT_GE(pages, 2);
}

// What Calc shows of a cell of the workbook's sheets, as the CSV it writes says it.
std::string Shown(const SheetCell& cell) {
    switch (cell.kind) {
    case SheetCell::Empty: return {};
    case SheetCell::Text: return cell.text;
    case SheetCell::Number: return std::to_string(cell.number);
    case SheetCell::Seconds: {
        const long long seconds = cell.number % 60;
        return std::to_string(cell.number / 60) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
    }
    }
    return {};
}

// The workbook of the twenty runs, written by the tool from a journal folder of a Cyrillic name,
// both named relative to the working directory, read by LibreOffice Calc and written back sheet
// by sheet as CSV: every cell of every sheet comes back as the report made it.
TEST(JournalWorkbook, CalcReadsEveryCellOfEverySheetBack) {
    TempFolder folder;
    const fs::path journal = folder.Path() / "журнал 10А";
    fs::create_directories(journal);
    ASSERT_NO_FATAL_FAILURE(WriteClassJournal(journal));
    const fs::path workbook = folder.Path() / "отчёт.xlsx";
    // Named as a teacher types them, from the folder they are in.
    const XServer::Result made =
        RunCommand({"/bin/sh", "-c", "cd \"$0\" && exec \"$1\" \"журнал 10А\" --xlsx отчёт.xlsx --data \"$2\"",
                    folder.Path().string(), VELLOMIR_JOURNAL, VELLOMIR_DATA_DIR});
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_TRUE(Has(made.output, "Книга отчёта: отчёт.xlsx\n")) << made.output;
    EXPECT_TRUE(ReadAll(workbook).starts_with("PK"));

    // The same report made here, from the same files, cell by cell.
    JournalReading reading;
    std::string error;
    ASSERT_TRUE(ReadJournalFolder(journal.string(), reading, error)) << error;
    ReportSources sources;
    sources.folder = journal.string();
    sources.reading = &reading;
    const ClassReport report = MakeReport(reading, {});
    for (const TestReport& test : report.tests) sources.tests[test.test] = ReadTestQuestions(VELLOMIR_DATA_DIR, test.test);
    const std::vector<Sheet> sheets = ReportSheets(report, sources);
    ASSERT_EQ(sheets.size(), 3u);

    // Every sheet as CSV (the last option: all sheets, each into BASE-SHEET.csv), each cell as shown.
    const fs::path back = folder.Path() / "back";
    fs::create_directories(back);
    const XServer::Result converted = RunCommand(
        {"soffice", "-env:UserInstallation=file://" + (folder.Path() / "profile").string(), "--headless",
         "--convert-to", "csv:Text - txt - csv (StarCalc):59,34,76,1,,0,false,true,true,false,false,-1", "--outdir",
         back.string(), workbook.string()});
    ASSERT_EQ(converted.status, 0) << converted.output;
    for (const Sheet& sheet : sheets) {
        const fs::path csv = back / (workbook.stem().string() + "-" + sheet.name + ".csv");
        ASSERT_TRUE(fs::is_regular_file(csv)) << csv << "\n" << converted.output;
        const std::vector<std::vector<std::string>> rows = CsvRecords(ReadAll(csv));
        std::vector<SheetRow> madeRows;
        EachRow(sheet, [&](const SheetRow& row) { madeRows.push_back(row); });
        ASSERT_EQ(rows.size(), madeRows.size()) << sheet.name;
        int cells = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const SheetRow& made = madeRows[r];
            for (std::size_t c = 0; c < std::max(rows[r].size(), made.size()); ++c) {
                const std::string expected = c < made.size() ? Shown(made[c]) : std::string();
                const std::string got = c < rows[r].size() ? rows[r][c] : std::string();
                EXPECT_EQ(got, expected) << sheet.name << ", row " << r + 1 << ", column " << c + 1;
                cells += !expected.empty();
            }
        }
        EXPECT_GT(cells, 100) << sheet.name;
    }
}

// A teacher opened the journal in a spreadsheet program and saved it back as CSV, as Excel does
// on a Russian Windows: Windows-1251, no byte-order mark, ";", every text cell quoted or not as
// the program likes, LF line ends from Calc here and CR LF from Excel. The report reads every
// record as the program wrote it and names each file saved so; the version, which the
// spreadsheet takes for the number 1, is the one field that changes.
TEST(JournalSavedBack, CalcSavesTheFilesInWindows1251AndTheReportReadsEveryRecord) {
    TempFolder folder;
    const fs::path journal = folder.Path() / "journal";
    fs::create_directories(journal);
    WriteClassJournal(journal);
    JournalReading written;
    std::string error;
    ASSERT_TRUE(ReadJournalFolder(journal.string(), written, error)) << error;

    const fs::path saved = folder.Path() / "saved";
    const XServer::Result converted = RunCommand(
        {"soffice", "-env:UserInstallation=file://" + (folder.Path() / "profile").string(), "--headless",
         "--infilter=CSV:59,34,76,1", "--convert-to", "csv:Text - txt - csv (StarCalc):59,34,34,1,,0,false,true,true",
         "--outdir", saved.string(), (journal / "pc1.csv").string(), (journal / "pc2.csv").string()});
    ASSERT_EQ(converted.status, 0) << converted.output;
    for (const char* name : {"pc1.csv", "pc2.csv"}) {
        SCOPED_TRACE(name);
        const std::string bytes = ReadAll(saved / name);
        ASSERT_FALSE(bytes.empty()) << converted.output;
        EXPECT_FALSE(bytes.starts_with(kUtf8Mark));
        EXPECT_FALSE(IsUtf8(bytes)) << "Windows-1251";
        EXPECT_EQ(bytes.find('\r'), std::string::npos) << "Calc ends its lines with LF";
        std::string file = bytes;
        if (std::string_view(name) == "pc2.csv")
            for (std::size_t at = file.find('\n'); at != std::string::npos; at = file.find('\n', at + 2)) file.insert(at, "\r");
        std::ofstream(journal / name, std::ios::binary | std::ios::trunc) << file;
    }

    JournalReading back;
    ASSERT_TRUE(ReadJournalFolder(journal.string(), back, error)) << error;
    EXPECT_EQ(back.windows1251, (std::vector<bool>{true, true, false}));
    ASSERT_EQ(back.skipped.size(), written.skipped.size()) << back.skipped.at(0).reason;
    ASSERT_EQ(back.records.size(), written.records.size());
    for (std::size_t i = 0; i < back.records.size(); ++i) {
        SCOPED_TRACE(i);
        const JournalRecord& a = written.records[i];
        const JournalRecord& b = back.records[i];
        EXPECT_EQ(b.dateTime, a.dateTime);
        EXPECT_EQ(b.machine, a.machine);
        EXPECT_EQ(b.className, a.className);
        EXPECT_EQ(b.pupil, a.pupil);
        EXPECT_EQ(b.test, a.test);
        EXPECT_EQ(b.testTitle, a.testTitle);
        EXPECT_EQ(b.finished, a.finished);
        EXPECT_EQ(b.questions, a.questions);
        EXPECT_EQ(b.answers, a.answers);
        EXPECT_EQ(b.verdicts, a.verdicts);
        EXPECT_EQ(b.right, a.right);
        EXPECT_EQ(b.wrong, a.wrong);
        EXPECT_EQ(b.percent, a.percent);
        EXPECT_EQ(b.mark, a.mark);
        EXPECT_EQ(b.seconds, a.seconds);
        EXPECT_EQ(b.id, a.id);
        EXPECT_EQ(b.line, a.line);
    }

    const XServer::Result report = RunCommand({VELLOMIR_JOURNAL, journal.string(), "--data", VELLOMIR_DATA_DIR});
    ASSERT_EQ(report.status, 0) << report.output;
    EXPECT_TRUE(Has(report.output, "Файлов: 3, записей: " + std::to_string(written.recordCount) + ";")) << report.output;
    for (const char* name : {"pc1.csv", "pc2.csv"})
        EXPECT_TRUE(Has(report.output, "Файл сохранён в Excel (Windows-1251), прочитан в этой кодировке: " +
                                           (journal / name).string() + "\n"))
            << name << "\n" << report.output;
    EXPECT_FALSE(Has(report.output, "прочитан в этой кодировке: " + (journal / "pc3.csv").string()))
        << "the program's own file is no spreadsheet's";
}

// A sheet of more rows than a worksheet holds goes on in a second one of its name, its head on
// top again: here with room for four rows a worksheet, as Excel's bound is met by a journal of
// a million records.
TEST(JournalWorkbook, RowsPastAWorksheetsLastGoOnInAnother) {
    TempFolder folder;
    Sheet sheet;
    sheet.name = "Все записи";
    sheet.frozenRows = 1;
    sheet.rows.push_back({SheetCell{SheetCell::Text, "Ученик"}});
    sheet.moreRows = [](const std::function<void(const SheetRow&)>& each) {
        for (int i = 1; i <= 6; ++i) each({SheetCell{SheetCell::Text, "Ученик " + std::to_string(i)}});
    };
    std::string bytes, error;
    ASSERT_TRUE(WorkbookBytes({sheet}, bytes, error, 4)) << error;
    const fs::path book = folder.Path() / "book.xlsx";
    std::ofstream(book, std::ios::binary) << bytes;
    const fs::path back = folder.Path() / "back";
    const XServer::Result converted = RunCommand(
        {"soffice", "-env:UserInstallation=file://" + (folder.Path() / "profile").string(), "--headless",
         "--convert-to", "csv:Text - txt - csv (StarCalc):59,34,76,1,,0,false,true,true,false,false,-1", "--outdir",
         back.string(), book.string()});
    ASSERT_EQ(converted.status, 0) << converted.output;
    const auto first = CsvRecords(ReadAll(back / "book-Все записи.csv"));
    const auto second = CsvRecords(ReadAll(back / "book-Все записи 2.csv"));
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[3][0], "Ученик 3");
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[0][0], "Ученик");
    EXPECT_EQ(second[1][0], "Ученик 4");
    EXPECT_EQ(second[3][0], "Ученик 6");
}

}  // namespace
