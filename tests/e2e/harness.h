// End-to-end tests: the real program under an X server of its own, driven by xdotool and
// watched through screenshots, its exit status and its standard error. Every process a test
// starts ends with the object that started it, or with the test process itself.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

#include "common/image.h"

using Screenshot = Image;

// How long a test waits for the screen it expects before it fails: a frame can take the best part
// of a second on a loaded machine of two cores.
inline constexpr int kPatienceMs = 20000;

// An Xvfb server on a free display number.
class XServer {
public:
    explicit XServer(int width = 1024, int height = 768);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& Display() const { return display_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Ends the server now, as when the X server goes away under its clients.
    void Stop();

    // Runs an X client (xdotool, import) on this display; its exit status and standard output.
    struct Result {
        int status = -1;
        std::string output;
    };
    Result Run(const std::vector<std::string>& argv) const;

private:
    pid_t pid_ = -1;
    std::string display_;
    int width_ = 0;
    int height_ = 0;
};

// Variables set in the program's environment on top of the test's own.
using Environment = std::vector<std::pair<std::string, std::string>>;

// The program, started from its data folder (or another working directory) on a server; or
// another executable that starts it, such as the installed launcher. Its state folder (the
// journal's outbox, the installation's id) is a temporary one of its own, removed with it,
// unless the environment names one in XDG_STATE_HOME.
class Program {
public:
    explicit Program(const XServer& server, std::string workingDirectory = VELLOMIR_DATA_DIR,
                     std::vector<std::string> arguments = {}, Environment environment = {},
                     std::string executable = VELLOMIR_BINARY);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Waits until the window "Vellomir" exists and its first frame shows; false on time-out.
    bool WaitForFirstFrame(int timeoutMs = 20000);
    // xdotool key names, sent one after another to the focused window.
    void Keys(const std::vector<std::string>& keys);
    Screenshot Shot() const;
    // Tries `holds` a short moment apart until it is true. When the time is up or the program
    // has ended first, it throws, naming `what` was awaited and the test's line that waited; the
    // screen as it was then is kept in a file the message names.
    void WaitFor(const std::string& what, const std::function<bool()>& holds, int timeoutMs = kPatienceMs,
                 std::source_location where = std::source_location::current());
    // The first screenshot that `shows` accepts, waited for as WaitFor waits.
    Screenshot WaitForShot(const std::string& what, const std::function<bool(const Screenshot&)>& shows,
                           int timeoutMs = kPatienceMs, std::source_location where = std::source_location::current());
    // Waits until two screenshots a moment apart are the same (a roll has come to rest, however
    // slowly the frames come on a loaded machine); false on time-out.
    bool WaitUntilStill(int timeoutMs = 20000);
    // A press of the left button in the viewer: the program takes the pointer to where the
    // last drag left it, window pixel (x, y). Waits for the pointer there, so that the moves a
    // test sends next come after the program's own move and are not undone by it.
    void PressInViewer(int x, int y, std::source_location where = std::source_location::current());
    // A click of the left button at an overlay point of the full-screen window (its 640 x 480
    // units over the server's screen).
    void Click(double overlayX, double overlayY);
    bool Running();
    pid_t Pid() const { return pid_; }
    // Seconds of CPU the program has used so far (user and system), from /proc.
    double CpuSeconds() const;
    // The exit status, or nothing when the program still runs after the time-out.
    std::optional<int> WaitForExit(int timeoutMs = 10000);
    std::string StandardError() const;

private:
    const XServer& server_;
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::string stderrPath_;
    std::string stateHome_;  // the temporary XDG_STATE_HOME given to the program
};

// Runs a command that needs no display; its exit status and its standard output and standard
// error together, in the order they came.
XServer::Result RunCommand(const std::vector<std::string>& argv);
