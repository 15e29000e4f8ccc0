/*
 * Starts processes with fork and exec and follows them by polling: an Xvfb server, the program
 * under test, and short-lived helper commands whose output comes back through a pipe. The screen
 * is read and the input sent by running such helpers on the server's display, so a Program needs
 * its XServer to outlive it. The waits are built on one another: each tries its condition, sleeps
 * briefly and looks at a steady clock. Running reaps the program and records its exit status,
 * which the waits, WaitForExit and the destructor then rely on.
 */
#include "e2e/harness.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The pointers lead into the strings of argv, so argv must outlive the result. The closing null is
// how exec finds the end of the list.
std::vector<char*> ArgvOf(const std::vector<std::string>& argv) {
    std::vector<char*> out;
    for (const std::string& a : argv) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

// In a child: die with the test process, so that nothing outlives a crashed test.
void TieToParent() {
    // The setting survives exec, so it holds for the program that replaces this child as well.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

void RedirectTo(int fd, const char* path, int flags) {
    const int target = open(path, flags, 0600);
    // If fd was closed, open may return that very number; the file is then already in place, and
    // closing it would undo the redirection. When open fails, fd stays as it was.
    if (target >= 0 && target != fd) {
        dup2(target, fd);
        close(target);
    }
}

void SleepMs(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// Signals a child and reaps it, so that no zombie is left. A child still there after 5 seconds
// gets SIGKILL, which it cannot ignore, and only then is the wait a blocking one. Without the
// check of pid, kill would take 0 as the whole process group and -1 as every process it may
// signal.
void EndProcess(pid_t pid, int signal) {
    if (pid <= 0) return;
    kill(pid, signal);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return;
        }
        SleepMs(10);
    }
}

// Keeps a screenshot as a PPM file for whoever reads a failed test's log; its path, or "" when
// it could not be written.
std::string KeepShot(const Screenshot& shot) {
    char path[] = "/tmp/vellomir-e2e-shot-XXXXXX.ppm";
    // The 4 is the length of ".ppm", which mkstemps leaves alone while it fills in the six X
    // before it.
    const int fd = mkstemps(path, 4);
    if (fd < 0) return "";
    close(fd);
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << shot.width << " " << shot.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(shot.rgb.data()), static_cast<std::streamsize>(shot.rgb.size()));
    return out ? std::string(path) : "";
}

}  // namespace

// Xvfb picks a free display itself and writes its number and a newline to the pipe once it is
// ready for clients. Reading that line therefore both waits for the server and names it: "99"
// becomes ":99".
XServer::XServer(int width, int height) : width_(width), height_(height) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(fds[1]);
    const std::vector<std::string> argv = {"Xvfb", "-displayfd", fd, "-screen", "0", screen,
                                           "-nolisten", "tcp", "-noreset"};
    pid_ = fork();
    if (pid_ == 0) {
        TieToParent();
        close(fds[0]);
        RedirectTo(STDOUT_FILENO, "/dev/null", O_WRONLY);
        RedirectTo(STDERR_FILENO, "/dev/null", O_WRONLY);
        execvp("Xvfb", ArgvOf(argv).data());
        // _exit, not exit: the child must not run the test process's exit handlers or flush its
        // copied output buffers.
        _exit(127);
    }
    // With the parent's copy of the write end open, the read below would never see the end of the
    // pipe if Xvfb ended without writing a number.
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    display_ = ":" + number;
}

XServer::~XServer() {
    EndProcess(pid_, SIGTERM);
}

void XServer::Stop() {
    EndProcess(pid_, SIGTERM);
    // Makes the destructor's EndProcess return at once; the old number, already reaped, may by
    // then belong to another process.
    pid_ = -1;
}

namespace {

// Runs a command and collects its standard output, and its standard error when asked; with a
// display, as an X client of it.
XServer::Result RunCollecting(const std::vector<std::string>& argv, const std::string& display,
                              bool withStandardError) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        TieToParent();
        if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
        // Both streams go to the same pipe when standard error is wanted, which keeps their order.
        // The pipe's own descriptors are closed afterwards, since the copies are enough.
        dup2(fds[1], STDOUT_FILENO);
        if (withStandardError) dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        if (!withStandardError) RedirectTo(STDERR_FILENO, "/dev/null", O_WRONLY);
        execvp(argv[0].c_str(), ArgvOf(argv).data());
        _exit(127);
    }
    // Only when no write end is left open does read return 0 and the loop below end.
    close(fds[1]);
    XServer::Result result;
    char buffer[65536];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, n);
    close(fds[0]);
    int status = 0;
    // Waited for only after the output is drained: a screenshot of 1024 x 768 is over 2 MB, far
    // more than a pipe holds, and a child blocked on writing would never exit.
    waitpid(pid, &status, 0);
    // A command ended by a signal gives -1, one that could not be started 127.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace

XServer::Result XServer::Run(const std::vector<std::string>& argv) const {
    return RunCollecting(argv, display_, false);
}

XServer::Result RunCommand(const std::vector<std::string>& argv) {
    return RunCollecting(argv, "", true);
}

Program::Program(const XServer& server, std::string workingDirectory,
                 std::vector<std::string> arguments, Environment environment, std::string executable)
    : server_(server) {
    char path[] = "/tmp/vellomir-stderr-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) throw std::runtime_error("mkstemp");
    // Only the name is needed: the child opens the file again, and StandardError reads it by its
    // path.
    close(fd);
    stderrPath_ = path;
    char state[] = "/tmp/vellomir-state-XXXXXX";
    if (mkdtemp(state) == nullptr) throw std::runtime_error("mkdtemp");
    stateHome_ = state;
    std::vector<std::string> argv = {std::move(executable)};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    pid_ = fork();
    if (pid_ == 0) {
        TieToParent();
        setenv("DISPLAY", server.Display().c_str(), 1);
        setenv("XDG_STATE_HOME", stateHome_.c_str(), 1);
        // Set last, so that a test's own value replaces the DISPLAY or XDG_STATE_HOME given just
        // above.
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        // From here a relative executable path is taken from the working directory, as execv does
        // not search PATH. Status 126 tells a failed chdir from a failed start, 127.
        if (chdir(workingDirectory.c_str()) != 0) _exit(126);
        RedirectTo(STDIN_FILENO, "/dev/null", O_RDONLY);
        RedirectTo(STDOUT_FILENO, "/dev/null", O_WRONLY);
        RedirectTo(STDERR_FILENO, stderrPath_.c_str(), O_WRONLY | O_TRUNC);
        execv(argv[0].c_str(), ArgvOf(argv).data());
        _exit(127);
    }
}

Program::~Program() {
    // A recorded status means the process has been reaped, and its number must not be signalled
    // any more.
    if (!status_) EndProcess(pid_, SIGKILL);
    unlink(stderrPath_.c_str());
    std::error_code error;
    // The overload with an error code reports a failure there instead of throwing out of the
    // destructor.
    std::filesystem::remove_all(stateHome_, error);
}

bool Program::WaitForFirstFrame(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < deadline && Running()) {
        // The window is full screen once it has the size of the root window, and it has been
        // drawn at that size once the top edge shows the clear colour (the intro draws nothing
        // there).
        // Every window of the title (%@): another program's may be among them.
        const XServer::Result window = server_.Run({"xdotool", "search", "--name", "^Vellomir$",
                                                    "getwindowgeometry", "--shell", "%@"});
        const Screenshot shot = Shot();
        // The lines xdotool prints for a window of the root's size, for example WIDTH=1024 and
        // HEIGHT=768.
        const std::string size = "WIDTH=" + std::to_string(shot.width) + "\nHEIGHT=" +
                                 std::to_string(shot.height) + "\n";
        if (window.status == 0 && window.output.find(size) != std::string::npos &&
            shot.Pixel(shot.width / 2, 2) == kClearColour) {
            server_.Run({"xdotool", "mousemove", std::to_string(shot.width / 2),
                         std::to_string(shot.height / 2)});
            return true;
        }
        SleepMs(50);
    }
    return false;
}

void Program::Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> argv = {"xdotool", "key", "--delay", "60"};
    argv.insert(argv.end(), keys.begin(), keys.end());
    server_.Run(argv);
}

Screenshot Program::Shot() const {
    const XServer::Result result = server_.Run({"import", "-window", "root", "-depth", "8", "ppm:-"});
    Screenshot shot;
    std::istringstream in(result.output);
    std::string magic;
    int maxValue = 0;
    in >> magic >> shot.width >> shot.height >> maxValue;
    // Exactly one whitespace character parts the header from the pixels. Skipping more could
    // swallow pixel bytes that look like whitespace, and skipping none would shift every colour by
    // a byte.
    in.get();
    if (magic != "P6" || maxValue != 255) return {};
    shot.rgb.resize(static_cast<std::size_t>(shot.width) * shot.height * 3);
    in.read(reinterpret_cast<char*>(shot.rgb.data()), static_cast<std::streamsize>(shot.rgb.size()));
    return shot;
}

// The condition is tried before the program's state and the clock, so it is tested at least once,
// and it may still hold after the program has ended. Running returns false only with status_ set,
// which is why the message can read it.
void Program::WaitFor(const std::string& what, const std::function<bool()>& holds, int timeoutMs,
                      std::source_location where) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!holds()) {
        std::ostringstream failure;
        failure << where.file_name() << ":" << where.line() << ": ";
        if (!Running()) {
            failure << "the program ended with status " << *status_ << " while the test waited for " << what
                    << "; its standard error: \"" << StandardError() << "\"";
            throw std::runtime_error(failure.str());
        }
        if (Clock::now() > deadline) {
            failure << "waited " << timeoutMs / 1000.0 << " s in vain for " << what;
            const std::string kept = KeepShot(Shot());
            if (!kept.empty()) failure << "; the screen then: " << kept;
            throw std::runtime_error(failure.str());
        }
        SleepMs(30);
    }
}

Screenshot Program::WaitForShot(const std::string& what, const std::function<bool(const Screenshot&)>& shows,
                                int timeoutMs, std::source_location where) {
    Screenshot shot;
    // Each try stores its screenshot before testing it, so the one returned is the very one
    // accepted. Passing where on makes a failure name the test's line, not this one.
    WaitFor(what, [&] { return shows(shot = Shot()); }, timeoutMs, where);
    return shot;
}

bool Program::WaitUntilStill(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    SleepMs(150);  // the keys just sent have started what they start
    Screenshot previous = Shot();
    while (Clock::now() < deadline) {
        SleepMs(150);
        Screenshot shot = Shot();
        if (shot.rgb == previous.rgb) return true;
        previous = std::move(shot);
    }
    return false;
}

void Program::PressInViewer(int x, int y, std::source_location where) {
    server_.Run({"xdotool", "mousedown", "1"});
    // The newline after Y keeps 38 from matching 384, and the match must be at the very start of
    // the output. The button is still down on return.
    const std::string at = "X=" + std::to_string(x) + "\nY=" + std::to_string(y) + "\n";
    WaitFor("the pointer at (" + std::to_string(x) + ", " + std::to_string(y) + ") after the press", [&] {
        return server_.Run({"xdotool", "getmouselocation", "--shell"}).output.find(at) == 0;
    }, kPatienceMs, where);
}

// Scales overlay units to pixels and drops the fraction: on a 1024 x 768 server, (320, 240)
// becomes (512, 384).
void Program::Click(double overlayX, double overlayY) {
    const int x = static_cast<int>(overlayX * server_.Width() / 640.0);
    const int y = static_cast<int>(overlayY * server_.Height() / 480.0);
    server_.Run({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

// A child can be reaped only once, so the first call that finds it ended keeps its status for
// later calls. An end by a signal is recorded as 128 plus its number, so SIGKILL gives 137.
bool Program::Running() {
    if (status_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    return true;
}

double Program::CpuSeconds() const {
    // The entry exists until the process is reaped, so ask before Running has seen it end. The
    // command's name may itself hold spaces and brackets, hence the search for the last bracket.
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fields after the command's name in brackets: state is the 3rd, utime the 14th.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stoll(field);
        if (i == 15) system = std::stoll(field);
    }
    // The times are counted in clock ticks: at 100 ticks a second, 150 user and 50 system make 2.0
    // seconds.
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Running comes first in the loop's test, so even a time-out of 0 reports a program that has
// already ended.
std::optional<int> Program::WaitForExit(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Running() && Clock::now() < deadline) SleepMs(20);
    return status_;
}

// Reads the file afresh on each call, so it can be used while the program runs and gives what has
// been written up to then.
std::string Program::StandardError() const {
    std::ifstream in(stderrPath_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
