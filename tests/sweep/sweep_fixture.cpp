/*
 * Builds the spoilt folders of the sweeps and plays the keys that make the program read from them.
 * A FileRead says where a file is read; its name goes through FileInDataFolder before
 * CopyDataFolder can match it against the real tree. A test first calls UseOwnXServer, then makes
 * the copy, enters it and starts or restarts the program, and only then drives it. The key
 * sequences assume the state just after start-up, since each press acts on the screen the one
 * before it left.
 */
#include "sweep/sweep_fixture.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/dispatch.h"
#include "app/startup.h"
#include "common/program.h"
#include "e2e/harness.h"
#include "lessons/lesson_state.h"
#include "lessons/lesson_table.h"
#include "platform/keys.h"
#include "quiz/question_file.h"
#include "state/app_state.h"
#include "viewer/drag.h"

// Never destroyed: a death test's child ends with exit(), and a destructor run there would
// stop the server under the tests that follow. The server ends with the test process.
void UseOwnXServer() {
    static XServer* server = nullptr;
    if (server) return;
    server = new XServer();
    // The 1 overwrites a DISPLAY already set, so the program opens its window on this server and
    // not on the desktop's.
    setenv("DISPLAY", server->Display().c_str(), 1);
}

// An empty left equals no entry's path, so the copy is then complete. The data folder must be an
// absolute path, because a relative link target would be looked up from the link's own folder.
void CopyDataFolder(const TempFolder& folder, const std::filesystem::path& left, const std::string* replacement) {
    const std::filesystem::path data = VELLOMIR_DATA_DIR;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        const std::filesystem::path relative = entry.path().lexically_relative(data);
        const std::filesystem::path copy = folder.Path() / relative;
        // The iterator gives a folder before its contents, so the folder exists by the time its
        // files are linked or written.
        if (entry.is_directory()) {
            std::filesystem::create_directories(copy);
        } else if (relative == left) {
            if (replacement) folder.Write(relative.string(), *replacement);
        } else {
            std::filesystem::create_symlink(entry.path(), copy);
        }
    }
}

std::vector<std::string> DataFiles(const std::string& subfolder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VELLOMIR_DATA_DIR) / subfolder))
        if (entry.is_regular_file()) files.push_back(subfolder + "/" + entry.path().filename().string());
    // Directory order is unspecified; callers compare this list with a sorted one.
    std::sort(files.begin(), files.end());
    return files;
}

// The same count and seed give the same bytes on every run, since unsigned arithmetic wraps.
std::string GarbageBytes(std::size_t count, unsigned seed) {
    std::string bytes(count, '\0');
    unsigned state = seed * 2654435761u + 1;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so the byte is taken from
        // bit 16 upwards.
        c = static_cast<char>(state >> 16);
    }
    return bytes;
}

void TourEveryScreen() {
    Frames(2);
    Press(kKeySpace);
    PressSpecial(kKeyF1);
    PressSpecial(kKeyF1);
    RollMenu(kKeyDown);
    RollMenu(kKeyDown);
    Press(kKeyEnter);  // about
    Press(kKeySpace);
    RollMenu(kKeyUp);
    RollMenu(kKeyUp);
    Press(kKeyEnter);  // the polyhedra
    PressSpecial(kKeyDown);
    PressSpecial(kKeyDown);
    Press(kKeyEnter);  // the prism, ten pages, 6..10 exercises
    // Five presses from page 1 reach page 6, the first with an answer field.
    for (int page = 2; page <= 6; ++page) PressSpecial(kKeyRight);
    Press(kKeyEnter);
    Press('1');
    Press(kKeyEnter);
    Press(kKeySpace);  // the viewer
    // A failed ASSERT leaves only this function; the caller goes on.
    ASSERT_EQ(app.screen, ScreenViewer);
    for (int option = 1; option <= 4; ++option) {
        Press(kKeyEnter);
        PressSpecial(kKeyRight);
    }
    OnMouse(kButtonLeft, kButtonDown, 300, 200);
    OnMotion(700, 500);
    // Drawn while the button is still held, so the drag itself is rendered.
    Frames(1);
    OnMouse(kButtonLeft, kButtonUp, 300, 200);
    Press(kKeyEscape);
    Press(kKeyEscape);
    Press('q');
    ASSERT_EQ(app.screen, ScreenTest);
    for (int question = 1; question <= 10; ++question) Press(kKeyEnter);
    ASSERT_TRUE(app.testFinished);
    Press(kKeyEscape);
    Press(kKeyEscape);
    RollMenu(kKeyDown);
    Press(kKeyEnter);  // the solids of revolution
    Press(kKeyEnter);  // the cylinder
    Press(kKeySpace);
    for (int option = 1; option <= 4; ++option) {
        Press(kKeyEnter);
        PressSpecial(kKeyRight);
    }
    Press(kKeyEscape);
    Press(kKeyEscape);
    Press(kKeyEscape);
}

void PrintTo(const FileRead& read, std::ostream* out) {
    *out << read.name;
}

std::vector<FileRead> EveryFileRead() {
    std::vector<FileRead> reads;
    for (const LessonInfo& info : kLessons)
        for (int page = 1; page <= info.pageCount; ++page)
            reads.push_back({std::string(PageFileName(info.fileBase, page).View()), info.section, info.lessonIndex, page});
    // Page 0 marks a test, and lesson 1 means no Down presses in the list.
    for (int test = 1; test <= 2; ++test) reads.push_back({std::string(TestFileName(test).View()), test, 1, 0});
    return reads;
}

std::string FileInDataFolder(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

// For section 2, lesson 3, page 4 the keys are one roll of the menu, Enter, two Downs, Enter and
// three Rights. A test starts from the list, without opening a lesson.
void DriveToTheRead(const FileRead& read) {
    Press(kKeySpace);  // the intro
    if (read.section == 2) RollMenu(kKeyDown);
    Press(kKeyEnter);
    for (int i = 1; i < read.lessonIndex; ++i) PressSpecial(kKeyDown);
    if (read.page == 0) {
        Press('q');
        return;
    }
    Press(kKeyEnter);
    for (int page = 2; page <= read.page; ++page) PressSpecial(kKeyRight);
}
