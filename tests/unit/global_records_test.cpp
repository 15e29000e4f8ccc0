// The harness's one restart knows every global record of the program: a record of the program
// that RestartState neither puts back nor names as kept fails here, by its name. A record is
// an extern one declared in a header, or any variable defined at namespace scope, a file's own
// in an unnamed namespace and an inline one in a header among them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "common/program.h"

namespace {

// A definition starts at the left margin, as the house style writes every namespace-scope one:
// a type and a name, perhaps an initialiser, and no parameter list; constants (constexpr,
// const) are no records. Function pointers have a pattern of their own.
const std::regex kExtern(R"(^extern\s+[\w:<>, ]+\s+(\w+)\s*;)");
const std::regex kDefinition(
    R"(^(?!(?:static\s+|inline\s+)*(?:constexpr|const|using|return|typedef|template|struct|enum|class|namespace|extern|static_assert|friend)\b)(?:static\s+|inline\s+)*[A-Za-z_][\w:<>, *&]*?\s+\*?(\w+)\s*(?:=[^;()]*|\{[^;]*\})?;)");
const std::regex kFunctionPointer(R"(^(?:static\s+|inline\s+)?[\w:]+\s*\(\*(\w+)\)\(.*\)\s*=.*;)");

// The names of the program's global records, in the program's own folders, but for the
// catalogue's textures (render/textures.*), which live for the whole run, and the Windows side
// of the platform, which this build does not hold.
std::set<std::string> ProgramRecords() {
    const std::filesystem::path source = VELLOMIR_SOURCE_DIR;
    std::set<std::string> names;
    for (const char* folder :
         {"app", "base", "platform", "state", "settings", "render", "menu", "overlays", "lessons", "viewer", "quiz", "journal"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder)) {
            const std::filesystem::path& path = entry.path();
            const bool source = path.extension() == ".h" || path.extension() == ".cpp";
            if (!source || path.stem() == "textures" || path.parent_path().filename() == "windows") continue;
            std::ifstream file(path);
            std::string line;
            std::smatch match;
            while (std::getline(file, line)) {
                line = line.substr(0, line.find("//"));
                if (std::regex_search(line, match, kExtern) || std::regex_search(line, match, kDefinition) ||
                    std::regex_search(line, match, kFunctionPointer))
                    names.insert(match[1]);
            }
        }
    }
    return names;
}

TEST(GlobalRecords, RestartStatePutsBackEveryRecordTheProgramHas) {
    const std::set<std::string> program = ProgramRecords();
    std::set<std::string> restored, kept, both;
    for (std::string_view name : RestoredRecords()) restored.emplace(name);
    for (std::string_view name : KeptRecords()) kept.emplace(name);
    for (const std::string& name : kept)
        if (restored.count(name) != 0) both.insert(name);
    EXPECT_TRUE(both.empty()) << "both put back and kept: " << testing::PrintToString(both);
    std::set<std::string> known = restored;
    known.insert(kept.begin(), kept.end());
    EXPECT_EQ(known, program);
    // The records the scan must see, of each kind: an extern one, a file's own, an inline one.
    for (const char* name :
         {"app", "lesson", "framePace", "windowDrawn", "lastView", "fontScreen", "kept", "keyInterceptor"})
        EXPECT_EQ(program.count(name), 1u) << name;
}

}  // namespace
