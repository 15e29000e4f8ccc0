// Lesson page files read from their bytes: line ends, the end-of-file byte, the 14 lines and
// their capacity, and the expected answer and picture of line 14.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/lesson_table.h"
#include "lessons/page_file.h"

namespace {

// The 14 lines as plain strings, for comparison.
std::vector<std::string> Lines(std::string_view bytes) {
    // Kept in a local because the views taken below must not outlive the parsed lines.
    const PageLines lines = ParsePageLines(bytes);
    std::vector<std::string> out;
    // Page lines are numbered from 1, so the loop skips index 0 and includes kPageLineCount
    // itself; each view is copied into a string that owns its characters.
    for (std::size_t i = 1; i <= kPageLineCount; ++i) out.emplace_back(lines[i].View());
    return out;
}

// The first lines given, the rest of the 14 empty.
std::vector<std::string> Padded(std::vector<std::string> lines) {
    // New elements are empty strings, so Padded({}) is the 14 empty lines expected of an empty
    // file.
    lines.resize(kPageLineCount);
    return lines;
}

std::string Numbered(int count) {
    std::string bytes;
    // Every line gets its LF, the last one too: a count of 2 gives "line1\nline2\n".
    for (int i = 1; i <= count; ++i) bytes += "line" + std::to_string(i) + "\n";
    return bytes;
}

TEST(PageFile, LinesOfTheFile) {
    // 45 characters over the 255 a line keeps, so the excess must be dropped, not carried into the
    // next line.
    const std::string longLine(300, 'x');
    // The literals with Ctrl-Z are split after \x1A because a hex escape takes every hex digit
    // that follows: unsplit, the "c" would become part of the number.
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"LF", "a\nb\n", Padded({"a", "b"})},
        {"CR LF", "a\r\nb\r\n", Padded({"a", "b"})},
        {"lone CR", "a\rb\r", Padded({"a", "b"})},
        {"LF CR is two line ends", "a\n\rb", Padded({"a", "", "b"})},
        {"no line end after the last line", "a\nb", Padded({"a", "b"})},
        {"empty lines stay lines", "\n\nc\n", Padded({"", "", "c"})},
        {"Ctrl-Z at the start of line 3", "a\nb\n\x1A" "c\nd\n", Padded({"a", "b"})},
        {"Ctrl-Z inside a line ends it and the file", "ab\x1A" "cd\ne\n", Padded({"ab"})},
        {"20 lines: the first 14", Numbered(20),
         {"line1", "line2", "line3", "line4", "line5", "line6", "line7", "line8", "line9", "line10", "line11",
          "line12", "line13", "line14"}},
        {"3 lines: the rest empty, line 14 too", Numbered(3), Padded({"line1", "line2", "line3"})},
        {"empty file", "", Padded({})},
        {"300 characters keep 255, the next line follows", longLine + "\nnext\n",
         Padded({std::string(255, 'x'), "next"})},
        {"Windows-1251 bytes pass unchanged", "\xCA\xF3\xE1\n", Padded({"\xCA\xF3\xE1"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All 14 lines are compared, so text left in a line that should be empty fails the case
        // too.
        EXPECT_EQ(Lines(c.bytes), c.lines);
    }
}

// The checker counts the lines past 14 and the over-long ones from the same split.
TEST(PageFile, SplitKeepsEveryLineWhole) {
    const std::string longLine(300, 'x');
    // The file splits into 15 numbered lines and the long one, 16 in all: Ctrl-Z right after the
    // CR LF starts no line of its own, and "after" is never reached.
    const std::string bytes = Numbered(15) + longLine + "\r\n\x1A" "after";
    const std::vector<std::string_view> lines = SplitPageFile(bytes);
    // Stops the test on a wrong count, since the indexes below would otherwise run past the end.
    ASSERT_EQ(lines.size(), 16u);
    // This vector counts from 0, unlike the page lines, so index 14 is the fifteenth line.
    EXPECT_EQ(lines[14], "line15");
    EXPECT_EQ(lines[15], longLine);
}

TEST(PageFile, ExpectedAnswerAndPictureOfLine14) {
    // Ten characters more than an answer keeps; the byte lies outside ASCII, so the cut is checked
    // on such text as well.
    const std::string answer70(70, '\xE0');
    // With several bars the first one splits the line: "6|a|b|c.png" gives "6" and "a|b|c.png",
    // which loses its remaining bars and becomes "abc.png".
    const struct {
        const char* what;
        std::string line14;
        std::string answer;
        std::string picture;
    } cases[] = {
        {"answer and picture", R"(12|images\pages\cone.png)", "12", R"(images\pages\cone.png)"},
        {"70-character answer keeps 60", answer70 + "|p.png", std::string(60, '\xE0'), "p.png"},
        {"no | : the whole line is the answer, no picture", R"(images\pages\cone.png)", R"(images\pages\cone.png)",
         ""},
        {"several |: answer before the first, the others dropped from the name", "6|a|b|c.png", "6", "abc.png"},
        {"| first: empty answer", "|p.png", "", "p.png"},
        {"answer only", "6|", "6", ""},
        {"empty line", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both functions take the same whole line, and each finds its own part of it.
        EXPECT_EQ(ExpectedAnswer(c.line14).View(), c.answer);
        EXPECT_EQ(ExercisePictureName(c.line14).View(), c.picture);
    }
}

TEST(PageFile, PictureNameKeeps100Characters) {
    const std::string name(120, 'n');
    // The limit counts the name alone: if "1|" used up part of it, only 98 letters would be left.
    EXPECT_EQ(ExercisePictureName("1|" + name).View(), std::string(100, 'n'));
}

// In the cut name below, "geometry\" takes 9 of the 20 characters, which leaves 11 letters, a to
// k; the page number and extension are added after the cut.
TEST(LessonTable, PageFileNamesAndExercisePages) {
    EXPECT_EQ(PageFileName(R"(geometry\mngr_telo)", 3).View(), R"(geometry\mngr_telo_3.vlm)");
    EXPECT_EQ(PageFileName(R"(geometry\rot_sph)", 10).View(), R"(geometry\rot_sph_10.vlm)");
    // Only the first 20 characters of a base name name the file.
    EXPECT_EQ(PageFileName(R"(geometry\abcdefghijklmnop)", 1).View(), R"(geometry\abcdefghijk_1.vlm)");

    // The arguments are the page and the lesson's page count; a broken rule stops the build
    // instead of failing at run time.
    static_assert(IsExercisePageNumber(2, 6));    // mngr_try: page 2 is already an exercise
    static_assert(!IsExercisePageNumber(5, 10));  // mngr_prizm: page 5 is still theory
    // The last page is an exercise, but a number past the page count is not.
    static_assert(IsExercisePageNumber(10, 10) && !IsExercisePageNumber(11, 10));

    EXPECT_EQ(FindLesson(2, 2)->fileBase, R"(geometry\rot_con)");
    EXPECT_EQ(FindLesson(7, 3)->fileBase, R"(geometry\rot_sph)");  // every other section is section 2
    // Section 1 has five lessons, so 6 is the first number past its end.
    EXPECT_EQ(FindLesson(1, 6), nullptr);
    int pages = 0;
    for (const LessonInfo& lesson : kLessons) pages += lesson.pageCount;
    // The total over both sections; adding or removing a page in the table means changing this
    // number as well.
    EXPECT_EQ(pages, 68);
}

}  // namespace
