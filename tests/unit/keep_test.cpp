// The installer's keeper of the teacher's lesson files: which files an upgrade keeps, where, and
// that no backup is ever written into again or removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "common/temp_folder.h"
#include "tools/keep/keep.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in a folder, with their subfolders' files as "sub/name".
std::set<std::string> Files(const fs::path& folder) {
    std::set<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), folder).generic_string());
    return names;
}

std::set<std::string> Backups(const fs::path& installDir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(installDir))
        if (entry.is_directory() && entry.path().filename() != "geometry") names.insert(entry.path().filename().string());
    return names;
}

// An installation as the installer leaves it: two lesson files, one in a subfolder, recorded.
void Install(const TempFolder& folder) {
    folder.Write("geometry/rot_con_1.vlm", "cone page 1\r\n");
    folder.Write("geometry/tests/test_1.vlm", "question 1\r\n");
    RecordShippedFiles(folder.Path());
}

TEST(Keep, AnUpgradeKeepsWhatDiffersFromTheShippedFilesAndNothingElse) {
    const struct {
        const char* what;
        void (*teacher)(const TempFolder&);
        std::set<std::string> kept;
    } rows[] = {
        {"nothing changed: no backup", [](const TempFolder&) {}, {}},
        {"an edited file", [](const TempFolder& f) { f.Write("geometry/rot_con_1.vlm", "my cone\r\n"); },
         {"rot_con_1.vlm"}},
        {"an edit of the same size", [](const TempFolder& f) { f.Write("geometry/rot_con_1.vlm", "cone page 2\r\n"); },
         {"rot_con_1.vlm"}},
        {"an edit in a subfolder", [](const TempFolder& f) { f.Write("geometry/tests/test_1.vlm", "mine\r\n"); },
         {"tests/test_1.vlm"}},
        {"a file the teacher added", [](const TempFolder& f) { f.Write("geometry/notes.txt", "notes"); },
         {"notes.txt"}},
        {"no record (an older installation): every file",
         [](const TempFolder& f) { fs::remove(f.Path() / kShippedListName); }, {"rot_con_1.vlm", "tests/test_1.vlm"}},
        {"a spoilt record: every file",
         [](const TempFolder& f) { f.Write(std::string(kShippedListName), "not a record\r\n"); },
         {"rot_con_1.vlm", "tests/test_1.vlm"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        Install(folder);
        row.teacher(folder);
        const std::string backup = KeepChangedFiles(folder.Path(), "2026-12-21");
        if (row.kept.empty()) {
            EXPECT_EQ(backup, "");
            EXPECT_EQ(Backups(folder.Path()), std::set<std::string>{});
            EXPECT_EQ(Files(folder.Path() / "geometry"), (std::set<std::string>{"rot_con_1.vlm", "tests/test_1.vlm"}));
            continue;
        }
        EXPECT_EQ(backup, "geometry.old-2026-12-21");
        EXPECT_EQ(Files(folder.Path() / backup), row.kept);
        for (const std::string& name : row.kept)
            EXPECT_FALSE(fs::exists(folder.Path() / "geometry" / name)) << name << " left for the installer to replace";
    }
}

// Three upgrades on one day with an edit before each: three backups, each with its own version;
// the folder an older installer kept is left as it was.
TEST(Keep, EachUpgradeKeepsInANewFolderAndNoBackupIsTouchedAgain) {
    TempFolder folder;
    folder.Write("geometry.old/rot_con_1.vlm", "kept by an older installer");
    folder.Write("geometry.old-2026-12-21-2/readme.txt", "a folder the teacher named so");
    Install(folder);
    const char* const edits[] = {"v1", "v2", "v3"};
    std::set<std::string> backups;
    for (const char* edit : edits) {
        folder.Write("geometry/rot_con_1.vlm", edit);
        const std::string backup = KeepChangedFiles(folder.Path(), "2026-12-21");
        ASSERT_FALSE(backup.empty());
        EXPECT_EQ(Read(folder.Path() / backup / "rot_con_1.vlm"), edit);
        backups.insert(backup);
        // The installer puts the shipped file back and records it.
        folder.Write("geometry/rot_con_1.vlm", "cone page 1\r\n");
        RecordShippedFiles(folder.Path());
    }
    EXPECT_EQ(backups, (std::set<std::string>{"geometry.old-2026-12-21", "geometry.old-2026-12-21-3",
                                              "geometry.old-2026-12-21-4"}));
    EXPECT_EQ(Read(folder.Path() / "geometry.old/rot_con_1.vlm"), "kept by an older installer");
    EXPECT_EQ(Files(folder.Path() / "geometry.old-2026-12-21-2"), std::set<std::string>{"readme.txt"});
    EXPECT_EQ(KeepChangedFiles(folder.Path(), "2026-12-21"), "") << "a fourth upgrade with no edit keeps nothing";
}

}  // namespace
