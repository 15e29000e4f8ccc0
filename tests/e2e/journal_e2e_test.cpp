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

#include "common/cp1251_bytes.h"
#include "common/journal_lines.h"
#include "common/temp_folder.h"
#include "e2e/harness.h"
#include "journal/journal_record.h"
#include "platform/journal_file.h"
#include "quiz/question_file.h"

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
            bool finished = true) {
    Attempt a;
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
        folder_.Write("journal/pc1.csv", JournalStart() + PupilRun("pc1", "Аня", "10:00:00", "3 2 5", "+ + +").Line() +
                                             PupilRun("pc1", "Борис", "10:01:00", "4 1 5", "- - +").Line());
        folder_.Write("journal/pc2.csv", JournalStart() + PupilRun("pc2", "Борис", "10:20:00", "3 4 5", "+ - +").Line() +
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
             "  Аня (10А): попыток 2; последняя оценка 5 (2026-12-21 10:00); лучшая 5\n",
             "  Борис (10А): попыток 2; последняя оценка 3 (2026-12-21 10:20); лучшая 3\n",
             "  Вера (10А): попыток 1 (не завершено 1); последняя оценка нет; лучшая нет\n",
             "Оценки класса (последняя оценка каждого ученика): «5» — 1, «4» — 0, «3» — 1, «2» — 0; "
             "ни одной попытки не завершили: 1\n",
             "  Вопрос 1: неверно 60 % (3 из 5 ответов); чаще всего выбирали вариант 4 (3 раза): «8»\n"
             "      «Сколько граней у куба:»\n"
             "  Вопрос 2: неверно 50 % (2 из 4 ответов); чаще всего выбирали вариант 1 (1 раз): «a^2»\n"
             "      «Объём куба с ребром a равен:»\n"
             "  Вопрос 3: неверно 0 % (0 из 4 ответов)\n"
             "      «Сечением куба не может быть:»\n",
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

    const XServer::Result noData = Tool({Journal().string(), "--data", (data_.Path() / "none").string()});
    EXPECT_EQ(noData.status, 0);
    EXPECT_TRUE(Has(noData.output, "Тексты вопросов теста 1 не прочитаны: ")) << noData.output;
    EXPECT_TRUE(Has(noData.output, "файл не найден")) << noData.output;
    EXPECT_TRUE(Has(noData.output, "  Вопрос 1: неверно 60 % (3 из 5 ответов); чаще всего выбирали вариант 4 (3 раза)\n"))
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
        record.className = "10А";
        record.pupil = pupils[run % 8];
        record.test = test;
        record.testTitle = test == 1 ? "Многогранники" : "Тела вращения";
        record.finished = run != 7;
        record.seconds = 300 + run;
        record.version = "1.0";
        record.id = RecordId("0000000" + std::to_string(run % 3 + 1), static_cast<unsigned long long>(run));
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
            record.asked.push_back(asked);
        }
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
        {"mark 2", {0xd3, 0x2f, 0x2f}}};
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

}  // namespace
