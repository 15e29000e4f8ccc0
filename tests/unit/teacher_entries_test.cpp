// The teacher's Start-menu entries' decisions: the journal the settings name and what the
// teacher is told without one, a folder that cannot be read, the check's file as Notepad reads
// it, and the command line that hands a folder to a tool whole.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/utf8_path.h"
#include "common/temp_folder.h"
#include "platform/command_line.h"
#include "platform/journal_file.h"
#include "tools/teacher/teacher_entries.h"

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// What the report's entry says from the settings of a data folder: the journal off, named
// where the teacher sets it, or the folder it reads.
TEST(TeacherEntries, TheJournalTheSettingsNameOrWhereToNameIt) {
#ifdef _WIN32
    GTEST_SKIP() << "on Windows the settings file is the one beside the program (the installer's test reads it)";
#endif
    const struct {
        const char* what;
        const char* settings;  // nullptr: no settings file
        const char* folder;    // relative to the data folder; nullptr: off
        const char* told;      // a part of the message when off
    } cases[] = {
        {"no settings file", nullptr, nullptr, "Файла настроек нет; программа ищет его здесь:"},
        {"the folder left empty, as shipped", "[journal]\nfolder =\n", nullptr, "Файл настроек:"},
        {"the key misspelt", "[journal]\nfoldr = журнал\n", nullptr, ":2: "},
        {"a folder of its own name", "[journal]\nfolder = \"журнал 10А\"\n", "журнал 10А", nullptr},
    };
    for (const auto& c : cases) {
        TempFolder data;
        if (c.settings) data.Write("settings.ini", c.settings);
        const WorkingDirectory inside(data.Path());
        const ConfiguredJournal journal = ReadConfiguredJournal();
        // The file read, or else the first the program looks for.
        const std::string settings = c.settings ? (data.Path() / "settings.ini").string() : SettingsFilePaths().front();
        if (c.folder) {
            EXPECT_EQ(journal.folder, Utf8OfPath(data.Path() / PathOfUtf8(c.folder))) << c.what;
            continue;
        }
        EXPECT_EQ(journal.folder, "") << c.what;
        const std::string told = JournalOffText(journal);
        EXPECT_TRUE(Has(told, c.told)) << c.what << ":\n" << told;
        EXPECT_TRUE(Has(told, settings)) << c.what << ": the file to set the folder in is named:\n" << told;
    }
}

TEST(TeacherEntries, AJournalFolderThatCannotBeReadIsSaidSo) {
    TempFolder root;
    // Named in UTF-8: on Windows a plain string would be taken in the ANSI code page.
    std::filesystem::create_directories(root.Path() / PathOfUtf8("журнал 10А"));
    std::ofstream(root.Path() / PathOfUtf8("журнал 10А/ПК-1.csv")) << "";
    std::ofstream(root.Path() / PathOfUtf8("файл")) << "";
    const struct {
        const char* name;
        const char* problem;  // a part of what is said; "" when the folder is read
    } cases[] = {
        {"журнал 10А", ""},
        {"нет такой", "её нет"},
        {"файл", "не папка"},
    };
    for (const auto& c : cases) {
        const std::string folder = Utf8OfPath(root.Path() / PathOfUtf8(c.name));
        const std::string problem = JournalFolderProblem(folder);
        if (*c.problem == '\0') {
            EXPECT_EQ(problem, "") << c.name;
            continue;
        }
        EXPECT_TRUE(Has(problem, c.problem)) << c.name << ": " << problem;
        ConfiguredJournal journal;
        journal.folder = folder;
        EXPECT_TRUE(Has(JournalAwayText(journal, problem), folder)) << c.name << ": the folder is named";
    }
}

// Notepad on Windows 7 reads UTF-8 only with its mark and breaks lines only at CR LF; the
// check's own last line says 0 and 1, a status it never gives is said.
TEST(TeacherEntries, TheChecksFileAsNotepadReadsIt) {
    const LocalTime now{2027, 1, 5, 9, 7, 0, 180};
    const struct {
        const char* output;
        int status;
        const char* ends;  // the file's last bytes
    } cases[] = {
        {"Папка данных: C:\\Vellomir\nОшибок нет.\n", 0, "Ошибок нет.\r\n"},
        {"a\r\nb\r\nНайдено ошибок: 1\r\n", 1, "Найдено ошибок: 1\r\n"},
        {"C:\\Vellomir: папки данных нет", 2, "(код 2).\r\n"},
        {"", 3, "с кодом 3.\r\n"},
    };
    for (const auto& c : cases) {
        const std::string text = CheckFileText(c.output, c.status, now);
        EXPECT_TRUE(text.starts_with("\xEF\xBB\xBFПроверка уроков и настроек Vellomir, 05.01.2027 09:07\r\n")) << text;
        EXPECT_TRUE(text.ends_with(c.ends)) << text;
        for (std::size_t i = 0; i < text.size(); ++i) {
            ASSERT_FALSE(text[i] == '\n' && text[i - 1] != '\r') << "a bare LF at " << i << " of\n" << text;
            ASSERT_FALSE(text[i] == '\r' && text[i + 1] != '\n') << "a bare CR at " << i << " of\n" << text;
        }
    }
    EXPECT_EQ(ReportFileName(now), "Отчёт по журналу класса 2027-01-05.html");
}

TEST(TeacherEntries, AFailedReportShowsTheToolsFirstLines) {
    std::string many;
    for (int i = 1; i <= 30; ++i) many += "vellomir-journal: строка " + std::to_string(i) + "\r\n";
    const std::string shown = ReportFailedText(many);
    EXPECT_TRUE(Has(shown, "строка 12\n")) << shown;
    EXPECT_FALSE(Has(shown, "строка 13")) << shown;
    EXPECT_FALSE(Has(shown, "\r")) << shown;
    EXPECT_TRUE(Has(ReportFailedText(""), "не сказала почему"));
}

// Each argument comes back whole from the command line: CommandLineToArgvW reads it back on
// Windows; here its rules' answers stand for it.
TEST(CommandLine, EveryArgumentComesBackWhole) {
    const struct {
        std::string argument;
        std::string quoted;
    } cases[] = {
        {"report", "report"},
        {"", "\"\""},
        {"C:\\Журнал 10А", "\"C:\\Журнал 10А\""},
        {"\\\\server\\журнал\\", "\\\\server\\журнал\\"},
        {"\\\\server\\журнал 10А\\", "\"\\\\server\\журнал 10А\\\\\""},
        {"a\"b", "\"a\\\"b\""},
        {"a\\\"b c", "\"a\\\\\\\"b c\""},
        {"tab\there", "\"tab\there\""},
    };
    std::vector<std::string> arguments = {"C:\\Program Files\\Vellomir\\vellomir-journal.exe"};
    for (const auto& c : cases) {
        EXPECT_EQ(QuotedArgument(c.argument), c.quoted) << c.argument;
        arguments.push_back(c.argument);
    }
#ifdef _WIN32
    const std::wstring line = [&] {
        const std::string utf8 = CommandLine(arguments);
        std::wstring wide(utf8.size(), L'\0');
        wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                                                 wide.data(), static_cast<int>(wide.size()))));
        return wide;
    }();
    int count = 0;
    wchar_t** parsed = CommandLineToArgvW(line.c_str(), &count);
    ASSERT_NE(parsed, nullptr);
    ASSERT_EQ(static_cast<std::size_t>(count), arguments.size());
    for (int i = 0; i < count; ++i) {
        const std::wstring back(parsed[i]);
        std::string utf8(back.size() * 4, '\0');
        utf8.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, back.data(), static_cast<int>(back.size()),
                                                                 utf8.data(), static_cast<int>(utf8.size()), nullptr,
                                                                 nullptr)));
        EXPECT_EQ(utf8, arguments[static_cast<std::size_t>(i)]) << "argument " << i;
    }
    LocalFree(parsed);
#else
    EXPECT_EQ(CommandLine({"C:\\Program Files\\a.exe", "x y"}), "\"C:\\Program Files\\a.exe\" \"x y\"");
#endif
}

}  // namespace
