// The Debian package: `cpack -G DEB` on the suite's build folder, the package installed by dpkg
// into a root folder of the test's own, then the program started there by the Exec line of its
// menu entry, as a desktop's menu would start it from /usr.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "e2e/harness.h"
#include "e2e/installed_tree.h"

namespace {

namespace fs = std::filesystem;


// The files of the package outside its data folder, each where it belongs, and no other.
std::set<std::string> PackageFilesBesideTheData() {
    return {
        "/usr/bin/vellomir",
        "/usr/bin/vellomir-check",
        "/usr/libexec/vellomir/vellomir",
        "/usr/share/applications/vellomir.desktop",
        "/usr/share/icons/hicolor/scalable/apps/vellomir.svg",
        "/usr/share/man/man1/vellomir.1.gz",
        "/usr/share/man/man1/vellomir-check.1.gz",
        "/usr/share/man/ru/man1/vellomir.1.gz",
        "/usr/share/man/ru/man1/vellomir-check.1.gz",
        "/usr/bin/vellomir-preview",
        "/usr/share/man/man1/vellomir-preview.1.gz",
        "/usr/share/man/ru/man1/vellomir-preview.1.gz",
    };
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// The package names of a Depends field: "a (>= 1), b | c" gives a, b and c.
std::set<std::string> DependedOn(const std::string& field) {
    std::set<std::string> names;
    std::string name;
    bool inName = true;
    for (const char c : field + ",") {
        if (c == ',' || c == '|') {
            if (!name.empty()) names.insert(name);
            name.clear();
            inName = true;
        } else if (c == ' ' || c == '(' || c == ':') {
            inName = inName && name.empty();
        } else if (inName) {
            name += c;
        }
    }
    return names;
}

TEST(DebianPackageE2E, InstallsUnderUsrAndStartsFromItsMenuEntry) {
    TempFolder work;
    const fs::path out = work.Path() / "out";
    const fs::path root = work.Path() / "root";

    const XServer::Result cpack = RunCommand({VELLOMIR_CPACK, "-G", "DEB", "--config",
                                              VELLOMIR_BUILD_DIR "/CPackConfig.cmake", "-B", out.string()});
    ASSERT_EQ(cpack.status, 0) << cpack.output;
    const std::string architecture = Lines(RunCommand({"dpkg", "--print-architecture"}).output).at(0);
    const fs::path package = out / ("vellomir_" VELLOMIR_VERSION "_" + architecture + ".deb");
    ASSERT_TRUE(fs::exists(package)) << cpack.output;

    // dpkg's database of an empty system, and its log, inside the root folder.
    for (const char* folder : {"info", "updates", "triggers"}) fs::create_directories(root / "var/lib/dpkg" / folder);
    for (const char* file : {"status", "available"}) std::ofstream(root / "var/lib/dpkg" / file);
    const XServer::Result install =
        RunCommand({"dpkg", "--root=" + root.string(), "--log=" + (work.Path() / "dpkg.log").string(),
                    "--force-not-root", "--force-depends", "-i", package.string()});
    ASSERT_EQ(install.status, 0) << install.output;
    EXPECT_EQ(RunCommand({"dpkg-query", "--root=" + root.string(), "-W", "-f=${Status}", "vellomir"}).output,
              "install ok installed");

    // The control fields, and the packages the program needs at run time besides the libraries
    // it links: the font faces fontconfig gives it and Mesa's software driver.
    const auto field = [&](const std::string& name) {
        const std::vector<std::string> lines = Lines(RunCommand({"dpkg-deb", "-f", package.string(), name}).output);
        return lines.empty() ? std::string() : lines.front();
    };
    EXPECT_EQ(field("Package"), "vellomir");
    EXPECT_EQ(field("Version"), VELLOMIR_VERSION);
    EXPECT_EQ(field("Section"), "education");
    EXPECT_EQ(field("Architecture"), architecture);
    const std::string dependsField = field("Depends");
    const std::set<std::string> depends = DependedOn(dependsField);
    for (const char* needed : {"fonts-liberation2", "fonts-urw-base35", "fonts-dejavu-core", "libgl1-mesa-dri"})
        EXPECT_TRUE(depends.count(needed)) << needed << " in " << dependsField;
    EXPECT_TRUE(std::any_of(depends.begin(), depends.end(),
                            [](const std::string& name) { return name.rfind("libglut", 0) == 0; }))
        << "the libraries found by dpkg-shlibdeps in " << dependsField;

    // Every file under /usr: the data folder as the build assembled it, and beside it only the
    // launcher, the program, the tools, the menu entry, the icon and the manual pages.
    std::set<std::string> besideTheData;
    std::vector<std::string> outsideUsr;
    for (const std::string& path : Lines(RunCommand({"dpkg", "--root=" + root.string(), "-L", "vellomir"}).output)) {
        if (path != "/." && path != "/usr" && path.rfind("/usr/", 0) != 0) outsideUsr.push_back(path);
        if (fs::is_regular_file(root / path.substr(1)) && path.rfind("/usr/share/vellomir/", 0) != 0)
            besideTheData.insert(path);
    }
    EXPECT_EQ(outsideUsr, std::vector<std::string>{});
    EXPECT_EQ(besideTheData, PackageFilesBesideTheData());
    EXPECT_EQ(FilesUnder(root / "usr/share/vellomir"), FilesUnder(VELLOMIR_DATA_DIR));

    // The manual pages format without a warning, in English and in Russian, and their NAME
    // lines give the index of whatis and apropos.
    for (const std::string& path : besideTheData) {
        if (path.rfind("/usr/share/man/", 0) != 0) continue;
        const std::string page = (root / path.substr(1)).string();
        const XServer::Result warnings =
            RunCommand({"sh", "-c", "MANROFFOPT=-ww man -E UTF-8 -l \"$1\" 2>&1 >/dev/null", "sh", page});
        EXPECT_EQ(warnings.status, 0) << path;
        EXPECT_EQ(warnings.output, "") << path;
        EXPECT_EQ(RunCommand({"lexgrog", page}).status, 0) << path;
    }

    // The content check finds the installed data by its own place and passes it.
    ExpectCheckPassesOnItsData(root / "usr");

    // The menu entry names the launcher in /usr, not in a folder the package was made in.
    const fs::path entry = root / "usr/share/applications/vellomir.desktop";
    const XServer::Result validate = RunCommand({"desktop-file-validate", entry.string()});
    EXPECT_EQ(validate.status, 0) << validate.output;
    const std::string exec = EntryValue(entry, "Exec");
    ASSERT_EQ(exec, "\"/usr/bin/vellomir\"");

    // The Exec line's launcher in the root folder.
    ExpectLauncherShowsTheFirstPage(root.string() + exec.substr(1, exec.size() - 2));
}

}  // namespace
