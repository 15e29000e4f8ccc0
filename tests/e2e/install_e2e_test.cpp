// The installed tree: `cmake --install` into a prefix of the test's own, then the program
// started as a desktop's menu starts it, by the Exec line of its entry, from another folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/temp_folder.h"
#include "e2e/harness.h"
#include "e2e/installed_tree.h"

namespace {

namespace fs = std::filesystem;


TEST(InstallE2E, TheInstalledProgramStartsFromItsMenuEntry) {
    TempFolder prefix;
    XServer server;
    ASSERT_EQ(server.Run({VELLOMIR_CMAKE, "--install", VELLOMIR_BUILD_DIR, "--prefix", prefix.Path().string()})
                  .status,
              0);

    // The data folder whole, and the program beside it.
    EXPECT_EQ(FilesUnder(prefix.Path() / "share/vellomir"), FilesUnder(VELLOMIR_DATA_DIR));
    EXPECT_TRUE(fs::exists(prefix.Path() / "libexec/vellomir/vellomir"));
    // The teacher's tools beside the launcher.
    ExpectCheckPassesOnItsData(prefix.Path());
    ExpectJournalReportFindsItsData(prefix.Path());
    EXPECT_TRUE(fs::exists(prefix.Path() / "bin/vellomir-preview"));

    const fs::path entry = prefix.Path() / "share/applications/vellomir.desktop";
    EXPECT_EQ(server.Run({"desktop-file-validate", entry.string()}).status, 0);
    const fs::path launcher = prefix.Path() / "bin/vellomir";
    EXPECT_EQ(EntryValue(entry, "Exec"), "\"" + launcher.string() + "\"");
    ASSERT_EQ(EntryValue(entry, "Icon"), "vellomir");
    const fs::path icon = prefix.Path() / "share/icons/hicolor/scalable/apps/vellomir.svg";
    EXPECT_EQ(server.Run({"rsvg-convert", "-w", "48", "-h", "48", icon.string(), "-o",
                          (prefix.Path() / "icon.png").string()})
                  .status,
              0)
        << "the icon draws";

    ExpectLauncherShowsTheFirstPage(launcher.string());
}

// A prefix the desktop does not search shows its menu entry all the same: linked into the user's
// own folders when a user installs; as root, nothing is written outside the prefix and the
// message says how to show it. A prefix the desktop searches needs nothing.
TEST(InstallE2E, AMenuEntryOutsideTheDesktopsFoldersIsShownOrExplained) {
    struct MenuCase {
        const char* name;
        bool asUser;
        bool prefixSearched;
        bool linked;
        const char* says;
    };
    const MenuCase cases[] = {
        {"user, /opt-like prefix", true, false, true, "is linked into"},
        {"root, /opt-like prefix", false, false, false, "ln -s "},
        {"root, searched prefix", false, true, false, "(Education: Vellomir)"},
    };
    for (const MenuCase& c : cases) {
        TempFolder folder;
        const fs::path prefix = folder.Path() / "opt/vellomir";
        fs::create_directories(prefix / "share/applications");
        fs::create_directories(prefix / "share/icons/hicolor/scalable/apps");
        std::ofstream(prefix / "share/applications/vellomir.desktop") << "[Desktop Entry]\n";
        std::ofstream(prefix / "share/icons/hicolor/scalable/apps/vellomir.svg") << "<svg/>\n";
        const fs::path home = folder.Path() / "home";
        fs::create_directories(home);
        fs::permissions(folder.Path(), fs::perms::all);
        fs::permissions(home, fs::perms::all);
        // A copy of the script that any user can run: the checkout may be in root's home.
        const fs::path script = folder.Path() / "show-menu-entry.sh";
        fs::copy_file(fs::path(VELLOMIR_SOURCE_DIR) / "scripts/show-menu-entry.sh", script);
        fs::permissions(script, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        std::vector<std::string> argv;
        if (c.asUser) argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        const std::string dataDirs = c.prefixSearched ? (prefix / "share").string() : "/usr/share";
        for (const std::string& part :
             {std::string("env"), "HOME=" + home.string(), std::string("XDG_DATA_HOME="),
              "XDG_DATA_DIRS=" + dataDirs,
              script.string(), prefix.string()})
            argv.push_back(part);
        const XServer::Result result = RunCommand(argv);
        EXPECT_EQ(result.status, 0) << c.name << ": " << result.output;
        EXPECT_NE(result.output.find(c.says), std::string::npos) << c.name << ": " << result.output;
        const fs::path link = home / ".local/share/applications/vellomir.desktop";
        EXPECT_EQ(fs::is_symlink(link), c.linked) << c.name;
        if (c.linked) {
            EXPECT_EQ(fs::read_symlink(link), prefix / "share/applications/vellomir.desktop");
            EXPECT_TRUE(fs::is_symlink(home / ".local/share/icons/hicolor/scalable/apps/vellomir.svg"));
        } else {
            EXPECT_FALSE(fs::exists(home / ".local")) << c.name << ": nothing written outside the prefix";
        }
    }
}

}  // namespace
