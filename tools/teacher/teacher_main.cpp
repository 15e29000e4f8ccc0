// vellomir-teacher.exe, the teacher's Start-menu entries on Windows (a window program: no
// console comes up):
//   vellomir-teacher.exe [report]   «Отчёт по журналу класса»: vellomir-journal's page of the
//                                   journal the settings name, written into the user's Documents
//                                   and opened in the browser
//   vellomir-teacher.exe check      «Проверить уроки и настройки»: vellomir-check's output on the
//                                   installed data, kept in a text file and opened in the editor
// Both tools are run from the launcher's own folder, as they are installed beside it. What
// cannot be done (the journal off or away, a tool that fails, a file nothing opens) the teacher
// is told in a message box. Status 0 when the file was opened, 1 when the teacher was told why
// not, 2 for a wrong call.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "base/utf8_path.h"
#include "platform/journal_file.h"
#include "platform/report_write.h"
#include "platform/teacher_shell.h"
#include "platform/tool_process.h"
#include "tools/journal/report_file.h"
#include "tools/teacher/teacher_entries.h"

namespace {

constexpr int kOpened = 0, kTold = 1, kWrongCall = 2;  // exit statuses
constexpr const char* kReportTitle = "Vellomir — отчёт по журналу класса";
constexpr const char* kCheckTitle = "Vellomir — проверка уроков и настроек";

std::string ReadAll(const std::string& file) {
    std::ifstream in(PathOfUtf8(file), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file of the temporary folder for one run's output: another launcher running at the same
// time gets another.
std::string ScratchFile(const std::string& temporary, const std::string& tool) {
    std::random_device random;
    return temporary + "\\" + tool + "-" + std::to_string(random()) + ".txt";
}

// Runs a tool of the launcher's folder; its status, and what it wrote in said.
int RunTool(const std::vector<std::string>& arguments, bool keepOutput, const std::string& temporary,
            std::string& said, std::string& error) {
    const std::string scratch = ScratchFile(temporary, "vellomir-teacher");
    const int status = RunHidden(arguments, LauncherFolder(), scratch, keepOutput, error);
    said = ReadAll(scratch);
    std::error_code ignored;
    std::filesystem::remove(PathOfUtf8(scratch), ignored);
    return status;
}

int Told(const char* title, const std::string& text) {
    ShowMessage(title, text);
    return kTold;
}

int Opened(const char* title, const std::string& file) {
    std::string error;
    return OpenFile(file, error) ? kOpened : Told(title, NotOpenedText(file, error));
}

int Report() {
    const ConfiguredJournal journal = ReadConfiguredJournal();
    if (journal.folder.empty()) return Told(kReportTitle, JournalOffText(journal));
    const std::string problem = JournalFolderProblem(journal.folder);
    if (!problem.empty()) return Told(kReportTitle, JournalAwayText(journal, problem));
    const std::string documents = DocumentsFolder(), temporary = TemporaryFolder();
    if (documents.empty() || temporary.empty())
        return Told(kReportTitle, "Windows не называет папку «Документы» или временную папку: отчёт записать некуда.");
    const std::string page = documents + "\\" + ReportFileName(LocalTimeNow());
    std::string said, error;
    const int status =
        RunTool({LauncherFolder() + "\\vellomir-journal.exe", journal.folder, "--html", page}, false, temporary, said, error);
    if (status < 0) return Told(kReportTitle, "Не удалось запустить " + error);
    if (status != 0) return Told(kReportTitle, ReportFailedText(said));
    return Opened(kReportTitle, page);
}

int Check() {
    const std::string temporary = TemporaryFolder();
    if (temporary.empty()) return Told(kCheckTitle, "Windows не называет временную папку: проверку записать некуда.");
    std::string said, error;
    const int status = RunTool({LauncherFolder() + "\\vellomir-check.exe"}, true, temporary, said, error);
    if (status < 0) return Told(kCheckTitle, "Не удалось запустить " + error);
    const std::string file = temporary + "\\" + std::string(kCheckFileName);
    ReportWriteFault fault;
    if (!WriteReportFile(file, CheckFileText(said, status, LocalTimeNow()), fault))
        return Told(kCheckTitle, "Проверка не записана в файл " + file + ": " + ReportWriteText(fault));
    return Opened(kCheckTitle, file);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = ToolArguments(argc, argv);
    if (arguments.size() <= 1 || (arguments.size() == 2 && arguments[1] == "report")) return Report();
    if (arguments.size() == 2 && arguments[1] == "check") return Check();
    ShowMessage("Vellomir", "vellomir-teacher.exe без параметра или с параметром report — отчёт по журналу класса, "
                            "с параметром check — проверка уроков и настроек.");
    return kWrongCall;
}
