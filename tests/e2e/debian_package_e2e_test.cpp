// The Debian packages, the pupil's and the teachers': `cpack -G DEB` on the suite's build folder,
// the packages installed by dpkg into a root folder of the test's own, the program started
// there by the Exec line of its menu entry, as a desktop's menu would start it from /usr.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/settings.h"
#include "common/temp_folder.h"
#include "e2e/harness.h"
#include "e2e/installed_tree.h"

namespace {

namespace fs = std::filesystem;


// The files of the pupil's package outside its data folder, each where it belongs, and no
// other: no teachers' tool and nothing of theirs.
std::set<std::string> ProgramFilesBesideTheData() {
    return {
        "/etc/vellomir/settings.ini",
        "/usr/bin/vellomir",
        "/usr/libexec/vellomir/vellomir",
        "/usr/share/applications/vellomir.desktop",
        "/usr/share/metainfo/" VELLOMIR_APPSTREAM_ID ".metainfo.xml",
        "/usr/share/doc/vellomir/copyright",
        "/usr/share/doc/vellomir/changelog.gz",
        "/usr/share/lintian/overrides/vellomir",
        "/usr/share/icons/hicolor/scalable/apps/vellomir.svg",
        "/usr/share/man/man1/vellomir.1.gz",
        "/usr/share/man/ru/man1/vellomir.1.gz",
    };
}

// The files of the teachers' package: the tools, their manual pages and its own documents.
std::set<std::string> TeacherFiles() {
    return {
        "/usr/bin/vellomir-check",
        "/usr/bin/vellomir-journal",
        "/usr/bin/vellomir-preview",
        "/usr/share/doc/vellomir-teacher/copyright",
        "/usr/share/doc/vellomir-teacher/changelog.gz",
        "/usr/share/man/man1/vellomir-check.1.gz",
        "/usr/share/man/ru/man1/vellomir-check.1.gz",
        "/usr/share/man/man1/vellomir-journal.1.gz",
        "/usr/share/man/ru/man1/vellomir-journal.1.gz",
        "/usr/share/man/man1/vellomir-preview.1.gz",
        "/usr/share/man/ru/man1/vellomir-preview.1.gz",
    };
}

constexpr const char* kPackages[] = {"vellomir", "vellomir-teacher"};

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

bool AnyStartsWith(const std::set<std::string>& names, const std::string& prefix) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) { return name.rfind(prefix, 0) == 0; });
}

// The two packages made once by `cpack -G DEB` on the suite's build folder for the tests of the
// suite, each unpacked beside it, and a root folder with dpkg's database of an empty system to
// install them into.
class DebianPackages : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder;
        // Each test runs in a process of its own, and cpack stages the install rules' files in
        // the build folder itself: the suite's processes take their turns at it.
        const int lock = open(VELLOMIR_BUILD_DIR "/debian-packages.lock", O_CREAT | O_RDWR | O_CLOEXEC, 0644);
        if (lock >= 0) flock(lock, LOCK_EX);
        const XServer::Result cpack = RunCommand({VELLOMIR_CPACK, "-G", "DEB", "--config",
                                                  VELLOMIR_BUILD_DIR "/CPackConfig.cmake", "-B",
                                                  folder_->Path().string()});
        if (lock >= 0) close(lock);
        made_ = cpack.output;
        architecture_ = Lines(RunCommand({"dpkg", "--print-architecture"}).output).at(0);
        for (const char* name : kPackages) {
            fs::create_directories(folder_->Path() / "files" / name);
            RunCommand({"dpkg-deb", "-x", Package(name).string(), (folder_->Path() / "files" / name).string()});
        }
        for (const char* folder : {"info", "updates", "triggers"}) fs::create_directories(Root() / "var/lib/dpkg" / folder);
        for (const char* file : {"status", "available"}) std::ofstream(Root() / "var/lib/dpkg" / file);
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override {
        for (const char* name : kPackages) ASSERT_TRUE(fs::exists(Package(name))) << made_;
    }

    static fs::path Package(const std::string& name) {
        return folder_->Path() / (name + "_" VELLOMIR_VERSION "_" + architecture_ + ".deb");
    }
    // A file of a package as unpacked.
    static fs::path File(const std::string& package, const std::string& path) {
        return folder_->Path() / "files" / package / path;
    }
    static fs::path Root() { return folder_->Path() / "root"; }

    // dpkg -i of one package into the root folder, the libraries and faces it depends on left
    // out (the root has no system to give them).
    static XServer::Result Install(const std::string& name) {
        return RunCommand({"dpkg", "--root=" + Root().string(), "--log=" + (folder_->Path() / "dpkg.log").string(),
                           "--force-not-root", "--force-depends", "-i", Package(name).string()});
    }
    // Every regular file a package installed into the root folder outside the data folder; the
    // paths it lists outside /usr go to `outsideUsr`.
    static std::set<std::string> InstalledFiles(const std::string& name, std::vector<std::string>& outsideUsr) {
        std::set<std::string> files;
        for (const std::string& path : Lines(RunCommand({"dpkg", "--root=" + Root().string(), "-L", name}).output)) {
            if (path != "/." && path != "/usr" && path.rfind("/usr/", 0) != 0) outsideUsr.push_back(path);
            if (fs::is_regular_file(Root() / path.substr(1)) && path.rfind("/usr/share/vellomir/", 0) != 0)
                files.insert(path);
        }
        return files;
    }
    static std::string Field(const std::string& name, const std::string& field) {
        const std::vector<std::string> lines = Lines(RunCommand({"dpkg-deb", "-f", Package(name).string(), field}).output);
        return lines.empty() ? std::string() : lines.front();
    }

    static inline TempFolder* folder_ = nullptr;
    static inline std::string made_;
    static inline std::string architecture_;
};

// The manual pages among `paths` format without a warning, in English and in Russian, and their
// NAME lines give the index of whatis and apropos.
void ExpectManualPagesFormat(const fs::path& root, const std::set<std::string>& paths) {
    for (const std::string& path : paths) {
        if (path.rfind("/usr/share/man/", 0) != 0) continue;
        const std::string page = (root / path.substr(1)).string();
        const XServer::Result warnings =
            RunCommand({"sh", "-c", "MANROFFOPT=-ww man -E UTF-8 -l \"$1\" 2>&1 >/dev/null", "sh", page});
        EXPECT_EQ(warnings.status, 0) << path;
        EXPECT_EQ(warnings.output, "") << path;
        EXPECT_EQ(RunCommand({"lexgrog", page}).status, 0) << path;
    }
}

// The pupil's package installed alone: its files under /usr and its settings file in /etc, the
// packages it needs at run time besides the libraries it links (the font faces fontconfig gives
// it and Mesa's software driver) and none that only the teachers' tools need; then the program
// started by the Exec line of its menu entry, as a desktop's menu would start it from /usr.
TEST_F(DebianPackages, PupilsPackageInstallsAloneAndStartsFromItsMenuEntry) {
    const XServer::Result install = Install("vellomir");
    ASSERT_EQ(install.status, 0) << install.output;
    EXPECT_EQ(RunCommand({"dpkg-query", "--root=" + Root().string(), "-W", "-f=${Status}", "vellomir"}).output,
              "install ok installed");

    EXPECT_EQ(Field("vellomir", "Package"), "vellomir");
    EXPECT_EQ(Field("vellomir", "Version"), VELLOMIR_VERSION);
    EXPECT_EQ(Field("vellomir", "Section"), "education");
    EXPECT_EQ(Field("vellomir", "Architecture"), architecture_);
    const std::string dependsField = Field("vellomir", "Depends");
    const std::set<std::string> depends = DependedOn(dependsField);
    for (const char* needed : {"fonts-liberation2", "fonts-urw-base35", "fonts-dejavu-core", "libgl1-mesa-dri"})
        EXPECT_TRUE(depends.count(needed)) << needed << " in " << dependsField;
    EXPECT_TRUE(AnyStartsWith(depends, "libglut")) << "the libraries found by dpkg-shlibdeps in " << dependsField;
    for (const char* teachersOnly : {"libosmesa", "libxlsxwriter", "vellomir-teacher"})
        EXPECT_FALSE(AnyStartsWith(depends, teachersOnly)) << teachersOnly << " in " << dependsField;
    EXPECT_FALSE(AnyStartsWith(depends, "libstb")) << "the program decodes with its own build of the header, in "
                                                   << dependsField;

    // Every file under /usr: the data folder as the build assembled it, and beside it only the
    // launcher, the program, the menu entry, the icon, the manual pages and the documents.
    std::vector<std::string> outsideUsr;
    const std::set<std::string> besideTheData = InstalledFiles("vellomir", outsideUsr);
    EXPECT_EQ(outsideUsr, (std::vector<std::string>{"/etc", "/etc/vellomir", "/etc/vellomir/settings.ini"}));

    // The settings file, a conffile: commented, every key taken, the journal off.
    EXPECT_THAT(RunCommand({"dpkg-query", "--root=" + Root().string(), "-W", "-f=${Conffiles}", "vellomir"}).output,
                testing::StartsWith(" /etc/vellomir/settings.ini "));
    std::ifstream settingsFile(Root() / "etc/vellomir/settings.ini", std::ios::binary);
    const std::string settingsBytes((std::istreambuf_iterator<char>(settingsFile)), std::istreambuf_iterator<char>());
    const SettingsRead settings = ParseSettings(settingsBytes);
    EXPECT_TRUE(settings.problems.empty());
    EXPECT_TRUE(settings.settings.journal.folder.empty());
    EXPECT_EQ(settings.settings.test.draw.questions, 10);
    EXPECT_TRUE(settings.settings.test.draw.randomOrder) << "tests that differ from desk to desk";
    EXPECT_TRUE(settings.settings.test.draw.shuffleOptions);
    EXPECT_TRUE(settings.settings.test.review);
    EXPECT_EQ(settings.settings.test.marks.five, 91);
    EXPECT_EQ(settings.settings.test.marks.four, 80);
    EXPECT_EQ(settings.settings.test.marks.three, 41);
    EXPECT_EQ(besideTheData, ProgramFilesBesideTheData());
    EXPECT_EQ(FilesUnder(Root() / "usr/share/vellomir"), FilesUnder(VELLOMIR_DATA_DIR));
    ExpectManualPagesFormat(Root(), besideTheData);

    // The menu entry names the launcher in /usr, not in a folder the package was made in.
    const fs::path entry = Root() / "usr/share/applications/vellomir.desktop";
    const XServer::Result validate = RunCommand({"desktop-file-validate", entry.string()});
    EXPECT_EQ(validate.status, 0) << validate.output;
    const std::string exec = EntryValue(entry, "Exec");
    ASSERT_EQ(exec, "\"/usr/bin/vellomir\"");

    // The Exec line's launcher in the root folder.
    ExpectLauncherShowsTheFirstPage(Root().string() + exec.substr(1, exec.size() - 2));
}

// The teachers' package on top of the pupil's: the tools and their pages and nothing else, the
// program's package of the same version, the preview's OSMesa and the report's libxlsxwriter
// among what it needs, and the
// content check and the journal report finding the data of the pupil's package by their own place.
TEST_F(DebianPackages, TeachersPackageHoldsTheToolsAndNeedsTheProgram) {
    for (const char* name : kPackages) {
        const XServer::Result install = Install(name);
        ASSERT_EQ(install.status, 0) << name << "\n" << install.output;
    }
    EXPECT_EQ(Field("vellomir-teacher", "Package"), "vellomir-teacher");
    EXPECT_EQ(Field("vellomir-teacher", "Version"), VELLOMIR_VERSION);
    EXPECT_EQ(Field("vellomir-teacher", "Section"), "education");
    EXPECT_NE(Field("vellomir-teacher", "Description"), Field("vellomir", "Description"));
    const std::string dependsField = Field("vellomir-teacher", "Depends");
    EXPECT_THAT(dependsField, testing::HasSubstr("vellomir (= " VELLOMIR_VERSION ")"));
    EXPECT_TRUE(AnyStartsWith(DependedOn(dependsField), "libosmesa")) << dependsField;
    EXPECT_TRUE(AnyStartsWith(DependedOn(dependsField), "libxlsxwriter")) << "the workbook's library in " << dependsField;

    std::vector<std::string> outsideUsr;
    const std::set<std::string> files = InstalledFiles("vellomir-teacher", outsideUsr);
    EXPECT_EQ(outsideUsr, std::vector<std::string>{});
    EXPECT_EQ(files, TeacherFiles());
    ExpectManualPagesFormat(Root(), files);

    ExpectCheckPassesOnItsData(Root() / "usr");
    ExpectJournalReportFindsItsData(Root() / "usr");
}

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
// gives it and the legal code of CC BY-SA 4.0 as content/LICENSE does, to the last section; in
// each package, as Debian wants a copyright file in every one.
TEST_F(DebianPackages, CopyrightFileGivesBothLicencesWhole) {
  for (const char* package : kPackages) {
    SCOPED_TRACE(package);
    const std::string copyright = ReadText(File(package, "usr/share/doc/" + std::string(package) + "/copyright"));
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
}

// The changelog is Debian's format and its newest entry is the package's version, so a version
// raised without an entry fails here.
TEST_F(DebianPackages, ChangelogsNewestEntryIsThePackagesVersion) {
    for (const char* package : kPackages) {
        SCOPED_TRACE(package);
        const fs::path changelog = folder_->Path() / (std::string(package) + ".changelog");
        ASSERT_EQ(RunCommand({"sh", "-c", "gzip -dc \"$1\" > \"$2\"", "sh",
                              File(package, "usr/share/doc/" + std::string(package) + "/changelog.gz").string(),
                              changelog.string()})
                      .status,
                  0);
        const auto field = [&](const char* name) {
            const std::vector<std::string> lines =
                Lines(RunCommand({"dpkg-parsechangelog", "-l", changelog.string(), "-S", name}).output);
            return lines.empty() ? std::string() : lines.front();
        };
        EXPECT_EQ(field("Source"), "vellomir");
        EXPECT_EQ(field("Version"), VELLOMIR_VERSION);
        EXPECT_EQ(field("Maintainer"), Field(package, "Maintainer"));
    }
}

// lintian, Debian's checks of a package against its policy, finds no error and no warning in
// either package (the one it is told to pass over, with its reason, aside); its output, each
// line naming its package, is shown when it does. One run for both: most of lintian's time is
// its own start.
TEST_F(DebianPackages, LintianFindsNoErrorOrWarning) {
    const XServer::Result lintian = RunCommand({"lintian", "--fail-on", "error,warning", Package(kPackages[0]).string(),
                                                Package(kPackages[1]).string()});
    EXPECT_EQ(lintian.status, 0) << lintian.output;
    EXPECT_THAT(lintian.output, testing::Not(testing::ContainsRegex("(^|\n)[EW]: "))) << lintian.output;
}

// The software centre's entry validates, is named after its id, and starts the program through
// the menu entry the package installs.
TEST_F(DebianPackages, SoftwareCentreEntryValidatesAndNamesTheMenuEntry) {
    const fs::path metainfo = File("vellomir", "usr/share/metainfo/" VELLOMIR_APPSTREAM_ID ".metainfo.xml");
    const XServer::Result validate = RunCommand({"appstreamcli", "validate", "--no-net", "--pedantic", metainfo.string()});
    EXPECT_EQ(validate.status, 0) << validate.output;
    const std::string xml = ReadText(metainfo);
    EXPECT_THAT(xml, testing::HasSubstr("<id>" VELLOMIR_APPSTREAM_ID "</id>"));
    EXPECT_THAT(xml, testing::HasSubstr("<project_license>MIT AND CC-BY-SA-4.0</project_license>"));
    EXPECT_THAT(xml, testing::HasSubstr("<launchable type=\"desktop-id\">vellomir.desktop</launchable>"));
    EXPECT_TRUE(fs::exists(File("vellomir", "usr/share/applications/vellomir.desktop")));
    for (const char* category : {"Education", "Math"})
        EXPECT_THAT(xml, testing::HasSubstr(std::string("<category>") + category + "</category>"));
    EXPECT_THAT(xml, testing::ContainsRegex("<name xml:lang=\"ru\">[^<]+</name>"));
    EXPECT_THAT(xml, testing::ContainsRegex("<summary xml:lang=\"ru\">[^<]+</summary>"));
}

}  // namespace
