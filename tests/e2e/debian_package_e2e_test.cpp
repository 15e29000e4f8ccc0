// The Debian package: `cpack -G DEB` on the suite's build folder, the package installed by dpkg
// into a root folder of the test's own, then the program started there by the Exec line of its
// menu entry, as a desktop's menu would start it from /usr.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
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
        "/usr/share/metainfo/" VELLOMIR_APPSTREAM_ID ".metainfo.xml",
        "/usr/share/doc/vellomir/copyright",
        "/usr/share/doc/vellomir/changelog.gz",
        "/usr/share/lintian/overrides/vellomir",
        "/usr/share/icons/hicolor/scalable/apps/vellomir.svg",
        "/usr/share/man/man1/vellomir.1.gz",
        "/usr/share/man/man1/vellomir-check.1.gz",
        "/usr/share/man/ru/man1/vellomir.1.gz",
        "/usr/share/man/ru/man1/vellomir-check.1.gz",
        "/usr/bin/vellomir-journal",
        "/usr/share/man/man1/vellomir-journal.1.gz",
        "/usr/share/man/ru/man1/vellomir-journal.1.gz",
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
    ExpectJournalReportFindsItsData(root / "usr");

    // The menu entry names the launcher in /usr, not in a folder the package was made in.
    const fs::path entry = root / "usr/share/applications/vellomir.desktop";
    const XServer::Result validate = RunCommand({"desktop-file-validate", entry.string()});
    EXPECT_EQ(validate.status, 0) << validate.output;
    const std::string exec = EntryValue(entry, "Exec");
    ASSERT_EQ(exec, "\"/usr/bin/vellomir\"");

    // The Exec line's launcher in the root folder.
    ExpectLauncherShowsTheFirstPage(root.string() + exec.substr(1, exec.size() - 2));
}

// The package made once for the tests of what it says about itself: its licences, its changes,
// its entry in a software centre and Debian's policy checks. Its files, unpacked, are beside it.
class DebianPackageContents : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder;
        const XServer::Result cpack = RunCommand({VELLOMIR_CPACK, "-G", "DEB", "--config",
                                                  VELLOMIR_BUILD_DIR "/CPackConfig.cmake", "-B",
                                                  folder_->Path().string()});
        const std::string architecture = Lines(RunCommand({"dpkg", "--print-architecture"}).output).at(0);
        package_ = folder_->Path() / ("vellomir_" VELLOMIR_VERSION "_" + architecture + ".deb");
        made_ = cpack.output;
        RunCommand({"dpkg-deb", "-x", package_.string(), (folder_->Path() / "files").string()});
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(fs::exists(package_)) << made_; }

    static fs::path File(const std::string& path) { return folder_->Path() / "files" / path; }

    static inline TempFolder* folder_ = nullptr;
    static inline fs::path package_;
    static inline std::string made_;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A licence text as a reader compares it: tabs as spaces, no spaces at line ends, no empty
// lines at either end.
std::string Normalised(std::string text) {
    std::string out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::replace(line.begin(), line.end(), '\t', ' ');
        while (!line.empty() && line.back() == ' ') line.pop_back();
        std::string squeezed;
        for (const char c : line)
            if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed += c;
        out += squeezed + "\n";
    }
    const std::size_t first = out.find_first_not_of('\n');
    const std::size_t last = out.find_last_not_of('\n');
    return first == std::string::npos ? std::string() : out.substr(first, last - first + 1);
}

// The text of a stand-alone License paragraph of a machine-readable copyright file: its
// continuation lines without their first space, " ." as an empty line.
std::string LicenceParagraph(const std::string& copyright, const std::string& name) {
    const std::string head = "\nLicense: " + name + "\n";
    std::size_t at = 0;
    // The stand-alone paragraph is the one whose field is followed by the text.
    while ((at = copyright.find(head, at)) != std::string::npos && copyright.compare(at + head.size(), 1, " ") != 0)
        at += head.size();
    if (at == std::string::npos) return {};
    std::string text;
    std::istringstream in(copyright.substr(at + head.size()));
    for (std::string line; std::getline(in, line) && !line.empty() && line[0] == ' ';)
        text += (line == " ." ? std::string() : line.substr(1)) + "\n";
    return text;
}

// Which licence each group of files is under, and both texts whole: the MIT licence as LICENSE
// gives it and the legal code of CC BY-SA 4.0 as content/LICENSE does, to the last section.
TEST_F(DebianPackageContents, CopyrightFileGivesBothLicencesWhole) {
    const std::string copyright = ReadText(File("usr/share/doc/vellomir/copyright"));
    EXPECT_THAT(copyright, testing::StartsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    EXPECT_THAT(copyright, testing::HasSubstr("\nFiles: *\nCopyright: 2026 The Vellomir authors\nLicense: Expat\n"));
    EXPECT_THAT(copyright,
                testing::HasSubstr("\nFiles: content/*\nCopyright: 2026 The Vellomir authors\nLicense: CC-BY-SA-4.0\n"));

    const std::string code = ReadText(VELLOMIR_SOURCE_DIR "/LICENSE");
    const std::string mit = LicenceParagraph(copyright, "Expat");
    ASSERT_THAT(mit, testing::StartsWith("Permission is hereby granted"));
    EXPECT_THAT(Normalised(code), testing::HasSubstr(Normalised(mit)));
    EXPECT_THAT(mit, testing::EndsWith("DEALINGS IN THE\nSOFTWARE.\n"));

    const std::string content = ReadText(VELLOMIR_SOURCE_DIR "/content/LICENSE");
    const std::string legalCode = content.substr(content.find("\nCreative Commons Attribution-ShareAlike 4.0 International\n"));
    const std::string ccbysa = LicenceParagraph(copyright, "CC-BY-SA-4.0");
    EXPECT_EQ(Normalised(ccbysa), Normalised(legalCode));
    EXPECT_THAT(ccbysa, testing::HasSubstr("Section 8 – Interpretation."));
    EXPECT_THAT(ccbysa, testing::EndsWith("Creative Commons may be contacted at creativecommons.org.\n"));
}

// The changelog is Debian's format and its newest entry is the package's version, so a version
// raised without an entry fails here.
TEST_F(DebianPackageContents, ChangelogsNewestEntryIsThePackagesVersion) {
    const fs::path changelog = folder_->Path() / "changelog";
    ASSERT_EQ(RunCommand({"sh", "-c", "gzip -dc \"$1\" > \"$2\"", "sh",
                          File("usr/share/doc/vellomir/changelog.gz").string(), changelog.string()})
                  .status,
              0);
    const auto field = [&](const char* name) {
        const std::vector<std::string> lines =
            Lines(RunCommand({"dpkg-parsechangelog", "-l", changelog.string(), "-S", name}).output);
        return lines.empty() ? std::string() : lines.front();
    };
    EXPECT_EQ(field("Source"), "vellomir");
    EXPECT_EQ(field("Version"), VELLOMIR_VERSION);
    EXPECT_EQ(field("Maintainer"), Lines(RunCommand({"dpkg-deb", "-f", package_.string(), "Maintainer"}).output).at(0));
}

// lintian, Debian's checks of a package against its policy, finds no error; its output is
// shown when it does.
TEST_F(DebianPackageContents, LintianFindsNoError) {
    const XServer::Result lintian = RunCommand({"lintian", "--fail-on", "error", package_.string()});
    EXPECT_EQ(lintian.status, 0) << lintian.output;
    EXPECT_THAT(lintian.output, testing::Not(testing::ContainsRegex("(^|\n)E: "))) << lintian.output;
}

// The software centre's entry validates, is named after its id, and starts the program through
// the menu entry the package installs.
TEST_F(DebianPackageContents, SoftwareCentreEntryValidatesAndNamesTheMenuEntry) {
    const fs::path metainfo = File("usr/share/metainfo/" VELLOMIR_APPSTREAM_ID ".metainfo.xml");
    const XServer::Result validate = RunCommand({"appstreamcli", "validate", "--no-net", "--pedantic", metainfo.string()});
    EXPECT_EQ(validate.status, 0) << validate.output;
    const std::string xml = ReadText(metainfo);
    EXPECT_THAT(xml, testing::HasSubstr("<id>" VELLOMIR_APPSTREAM_ID "</id>"));
    EXPECT_THAT(xml, testing::HasSubstr("<project_license>MIT AND CC-BY-SA-4.0</project_license>"));
    EXPECT_THAT(xml, testing::HasSubstr("<launchable type=\"desktop-id\">vellomir.desktop</launchable>"));
    EXPECT_TRUE(fs::exists(File("usr/share/applications/vellomir.desktop")));
    for (const char* category : {"Education", "Math"})
        EXPECT_THAT(xml, testing::HasSubstr(std::string("<category>") + category + "</category>"));
    EXPECT_THAT(xml, testing::ContainsRegex("<name xml:lang=\"ru\">[^<]+</name>"));
    EXPECT_THAT(xml, testing::ContainsRegex("<summary xml:lang=\"ru\">[^<]+</summary>"));
}

}  // namespace
