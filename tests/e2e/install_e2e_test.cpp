// The installed tree: `cmake --install` into a prefix of the test's own, then the program
// started as a desktop's menu starts it, by the Exec line of its entry, from another folder.
#include <gtest/gtest.h>

#include <filesystem>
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
#ifdef VELLOMIR_PREVIEW
    EXPECT_TRUE(fs::exists(prefix.Path() / "bin/vellomir-preview"));
#endif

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

}  // namespace
