// vellomir-keep, run by the Windows installer and uninstaller in the install folder:
//   vellomir-keep keep     the changed and added lesson files into a new backup folder; prints
//                          its name (nothing when every file is as shipped)
//   vellomir-keep record   the record of the files just installed
// Status 0 when done, 1 with a line on standard error when a file could not be kept or the
// record written (the installer then stops before it replaces anything), 2 for a wrong call.
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "tools/keep/keep.h"

namespace {

std::string Today() {
    const std::time_t now = std::time(nullptr);
    char date[16] = "unknown-date";
    if (const std::tm* local = std::localtime(&now)) std::strftime(date, sizeof date, "%Y-%m-%d", local);
    return date;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc == 2 ? argv[1] : "";
    if (command != "keep" && command != "record") {
        std::fputs("usage: vellomir-keep keep|record (in the install folder)\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path here = std::filesystem::current_path();
        if (command == "record") {
            RecordShippedFiles(here);
        } else {
            std::fputs(KeepChangedFiles(here, Today()).c_str(), stdout);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vellomir-keep: %s\n", error.what());
        return 1;
    }
    return 0;
}
