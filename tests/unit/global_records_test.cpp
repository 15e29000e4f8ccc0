// The harness's one restart knows every global record of the program: a record declared in a
// header of the program and missing from RestartState's table fails here, by its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "common/program.h"

namespace {

// The names of the program's global records: "extern Type name;" in its headers, but for the
// catalogue's textures (render/textures.h), which live for the whole run.
std::set<std::string> DeclaredRecords() {
    const std::filesystem::path source = VELLOMIR_SOURCE_DIR;
    const std::regex declaration(R"(^extern\s+[\w:<>, ]+\s+(\w+)\s*;)");
    std::set<std::string> names;
    for (const char* folder : {"app", "base", "platform", "state", "render", "menu", "overlays", "lessons", "viewer", "quiz", "journal"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder)) {
            if (entry.path().extension() != ".h" || entry.path().filename() == "textures.h") continue;
            std::ifstream file(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(file, line))
                if (std::regex_search(line, match, declaration)) names.insert(match[1]);
        }
    }
    return names;
}

TEST(GlobalRecords, RestartStatePutsBackEveryRecordTheProgramDeclares) {
    const std::set<std::string> declared = DeclaredRecords();
    ASSERT_FALSE(declared.empty());
    std::set<std::string> restored;
    for (std::string_view name : RestoredRecords()) restored.emplace(name);
    EXPECT_EQ(restored, declared);
}

}  // namespace
