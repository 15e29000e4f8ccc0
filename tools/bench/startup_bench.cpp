// Whole programs spawned with the first-frame shim, and the catalogue decode on its own.
#include "tools/bench/startup_bench.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/data_path.h"
#include "platform/picture.h"
#include "render/textures.h"
#include "tools/bench/bench_table.h"

// Takes single samples of start-up cost, which the caller repeats and reduces to medians. A
// program is spawned with the write end of a pipe, and the preloaded glutSwapBuffers sends back
// one line: the time of the first swap, VmRSS and VmHWM. The elapsed time is the child's stamp
// minus the parent's, so both sides must read CLOCK_MONOTONIC. A failure ends the bench with
// status 2 instead of yielding a sample.
extern char** environ;

namespace {

// Limits each wait for data, not the whole run.
constexpr int kReportTimeoutMs = 30000;

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

[[noreturn]] void Fail(const std::string& program, const char* what) {
    std::fprintf(stderr, "bench: %s: %s\n", program.c_str(), what);
    std::exit(2);
}

}  // namespace

FirstFrame TimeFirstFrame(const std::string& program, const std::string& shim) {
    int report[2];
    if (pipe(report) != 0) Fail(program, "no pipe");

    // The environment of the bench, with the shim preloaded and the report's descriptor named.
    std::vector<std::string> variables;
    // Inherited values are dropped, or getenv in the child could find the old one first.
    for (char** v = environ; *v; ++v)
        if (std::strncmp(*v, "LD_PRELOAD=", 11) != 0 && std::strncmp(*v, "VELLOMIR_BENCH_FD=", 18) != 0)
            variables.emplace_back(*v);
    variables.push_back("LD_PRELOAD=" + shim);
    variables.push_back("VELLOMIR_BENCH_FD=" + std::to_string(report[1]));
    std::vector<char*> envp;
    // Pointers are taken only once the vector is complete, since growth could move the strings.
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string argv0 = program;
    char* argv[] = {argv0.data(), nullptr};

    const long long start = MonotonicNanoseconds();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        Fail(program, "cannot be started");
    // With the parent's write end still open, read would never see the end of the pipe after the
    // child exits.
    close(report[1]);

    std::string text;
    pollfd wait{report[0], POLLIN, 0};
    char buffer[256];
    while (poll(&wait, 1, kReportTimeoutMs) > 0) {
        const ssize_t n = read(report[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(report[0]);
    int status = 0;
    // Without a report the child may still be running, and waitpid would block on it.
    if (text.empty()) kill(child, SIGKILL);
    waitpid(child, &status, 0);

    long long swapped = 0;
    FirstFrame frame;
    if (std::sscanf(text.c_str(), "%lld %ld %ld", &swapped, &frame.rssKib, &frame.hwmKib) != 3)
        Fail(program, "never swapped a frame");
    // Nanoseconds to milliseconds: a difference of 250000000 gives 250.0.
    frame.milliseconds = static_cast<double>(swapped - start) / 1e6;
    return frame;
}

double TimeCatalogueDecode() {
    const auto start = BenchClock::now();
    for (std::string_view name : CatalogueFileNames())
        if (!ReadPicture(DataFilePath(name))) Fail(std::string(name), "does not decode");
    return MillisecondsSince(start);
}
