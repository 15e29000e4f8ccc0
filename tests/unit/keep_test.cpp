// The installer's keeper of the teacher's lesson files: which files an upgrade keeps, where, and
// that no backup is ever written into again or removed; and of the administrator's settings.ini:
// kept over the shipped one, given the journal's folder, left by the uninstaller when changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "common/temp_folder.h"
#include "tools/keep/keep.h"
#include "tools/keep/settings_keep.h"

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

// The folder written into a settings file as Notepad or an installer left it, every other line
// as it was; the program reads that folder back, whatever was in the file's place.
TEST(KeepSettings, TheJournalsFolderWrittenIntoTheFile) {
    const std::string folder = "C:\\Школа\\Журнал 10А #2";
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        const char* what;
        std::string before;
        std::string after;
    } cases[] = {
        {"the shipped file's empty key", "# Настройки\r\n[journal]\r\n# Папка журнала\r\nfolder =\r\nclass = 10А\r\n",
         mark + "# Настройки\r\n[journal]\r\n# Папка журнала\r\nfolder = \"" + folder + "\"\r\nclass = 10А\r\n"},
        {"another folder", "[Journal]\nFolder = D:\\old\n[test]\nfolder = no key of the journal's\n",
         mark + "[Journal]\r\nfolder = \"" + folder + "\"\r\n[test]\r\nfolder = no key of the journal's\r\n"},
        {"no key in the section", "[journal]\r\nclass = 10А\r\n",
         mark + "[journal]\r\nfolder = \"" + folder + "\"\r\nclass = 10А\r\n"},
        {"no section", "[test]\r\norder = random\r\n",
         mark + "[test]\r\norder = random\r\n\r\n[journal]\r\nfolder = \"" + folder + "\"\r\n"},
        {"no file", "", mark + "[journal]\r\nfolder = \"" + folder + "\"\r\n"},
        // The old installer's UTF-16 and Notepad's ANSI come out in UTF-8.
        {"UTF-16", std::string("\xFF\xFE[\0j\0o\0u\0r\0n\0a\0l\0]\0\r\0\n\0", 24),
         mark + "[journal]\r\nfolder = \"" + folder + "\"\r\n"},
        {"ANSI", "[journal]\r\nclass = 10\xC0\r\n", mark + "[journal]\r\nfolder = \"" + folder + "\"\r\nclass = 10А\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string after = SettingsWithFolder(c.before, folder);
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(JournalFolderOf(after), folder);
    }
    EXPECT_EQ(JournalFolderOf(SettingsWithFolder("[journal]\r\nfolder = D:\\old\r\n", "")), "") << "off";
}

// Installed, upgraded and uninstalled: the shipped file (everything off) is removed with the
// program; the administrator's survives every upgrade and the uninstall; a folder set by the
// installer makes it the administrator's.
TEST(KeepSettings, TheAdministratorsFileAcrossUpgradesAndTheUninstall) {
    const std::string shipped = "\xEF\xBB\xBF[journal]\r\nfolder =\r\n";
    const auto install = [&](const TempFolder& f) {
        SetSettingsAside(f.Path());
        f.Write("settings.ini", shipped);  // the installer's files
        RestoreSettings(f.Path());
    };
    TempFolder plain;
    install(plain);
    EXPECT_EQ(Read(plain.Path() / "settings.ini"), shipped);
    EXPECT_FALSE(ForgetSettings(plain.Path())) << "as shipped: removed";
    EXPECT_FALSE(fs::exists(plain.Path() / "settings.ini"));
    EXPECT_FALSE(fs::exists(plain.Path() / kSettingsShippedName));

    TempFolder edited;
    install(edited);
    edited.Write("settings.ini", "[journal]\r\nfolder = \\\\server\\10a\r\n");  // edited in Notepad
    install(edited);
    install(edited);
    EXPECT_EQ(JournalFolderOf(Read(edited.Path() / "settings.ini")), "\\\\server\\10a") << "two upgrades kept it";
    SetJournalFolder(edited.Path(), "\\\\server\\10b");
    EXPECT_EQ(JournalFolderOf(Read(edited.Path() / "settings.ini")), "\\\\server\\10b") << "/JOURNAL= over it";
    EXPECT_TRUE(ForgetSettings(edited.Path())) << "changed: kept";
    EXPECT_FALSE(fs::exists(edited.Path() / "settings.ini")) << "out of the way of the uninstaller's deletions";
    EXPECT_EQ(JournalFolderOf(Read(edited.Path() / kSettingsAsideName)), "\\\\server\\10b");

    TempFolder given;
    install(given);
    SetJournalFolder(given.Path(), "D:\\Журнал");
    EXPECT_TRUE(ForgetSettings(given.Path()));
    // An upgrade cut off after setting the file aside: the next one keeps the one set aside.
    TempFolder cut;
    install(cut);
    cut.Write("settings.ini", "mine");
    SetSettingsAside(cut.Path());
    cut.Write("settings.ini", shipped);
    install(cut);
    EXPECT_EQ(Read(cut.Path() / "settings.ini"), "mine");
}

}  // namespace
