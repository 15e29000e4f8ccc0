// vellomir-journal-bench: how the journal report's time grows with the journal. Writes
// journals of N/10, N/2 and N records (30 machines' files, 600 pupils, both tests, ten of a
// pool of 30 questions a run, one name in four quoted), then times each step in-process
// (reading, the report, its text, its page, its workbook; the best of three) and the tool
// itself once with --html and --xlsx, with its peak memory.
//   vellomir-journal-bench [--records N] [--tool PATH] [--data DATA_FOLDER] [--smoke]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "journal/journal_read.h"
#include "tools/journal/journal_report.h"
#include "tools/journal/report_output.h"
#include "tools/journal/report_sheets.h"
#include "tools/journal/report_xlsx.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMachines = 30;
constexpr int kPupils = 600;
constexpr int kPool = 30;    // questions a test file holds
// Ten questions make each right answer worth ten per cent; the percent computed below relies on
// it.
constexpr int kAsked = 10;   // questions a run asks

// Writes records journal lines over the machines' files; their total size in bytes.
std::uintmax_t WriteJournal(const fs::path& folder, int records) {
    fs::create_directories(folder);
    // Each file begins with the UTF-8 byte order mark and the header line, even when no record
    // falls to it.
    std::vector<std::string> files(kMachines, "\xEF\xBB\xBF");
    for (std::string& file : files) {
        for (std::size_t i = 0; i < kJournalHeader.size(); ++i) file += (i == 0 ? "" : ";") + std::string(kJournalHeader[i]);
        file += "\r\n";
    }
    // The seed is the same on every call and each record takes the same number of draws, so a
    // smaller journal holds the first records of a larger one.
    unsigned seed = 2026;
    const auto next = [&seed](unsigned range) {
        // Unsigned overflow wraps by definition; the upper bits are used because the low bits of
        // such a generator repeat after short periods.
        seed = seed * 1103515245 + 12345;
        return (seed >> 16) % range;
    };
    for (int r = 0; r < records; ++r) {
        // Records go round the machines in turn. As kMachines is even, machine and test keep step:
        // record 31 goes to pc1 with test 2.
        const int machine = r % kMachines, pupil = static_cast<int>(next(kPupils)), test = 1 + r % 2;
        std::string questions, answers, verdicts;
        int right = 0, wrong = 0;
        for (int k = 0; k < kAsked; ++k) {
            const std::string gap = k == 0 ? "" : " ";
            const int number = 1 + static_cast<int>(next(kPool));
            const int answer = 1 + static_cast<int>(next(5));
            // The right answer follows from the question's number, so it is the same in every run:
            // question 7 wants 1 + 7 % 5 = 3.
            const bool isRight = answer == 1 + number % 5;
            right += isRight;
            wrong += !isRight;
            questions += gap + std::to_string(number);
            answers += gap + std::to_string(answer);
            verdicts += gap + (isRight ? "+" : "-");
        }
        const int percent = right * 10;
        // The bounds are strict: 90 per cent gives a 4, 80 a 3 and 40 a 2.
        const char* mark = percent > 90 ? "5" : percent > 80 ? "4" : percent > 40 ? "3" : "2";
        char time[40];
        // Days stop at 28, so the date exists in each month from September to December. Record 125
        // gets 2026-10-14T14:05:02+03:00.
        std::snprintf(time, sizeof time, "2026-%02d-%02dT%02d:%02d:%02d+03:00", 9 + r % 4, 1 + r % 28, 8 + r % 7,
                      r % 60, (r / 60) % 60);
        const std::string name = "Ученик " + std::to_string(pupil);
        // Every fourth pupil's name holds the separator and doubled quotes, so that reading has to
        // undo the quoting: pupil 8 stands for Ученик 8; "староста".
        files[static_cast<std::size_t>(machine)] +=
            std::string(time) + ";pc" + std::to_string(machine) + ";" + (pupil % 2 ? "10А" : "10Б") + ";" +
            (pupil % 4 == 0 ? "\"" + name + "; \"\"староста\"\"\"" : name) + ";" + std::to_string(test) + ";" +
            (test == 1 ? "Многогранники" : "Тела вращения") + ";да;" + questions + ";" + answers + ";" + verdicts + ";" +
            std::to_string(right) + ";" + std::to_string(wrong) + ";" + std::to_string(percent) + ";" + mark + ";" +
            std::to_string(300 + r % 600) + ";1.0\r\n";
    }
    std::uintmax_t bytes = 0;
    for (int m = 0; m < kMachines; ++m) {
        const fs::path file = folder / ("pc" + std::to_string(m) + ".csv");
        // The temporary stream is closed at the end of this statement, so file_size below counts
        // all the bytes; binary mode keeps \r\n as written.
        std::ofstream(file, std::ios::binary) << files[static_cast<std::size_t>(m)];
        bytes += fs::file_size(file);
    }
    return bytes;
}

// The best of three runs of a step, in milliseconds.
double BestMs(const std::function<void()>& step, int runs) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        step();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// The tool run once on the folder with --html and --xlsx: its wall time in ms and its peak
// memory in MiB.
bool RunTool(const std::string& tool, const fs::path& folder, const std::string& data, double& ms, double& mib) {
    std::fflush(stdout);  // or the child's stdout would write the table's lines again
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (!freopen("/dev/null", "w", stdout)) _exit(126);
        // The tool's output goes beside the journal folder, not into it, so the folder keeps only
        // the journal's files.
        const std::string page = (folder.parent_path() / "report.html").string();
        const std::string book = (folder.parent_path() / "report.xlsx").string();
        execl(tool.c_str(), tool.c_str(), folder.c_str(), "--html", page.c_str(), "--xlsx", book.c_str(), "--data",
              data.c_str(), nullptr);
        // Reached only when execl fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent, and the non-zero status makes RunTool return false.
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Linux gives ru_maxrss in KiB; wait4 filled usage for this one child, so earlier runs of the
    // tool do not count.
    mib = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return true;
}

}  // namespace

// Returns 2 for a bad option or when no work folder can be made, 1 when a step or check failed, 0
// otherwise. A failed check does not stop the loop: the remaining sizes are still measured and
// printed.
int main(int argc, char** argv) {
    int records = 100000;
    std::string tool, data = ".";
    bool smoke = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--records") == 0 && i + 1 < argc) records = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--tool") == 0 && i + 1 < argc) tool = argv[++i];
        else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) data = argv[++i];
        else if (std::strcmp(argv[i], "--smoke") == 0) smoke = true;
        else {
            std::fprintf(stderr, "usage: %s [--records N] [--tool PATH] [--data DATA_FOLDER] [--smoke]\n", argv[0]);
            return 2;
        }
    }
    // Overrides --records wherever it stands on the command line: the sizes become 100, 500 and
    // 1000.
    if (smoke) records = 1000;
    const int runs = smoke ? 1 : 3;
    char pattern[] = "/tmp/vellomir-journal-bench-XXXXXX";
    // mkdtemp writes the folder's real name over the X's, so pattern must be a writable array and
    // work is built from it afterwards.
    if (mkdtemp(pattern) == nullptr) return 2;
    const fs::path work(pattern);
    std::printf("| records | journal MiB | read ms | report ms | text ms | page ms | page KiB | book ms | book KiB | tool ms "
                "| tool peak MiB |\n");
    std::printf("| ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |\n");
    bool ok = true;
    for (const int n : {records / 10, records / 2, records}) {
        const fs::path folder = work / std::to_string(n) / "journal";
        const double mib = static_cast<double>(WriteJournal(folder, n)) / (1024.0 * 1024.0);
        JournalReading reading;
        std::string error;
        const double readMs = BestMs([&] {
            reading = {};
            if (!ReadJournalFolder(folder.string(), reading, error)) ok = false;
        }, runs);
        // The times belong to n records only if each one written was read back and no line was
        // skipped.
        if (static_cast<int>(reading.records.size()) != n || !reading.skipped.empty()) {
            std::fprintf(stderr, "read %zu records of %d, %zu lines skipped\n", reading.records.size(), n,
                         reading.skipped.size());
            ok = false;
        }
        ClassReport report;
        const double reportMs = BestMs([&] { report = MakeReport(reading, {}); }, runs);
        ReportSources sources;
        sources.folder = folder.string();
        // Only a pointer is kept, so reading must outlive sources and stay as it is until the
        // workbook is done.
        sources.reading = &reading;
        // The questions are read here, outside the timed steps, so that the text, page and
        // workbook times leave out loading them.
        for (const TestReport& test : report.tests) sources.tests[test.test] = ReadTestQuestions(data, test.test);
        std::size_t textBytes = 0, pageBytes = 0;
        const double textMs = BestMs([&] { textBytes = ReportText(report, sources).size(); }, runs);
        const double pageMs = BestMs([&] { pageBytes = ReportHtml(report, sources).size(); }, runs);
        std::size_t bookBytes = 0;
        const double bookMs = BestMs([&] {
            std::string book, bookError;
            if (!WorkbookBytes(ReportSheets(report, sources), book, bookError)) ok = false;
            bookBytes = book.size();
        }, runs);
        double toolMs = 0, toolMib = 0;
        // Without --tool nothing is run and the last two columns show 0.
        if (!tool.empty() && !RunTool(tool, folder, data, toolMs, toolMib)) {
            std::fprintf(stderr, "%s failed on %d records\n", tool.c_str(), n);
            ok = false;
        }
        std::printf("| %d | %.1f | %.0f | %.0f | %.1f | %.1f | %zu | %.0f | %zu | %.0f | %.1f |\n", n, mib, readMs,
                    reportMs, textMs, pageMs, pageBytes / 1024, bookMs, bookBytes / 1024, toolMs, toolMib);
        if (textBytes == 0 || bookBytes == 0) ok = false;
    }
    fs::remove_all(work);
    return ok ? 0 : 1;
}
