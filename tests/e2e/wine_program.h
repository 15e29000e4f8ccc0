// The Windows program under Wine for the end-to-end tests: one Wine prefix for all the tests of
// the program (making one takes half a minute), made in a temporary folder and removed at the
// end, with the program's faces mapped to this machine's; and vellomir.exe started in it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "e2e/harness.h"

inline const std::filesystem::path kWindowsBuild = VELLOMIR_WINDOWS_BUILD_DIR;

// The prefix, with the program's faces mapped to this machine's (tests/windows/wine_fonts.reg:
// Wine draws with the host's fonts).
class WinePrefix : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<TempFolder>();
        prefix_ = (folder_->Path() / "prefix").string();
        std::string reg = "Z:" VELLOMIR_SOURCE_DIR "/tests/windows/wine_fonts.reg";  // the Windows name
        std::replace(reg.begin(), reg.end(), '/', '\\');
        XServer server;
        RunCommand(Wine(server.Display(), {"wine", "regedit", "/S", reg}));
        RunCommand(Wine(server.Display(), {"wineserver", "-w"}));
    }
    void TearDown() override {
        RunCommand(Wine("", {"wineserver", "-k"}));
        RunCommand(Wine("", {"wineserver", "-w"}));
        folder_.reset();
    }

    static ::Environment ProgramEnvironment() {
        return {{"WINEPREFIX", prefix_}, {"WINEDEBUG", "-all"}, {"WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d"}};
    }

private:
    static std::vector<std::string> Wine(const std::string& display, std::vector<std::string> command) {
        std::vector<std::string> argv = {"/usr/bin/env", "DISPLAY=" + display};
        for (const auto& [name, value] : ProgramEnvironment()) argv.push_back(name + "=" + value);
        argv.insert(argv.end(), command.begin(), command.end());
        return argv;
    }

    std::unique_ptr<TempFolder> folder_;
    static inline std::string prefix_;
};

// vellomir.exe started by Wine from a working folder (by default the Windows build's data
// folder, its lesson files in Windows-1251 with CR LF).
class WindowsProgram : public Program {
public:
    explicit WindowsProgram(const XServer& server, const std::string& folder = (kWindowsBuild / "data").string(),
                            const std::string& exe = (kWindowsBuild / "vellomir.exe").string())
        : Program(server, folder, {exe}, WinePrefix::ProgramEnvironment(), VELLOMIR_WINE) {}

    // Standard error as the program wrote it: the C library writes the stream in text mode,
    // with CR LF line ends, as a Windows program does; the lines come back with LF alone.
    // Nothing is left out: freeglut's warning of a failed CreateDC, which Wine's DISPLAY
    // would bring, must not come (platform/windows/console.cpp).
    std::string ProgramErrors() const {
        std::istringstream lines(StandardError());
        std::string kept;
        for (std::string line; std::getline(lines, line);) {
            if (line.ends_with('\r')) line.pop_back();
            kept += line + "\n";
        }
        return kept;
    }
};
