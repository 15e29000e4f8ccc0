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
    // ParsePageLines gives a fixed table, not a list, so this returns kPageLineCount strings
    // however short the file is; each expected list must therefore be 14 long too.
    const PageLines lines = ParsePageLines(bytes);
    std::vector<std::string> out;
    // The page's lines are counted from 1, so the loop starts at 1 and takes in kPageLineCount
    // itself.
    for (std::size_t i = 1; i <= kPageLineCount; ++i) out.emplace_back(lines[i].View());
    return out;
}

// The first lines given, the rest of the 14 empty.
std::vector<std::string> Padded(std::vector<std::string> lines) {
    // resize fills up with empty strings, but would also cut a longer list to 14 without a word.
    lines.resize(kPageLineCount);
    return lines;
}

std::string Numbered(int count) {
    std::string bytes;
    for (int i = 1; i <= count; ++i) bytes += "line" + std::to_string(i) + "\n";
    return bytes;
}

TEST(PageFile, LinesOfTheFile) {
    const std::string longLine(300, 'x');
    // "\x1A" stands as a literal of its own before "c" because a hex escape runs on through every
    // hex digit after it, and c is one.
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
        EXPECT_EQ(Lines(c.bytes), c.lines);
    }
}

// The checker counts the lines past 14 and the over-long ones from the same split.
TEST(PageFile, SplitKeepsEveryLineWhole) {
    const std::string longLine(300, 'x');
    const std::string bytes = Numbered(15) + longLine + "\r\n\x1A" "after";
    const std::vector<std::string_view> lines = SplitPageFile(bytes);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[14], "line15");
    // All 300 characters: the cut to 255 belongs to ParsePageLines, not to the split.
    EXPECT_EQ(lines[15], longLine);
}

TEST(PageFile, ExpectedAnswersAndPictureOfLine14) {
    const std::string answer70(70, '\xE0');
    // The last | parts the picture from the answers, and each | before it parts two answers:
    // "a||p.png" leaves "a|", which is "a" and an empty answer. Without any | there is no picture.
    const struct {
        const char* what;
        std::string line14;
        std::vector<std::string> answers;
        std::string picture;
    } cases[] = {
        {"answer and picture", R"(12|images\pages\cone.png)", {"12"}, R"(images\pages\cone.png)"},
        {"70-character answer keeps 60", answer70 + "|p.png", {std::string(60, '\xE0')}, "p.png"},
        {"no | : the whole line is the answer, no picture", R"(images\pages\cone.png)", {R"(images\pages\cone.png)"},
         ""},
        {"two answers and the picture after the last |", "a|bc|p.png", {"a", "bc"}, "p.png"},
        {"every alternative keeps its own 60", "x|" + answer70 + "|p.png", {"x", std::string(60, '\xE0')}, "p.png"},
        {"an empty alternative is an empty answer", "a||p.png", {"a", ""}, "p.png"},
        {"| first: empty answer", "|p.png", {""}, "p.png"},
        {"answer only", "6|", {"6"}, ""},
        {"empty line", "", {""}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> answers;
        // Copied out in order, so the comparison below also catches a lost, added or swapped
        // alternative.
        for (const ExpectedAnswerText& answer : ExpectedAnswers(c.line14)) answers.emplace_back(answer.View());
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(ExercisePictureName(c.line14).View(), c.picture);
    }
}

// Lines 15..27 are the worked solution; a page of 14 lines, or one whose further lines hold
// only spaces, has none.
TEST(PageFile, SolutionLines) {
    const SolutionLines none = ParseSolutionLines(Numbered(14));
    EXPECT_FALSE(HasSolution(none));
    EXPECT_FALSE(HasSolution(ParseSolutionLines(Numbered(14) + "   \n\n  \n")));

    const SolutionLines lines = ParseSolutionLines(Numbered(30));
    EXPECT_TRUE(HasSolution(lines));
    EXPECT_EQ(lines[1].View(), "line15");
    EXPECT_EQ(lines[13].View(), "line27") << "lines past 27 are not read";

    const SolutionLines short_ = ParseSolutionLines(Numbered(14) + "\n\nonly line 17\r\n");
    EXPECT_TRUE(HasSolution(short_));
    EXPECT_EQ(short_[3].View(), "only line 17");
    EXPECT_TRUE(short_[4].Empty());
    // The 255-character limit holds for solution lines too, here on a last line without a line
    // end.
    EXPECT_EQ(ParseSolutionLines(Numbered(14) + std::string(300, 's'))[1].View(), std::string(255, 's'));
}

TEST(PageFile, PictureNameKeeps100Characters) {
    const std::string name(120, 'n');
    EXPECT_EQ(ExercisePictureName("1|" + name).View(), std::string(100, 'n'));
}

TEST(LessonTable, PageFileNamesAndExercisePages) {
    // The folder counts towards the 20 characters of a base name: this one has 18 and stays whole,
    // while the 25 of the last case lose their final five letters.
    EXPECT_EQ(PageFileName(R"(geometry\mngr_telo)", 3).View(), R"(geometry\mngr_telo_3.vlm)");
    EXPECT_EQ(PageFileName(R"(geometry\rot_sph)", 10).View(), R"(geometry\rot_sph_10.vlm)");
    // Only the first 20 characters of a base name name the file.
    EXPECT_EQ(PageFileName(R"(geometry\abcdefghijklmnop)", 1).View(), R"(geometry\abcdefghijk_1.vlm)");

    // The arguments are the page number and the lesson's page count. Checked while compiling, so a
    // changed rule stops the build.
    static_assert(IsExercisePageNumber(2, 6));    // mngr_try: page 2 is already an exercise
    static_assert(!IsExercisePageNumber(5, 10));  // mngr_prizm: page 5 is still theory
    static_assert(IsExercisePageNumber(10, 10) && !IsExercisePageNumber(11, 10));

    EXPECT_EQ(FindLesson(2, 2)->fileBase, R"(geometry\rot_con)");
    EXPECT_EQ(FindLesson(7, 3)->fileBase, R"(geometry\rot_sph)");  // every other section is section 2
    // A lesson number that the section lacks gives null, which a caller has to test for before
    // using the result.
    EXPECT_EQ(FindLesson(1, 6), nullptr);
    int pages = 0;
    for (const LessonInfo& lesson : kLessons) pages += lesson.pageCount;
    // The sum over all lessons: adding or removing a page in kLessons means changing this number
    // as well.
    EXPECT_EQ(pages, 70);
}

}  // namespace
