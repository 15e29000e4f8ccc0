// The teacher's tools of the Windows build, vellomir-check.exe and vellomir-journal.exe, under
// Wine as a teacher runs them from a console: on a data folder and a journal folder whose
// names are Cyrillic, the journal's files named after Cyrillic machine names, the pupils'
// names Cyrillic; the page and the workbook written there and read back, what the tool refuses
// and what it never touches. The tests share one Wine prefix, made in a temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "base/utf8.h"
#include "common/csv_fields.h"
#include "common/temp_folder.h"
#include "e2e/harness.h"
#include "journal/journal_record.h"
#include "quiz/quiz_score.h"

namespace {

namespace fs = std::filesystem;

const fs::path kWindowsBuild = VELLOMIR_WINDOWS_BUILD_DIR;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A path of this machine as a Windows program under Wine names it: on drive Z:.
std::string WindowsPath(const fs::path& path) {
    std::string name = "Z:" + path.string();
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
}

class ToolPrefix : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<TempFolder>();
        prefix_ = (folder_->Path() / "prefix").string();
        // The prefix is made once, before the first test (it takes half a minute).
        Wine({"wineboot", "--init"});
        Wine({"wineserver", "-w"});
    }
    void TearDown() override {
        Wine({"wineserver", "-k"});
        Wine({"wineserver", "-w"});
        folder_.reset();
    }

    // A command run with the prefix, without a display: the tools are console programs.
    static XServer::Result Wine(std::vector<std::string> command) {
        std::vector<std::string> argv = {"/usr/bin/env", "-u", "DISPLAY", "WINEPREFIX=" + prefix_, "WINEDEBUG=-all",
                                         "WINEDLLOVERRIDES=mscoree,mshtml=;winemenubuilder.exe=d"};
        argv.insert(argv.end(), command.begin(), command.end());
        return RunCommand(argv);
    }

private:
    std::unique_ptr<TempFolder> folder_;
    static inline std::string prefix_;
};

const auto* const kPrefix = ::testing::AddGlobalTestEnvironment(new ToolPrefix);

// A tool's run; its output with CR LF line ends (a Windows program's text mode) as LF.
XServer::Result Tool(const std::string& exe, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {VELLOMIR_WINE, (kWindowsBuild / exe).string()});
    XServer::Result result = ToolPrefix::Wine(arguments);
    std::string lines;
    for (std::size_t i = 0; i < result.output.size(); ++i)
        if (!(result.output[i] == '\r' && i + 1 < result.output.size() && result.output[i + 1] == '\n'))
            lines += result.output[i];
    result.output = std::move(lines);
    return result;
}

RunRecord Record(const std::string& machine, const std::string& pupil, int minute, int right) {
    RunRecord r;
    r.time = {2026, 12, 21, 10, minute, 0, 180};
    r.machine = machine;
    r.className = "10А";
    r.pupil = pupil;
    r.test = 1;
    r.testTitle = "Многогранники";
    r.finished = true;
    std::vector<AskedQuestion> questions;
    for (std::uint32_t q = 1; q <= 10; ++q) {
        AskedQuestion asked;
        asked.fileNumber = q;
        asked.right = 2;
        asked.chosen = static_cast<std::uint8_t>(static_cast<int>(q) <= right ? 2 : 3);
        asked.correct = asked.chosen == asked.right;
        questions.push_back(asked);
    }
    ScoreIntoRecord(r, questions, MarkBounds{});
    r.seconds = 300 + minute;
    r.version = "1.0";
    return r;
}

// The Windows build's data folder copied under a Cyrillic name, and a journal of two machines
// with Cyrillic names in a Cyrillic folder.
class WindowsTools : public ::testing::Test {
protected:
    void SetUp() override {
        data_ = folder_.Path() / "данные учителя";
        fs::copy(kWindowsBuild / "data", data_, fs::copy_options::recursive);
        journal_ = folder_.Path() / "журнал 10А";
        fs::create_directories(journal_);
        RunRecord records[] = {Record("ПК-1", "Иванова Мария", 5, 10), Record("ПК-2", "Пётр Ёлкин", 6, 7),
                               Record("ПК-1", "Пётр Ёлкин", 30, 9)};
        unsigned long long random = 1;
        for (RunRecord& r : records) {
            const std::string installation = r.machine == "ПК-1" ? kFirstInstallation : "0000bbbb";
            r.id = RecordId(installation, random++);
            std::ofstream out(journal_ / JournalFileName(r.machine, installation), std::ios::binary | std::ios::app);
            if (out.tellp() == 0) out << kUtf8Mark << JournalHeader();
            out << JournalLine(r);
        }
        journalFile_ = ReadAll(FirstFile());
        ASSERT_FALSE(journalFile_.empty());
    }

    // The journal file of the first machine's installation.
    fs::path FirstFile() const { return journal_ / JournalFileName("ПК-1", kFirstInstallation); }

    static constexpr const char* kFirstInstallation = "0000aaaa";
    TempFolder folder_;
    fs::path data_, journal_;
    std::string journalFile_;
};

TEST_F(WindowsTools, TheCheckReadsADataFolderOfACyrillicName) {
    const XServer::Result result = Tool("vellomir-check.exe", {WindowsPath(data_)});
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_TRUE(Has(result.output, "Ошибок нет.")) << result.output;
    const XServer::Result missing = Tool("vellomir-check.exe", {WindowsPath(folder_.Path() / "нет такой")});
    EXPECT_EQ(missing.status, 2) << missing.output;
    EXPECT_TRUE(Has(missing.output, WindowsPath(folder_.Path() / "нет такой") + ": папки данных нет")) << missing.output;
}

TEST_F(WindowsTools, TheReportInTheConsoleThePageAndTheWorkbook) {
    const fs::path page = folder_.Path() / "отчёты" / "10А.html";
    const fs::path workbook = folder_.Path() / "отчёты" / "10А.xlsx";
    fs::create_directories(page.parent_path());
    // Written twice: the second time over the first, as a teacher makes it again next week.
    for (int time = 1; time <= 2; ++time) {
        const XServer::Result result =
            Tool("vellomir-journal.exe", {WindowsPath(journal_), "--class", "10а", "--data", WindowsPath(data_),
                                          "--html", WindowsPath(page), "--xlsx", WindowsPath(workbook)});
        ASSERT_EQ(result.status, 0) << result.output;
        for (const std::string& line : {
                 "Журнал класса: " + WindowsPath(journal_) + "\n",
                 std::string("Файлов: 2, записей: 3; отобрано 3: класс «10а»"),
                 std::string("\nТест 1. Многогранники\n"),
                 std::string("      верный ответ: "),  // the test file read from the Cyrillic data folder
                 std::string("  Пётр Ёлкин (10А): попыток 2; последняя оценка 4 (2026-12-21 10:30, 90 %, 5:30); лучшая 4\n"),
                 std::string("  Иванова Мария (10А): попыток 1; последняя оценка 5"),
                 "Страница отчёта: " + WindowsPath(page) + "\n",
                 "Книга отчёта: " + WindowsPath(workbook) + "\n",
             })
            EXPECT_TRUE(Has(result.output, line)) << line << "\n---\n" << result.output;
    }
    const std::string html = ReadAll(page);
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>")) << page;
    EXPECT_TRUE(Has(html, "<td class=\"name\">Пётр Ёлкин</td>"));
    EXPECT_TRUE(Has(html, "<td>ПК-2</td>"));  // the machine of an attempt
    EXPECT_EQ(ReadAll(FirstFile()), journalFile_) << "the journal is read, never written";
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(page.parent_path())) ++files;
    EXPECT_EQ(files, 2u) << "no file of the writing left beside the reports";

    // The workbook made under Wine, read by Calc: the test's sheet names the class's pupils.
    const fs::path back = folder_.Path() / "back";
    const XServer::Result converted = RunCommand(
        {"soffice", "-env:UserInstallation=file://" + (folder_.Path() / "profile").string(), "--headless",
         "--convert-to", "csv:Text - txt - csv (StarCalc):59,34,76,1,,0,false,true,true", "--outdir", back.string(),
         workbook.string()});
    ASSERT_EQ(converted.status, 0) << converted.output;
    const auto rows = CsvRecords(ReadAll(back / "10А.csv"));
    ASSERT_GT(rows.size(), 6u);
    EXPECT_EQ(rows[0][0], "Тест 1. Многогранники");
    EXPECT_EQ(rows[3][0], "Ученик");
    EXPECT_EQ(rows[5][0], "Иванова Мария");
    EXPECT_EQ(rows[6][0], "Пётр Ёлкин");
    EXPECT_EQ(rows[6][7], "5:30");
}

TEST_F(WindowsTools, WhatTheReportRefusesOnWindows) {
    const fs::path notes = folder_.Write("заметки.xlsx", "заметки учителя");
    const struct {
        std::vector<std::string> arguments;
        std::string says;
    } cases[] = {
        {{WindowsPath(journal_), "--html", WindowsPath(FirstFile())}, "файл, из которого составляется отчёт"},
        {{WindowsPath(journal_), "--xlsx", WindowsPath(journal_ / "ПК-3.csv")}, "в папке журнала файлы .csv"},
        {{WindowsPath(journal_), "--xlsx", WindowsPath(notes)}, "это не книга Excel"},
        {{WindowsPath(journal_), "--html", WindowsPath(folder_.Path() / "нет" / "r.html")}, "отчёт не записан"},
        {{WindowsPath(folder_.Path() / "нет")}, "папки нет"},
    };
    for (const auto& c : cases) {
        const XServer::Result result = Tool("vellomir-journal.exe", c.arguments);
        EXPECT_EQ(result.status, 2) << c.says << "\n" << result.output;
        EXPECT_TRUE(Has(result.output, c.says)) << c.says << "\n" << result.output;
    }
    EXPECT_EQ(ReadAll(FirstFile()), journalFile_);
    EXPECT_EQ(ReadAll(notes), "заметки учителя");
    EXPECT_FALSE(fs::exists(journal_ / "ПК-3.csv"));
}

}  // namespace
