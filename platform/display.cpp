// The display: freeglut's fatal errors through glutInitErrorFunc. freeglut returns from a
// fatal error once a handler is set, so the handler itself ends the process.
#include "platform/display.h"

#include <GL/freeglut.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::string_view kOpenDisplayFailure = "failed to open display '";

void OnWindowSystemError(const char* format, va_list arguments) {
    char message[512];
    std::vsnprintf(message, sizeof message, format, arguments);
    const std::string line = DisplayFailureLine(message) + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(kNoDisplayExitStatus);
}

}  // namespace

std::string DisplayFailureLine(std::string_view windowSystemMessage) {
    if (!windowSystemMessage.starts_with(kOpenDisplayFailure)) {
        return "Vellomir: " + std::string(windowSystemMessage);
    }
    std::string_view name = windowSystemMessage.substr(kOpenDisplayFailure.size());
    if (name.ends_with('\'')) name.remove_suffix(1);
    const std::string quoted = "\"" + std::string(name) + "\"";
    return "Vellomir needs a graphical display (X11): none at " + quoted +
           ". Программе Vellomir нужен графический экран (X11): по адресу " + quoted +
           " его нет.";
}

void ReportDisplayFailures() {
    glutInitErrorFunc(OnWindowSystemError);
}
