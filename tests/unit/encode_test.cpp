// The build's conversion of the lesson and test sources: the Windows-1251 bytes, the refusal
// of what the code page lacks, and the folder that holds exactly the converted sources.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "common/temp_folder.h"
#include "tools/content/encode.h"

namespace {

// Reads in binary mode so that "\r\n" and bytes above 0x7F come back unchanged on every platform.
// A file that can't be opened gives an empty string, the same as an empty file, so callers compare
// against non-empty contents.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Gives the bare names of the folder's direct entries, subfolders included, without descending
// into them. The set puts them in a fixed order, which directory_iterator does not promise. A
// missing folder throws and so fails the calling test.
std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

TEST(Encode, CyrillicSourceBecomesWindows1251WithItsLineEnds) {
    // Mixes a bare "\n" with a "\r\n" so that a conversion normalising either one would show up in
    // the bytes.
    const EncodedText text = EncodeSource("<YЁлка>\n№ 5 — «да», 30°\r\nщ·…");
    EXPECT_TRUE(text.problems.empty());
    EXPECT_EQ(text.bytes, "<Y\xA8\xEB\xEA\xE0>\n\xB9 5 \x97 \xAB\xE4\xE0\xBB, 30\xB0\r\n\xF9\xB7\x85");
}

TEST(Encode, RefusesWhatDoesNotConvertNamingLineAndCharacter) {
    const struct {
        const char* what;
        std::string source;
        std::vector<int> lines;
        // Each is looked for in all the messages of the case joined together, so a mention does
        // not say which problem carried it.
        std::vector<std::string> mentions;
    } cases[] = {
        {"a character the code page lacks", "S = a\nd² = a²+b²\n", {2, 2, 2}, {"U+00B2 «²»"}},
        {"minus sign and a Greek letter, one problem each", "a − b\n\nπR\n", {1, 3}, {"U+2212", "U+03C0"}},
        {"a byte that is not UTF-8", "ab\n\xFF\n", {2}, {"UTF-8", "0xFF"}},
        {"a cut-off sequence at the end", "ab\xD0", {1}, {"0xD0"}},
        {"an over-long sequence does not come back unchanged", "x\n\xC1\x81\n", {2}, {"0xC1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EncodedText text = EncodeSource(c.source);
        std::vector<int> lines;
        std::string messages;
        for (const EncodeProblem& problem : text.problems) {
            lines.push_back(problem.line);
            messages += problem.message + "\n";
        }
        EXPECT_EQ(lines, c.lines) << messages;
        for (const std::string& mention : c.mentions) EXPECT_NE(messages.find(mention), std::string::npos) << messages;
    }
}

// The upper-case extension must be accepted, ".gitkeep" must not be copied, and the stale
// removed_1.vlm must be gone afterwards, so a lesson deleted from the sources also disappears from
// the data.
TEST(Encode, FolderHoldsExactlyTheConvertedSources) {
    TempFolder folder;
    folder.Write("src/mngr_telo_1.vlm", "Тело\n");
    folder.Write("src/test_1.VLM", "<Q Куб:>4[6>8>12>10>\n");
    folder.Write("src/.gitkeep", "");
    folder.Write("data/geometry/removed_1.vlm", "stale");
    const std::filesystem::path destination = folder.Path() / "data/geometry";
    std::ostringstream errors;

    ASSERT_TRUE(EncodeFolder(folder.Path() / "src", destination, errors)) << errors.str();
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(Names(destination), (std::set<std::string>{"mngr_telo_1.vlm", "test_1.VLM"}));
    EXPECT_EQ(ReadFile(destination / "mngr_telo_1.vlm"), "\xD2\xE5\xEB\xEE\n");
    // The destination's parent must hold nothing else, so a working folder or file left beside the
    // destination fails here.
    EXPECT_EQ(Names(folder.Path() / "data"), std::set<std::string>{"geometry"});
}

// a_1.vlm converts on its own; only the "³" in b_1.vlm is refused. The old a_1.vlm must still
// survive, because the folder is replaced as a whole or not at all.
TEST(Encode, RefusedSourceLeavesThePreviousFilesAndNothingHalfWritten) {
    TempFolder folder;
    folder.Write("src/a_1.vlm", "верно\n");
    folder.Write("src/b_1.vlm", "строка\nещё\nx³\n");
    folder.Write("data/geometry/a_1.vlm", "previous");
    const std::filesystem::path destination = folder.Path() / "data/geometry";
    std::ostringstream errors;

    EXPECT_FALSE(EncodeFolder(folder.Path() / "src", destination, errors));
    const std::string expected = (folder.Path() / "src/b_1.vlm").string() + ":3: ";
    EXPECT_EQ(errors.str().substr(0, expected.size()), expected) << errors.str();
    EXPECT_NE(errors.str().find("U+00B3"), std::string::npos);
    EXPECT_EQ(Names(destination), std::set<std::string>{"a_1.vlm"});
    EXPECT_EQ(ReadFile(destination / "a_1.vlm"), "previous");
    EXPECT_EQ(Names(folder.Path() / "data"), std::set<std::string>{"geometry"});
}

}  // namespace
