// Opening a lesson and turning its pages, with page files in a folder of the test's own:
// which file is read when, what the page lines hold, which picture is loaded, and the report
// and the message when a page file cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/cp1251_bytes.h"
#include "common/temp_folder.h"
#include "lessons/exercise.h"
#include "lessons/lesson_pages.h"
#include "lessons/lesson_screen.h"
#include "platform/field_keys.h"
#include "platform/keys.h"
#include "state/app_state.h"
#include "unit/lesson_spies.h"

namespace {

// A page file whose first line says which page it is, with a picture line 14.
std::string Page(const std::string& first, const std::string& line14) {
    std::string bytes = first + "\n";
    for (int i = 2; i <= 13; ++i) bytes += "\n";
    return bytes + line14 + "\n";
}

class LessonPagesTest : public testing::Test {
protected:
    void SetUp() override {
        app = AppState{};
        lesson = LessonState{};
        picturesLoaded.clear();
        // Section 1 lesson 5 (mngr_try, 6 pages: page 1 theory, pages 2..6 exercises) and
        // section 2 lesson 1 (rot_cylin, 9 pages), page 1 of each.
        for (int page = 1; page <= 6; ++page)
            WritePage("mngr_try", page, Page("try " + std::to_string(page), page == 1 ? "t1.png" : "a|e.png"));
        for (int page = 1; page <= 9; ++page)
            WritePage("rot_cylin", page,
                      Page("cylin " + std::to_string(page), (page >= 5 ? "n|c" : "c") + std::to_string(page) + ".png"));
    }

    void WritePage(const std::string& base, int page, const std::string& bytes) {
        folder.Write("geometry/" + base + "_" + std::to_string(page) + ".vlm", bytes);
    }

    void Open(int section, int lessonIndex) {
        app.section = static_cast<std::uint8_t>(section);
        app.lessonCount = section == 1 ? 5 : 3;
        app.lessonIndex = static_cast<std::uint8_t>(lessonIndex);
        app.lessonOpen = false;
        LessonNavigate(NavEnter);
    }

    std::string Line(int i) const { return std::string(lesson.lessonLines[i].View()); }

    TempFolder folder;
    WorkingDirectory cwd{folder.Path()};
};

TEST_F(LessonPagesTest, OpeningReadsPage1AndLoadsTheWholeLine14) {
    Open(1, 5);
    EXPECT_TRUE(app.lessonOpen);
    EXPECT_EQ(lesson.lessonFileBase.View(), R"(geometry\mngr_try)");
    EXPECT_EQ(lesson.lessonPageCount, 6);
    EXPECT_EQ(lesson.lessonPage, 1);
    EXPECT_EQ(lesson.loadedPage, 1);
    EXPECT_EQ(Line(1), "try 1");
    EXPECT_EQ(picturesLoaded, std::vector<std::string>{"t1.png"});
}

// A theory page's picture is named by the whole of line 14, up to its 255 characters; an
// exercise page's name after the "|" keeps its first 100.
TEST_F(LessonPagesTest, PictureNamesTakeTheirWholeLine) {
    const std::string longName = "images/" + std::string(240, 'p') + ".png";  // 251 characters
    WritePage("mngr_try", 1, Page("try 1", longName));
    WritePage("mngr_try", 2, Page("try 2", "a|" + longName));
    Open(1, 5);
    EXPECT_EQ(picturesLoaded.back(), longName);
    LessonNavigate(NavRight);
    EXPECT_EQ(picturesLoaded.back(), longName.substr(0, 100));
}

// Page 2 of a six-page lesson is already an exercise: its picture is what follows the "|".
// Page 5 of the nine-page cylinder lesson is its first exercise, page 4 still theory.
TEST_F(LessonPagesTest, ExercisePagesTakeThePictureAfterTheBar) {
    Open(1, 5);
    LessonNavigate(NavRight);
    EXPECT_TRUE(IsExercisePage());
    EXPECT_EQ(picturesLoaded.back(), "e.png");

    Open(2, 1);
    for (int i = 0; i < 3; ++i) LessonNavigate(NavRight);
    EXPECT_EQ(lesson.lessonPage, 4);
    EXPECT_FALSE(IsExercisePage());
    LessonNavigate(NavRight);
    EXPECT_TRUE(IsExercisePage());
    EXPECT_EQ(picturesLoaded.back(), "c5.png");
}

// Turning back on page 1 and forward on the last page read nothing: a page file changed on
// disk meanwhile is not seen. Back on page 1 still loads the picture and clears the exercise;
// forward on the last page does nothing at all.
TEST_F(LessonPagesTest, TheEndsOfALessonReadNothing) {
    Open(1, 5);
    WritePage("mngr_try", 1, Page("changed", "x.png"));
    lesson.exerciseVerdict = VerdictWrong;
    lesson.exerciseFailures = 2;
    lesson.exerciseInput.Assign("abc");
    LessonNavigate(NavLeft);
    EXPECT_EQ(lesson.lessonPage, 1);
    EXPECT_EQ(Line(1), "try 1");
    EXPECT_EQ(picturesLoaded, (std::vector<std::string>{"t1.png", "t1.png"}));
    EXPECT_EQ(lesson.exerciseVerdict, VerdictNone);
    EXPECT_EQ(lesson.exerciseFailures, 0);
    EXPECT_TRUE(lesson.exerciseInput.Empty());

    for (int i = 0; i < 5; ++i) LessonNavigate(NavRight);
    ASSERT_EQ(lesson.lessonPage, 6);
    WritePage("mngr_try", 6, Page("changed", "a|x.png"));
    lesson.exerciseVerdict = VerdictRight;
    const std::size_t loads = picturesLoaded.size();
    LessonNavigate(NavRight);
    EXPECT_EQ(lesson.lessonPage, 6);
    EXPECT_EQ(Line(1), "try 6");
    EXPECT_EQ(picturesLoaded.size(), loads);
    EXPECT_EQ(lesson.exerciseVerdict, VerdictRight) << "the verdict on the last page stays";
}

// An answer through the lesson screen's keys: Enter, the text, Enter, then a frame.
void Answer(const std::string& text) {
    LessonKey(13);
    for (char c : text) LessonKey(static_cast<unsigned char>(c));
    LessonKey(13);
    AdvanceExercise();
}

// Each exercise stays as it was left for the rest of the run: turning away and back, and
// closing the lesson and opening it again, show the same verdict and attempts left. The
// expected answer of the pages of mngr_try is "a".
TEST_F(LessonPagesTest, ExercisesStayAsTheyWereLeftForTheRun) {
    Open(1, 5);
    LessonNavigate(NavRight);  // page 2
    for (const char* wrong : {"x", "y", "z"}) Answer(wrong);
    ASSERT_EQ(lesson.exerciseFailures, 3);
    LessonNavigate(NavRight);
    EXPECT_EQ(lesson.exerciseFailures, 0) << "page 3 is fresh";
    EXPECT_EQ(lesson.exerciseVerdict, VerdictNone);
    Answer("x");  // one wrong on page 3
    LessonNavigate(NavLeft);
    EXPECT_EQ(lesson.lessonPage, 2);
    EXPECT_EQ(lesson.exerciseFailures, 3) << "an exhausted exercise stays exhausted after Right, Left";
    EXPECT_EQ(lesson.exerciseVerdict, VerdictWrong);
    Answer("a");
    EXPECT_EQ(lesson.exerciseVerdict, VerdictWrong) << "no attempt is given back";

    LessonNavigate(NavRight);
    LessonNavigate(NavRight);  // page 4
    Answer("a");
    ASSERT_EQ(lesson.exerciseVerdict, VerdictRight);
    app.lessonOpen = false;  // Escape: the lesson closed
    Open(1, 5);
    const struct {
        int page;
        Verdict verdict;
        int failures;
    } kept[] = {{2, VerdictWrong, 3}, {3, VerdictWrong, 1}, {4, VerdictRight, 0}, {5, VerdictNone, 0}};
    for (const auto& page : kept) {
        LessonNavigate(NavRight);
        SCOPED_TRACE(lesson.lessonPage);
        ASSERT_EQ(lesson.lessonPage, page.page);
        EXPECT_EQ(lesson.exerciseVerdict, page.verdict);
        EXPECT_EQ(lesson.exerciseFailures, page.failures);
    }
    // Page 3 goes on from its second attempt.
    LessonNavigate(NavLeft);
    LessonNavigate(NavLeft);
    Answer("a");
    EXPECT_EQ(lesson.exerciseVerdict, VerdictRight);
    EXPECT_EQ(lesson.exerciseFailures, 1);

    // Another lesson's page of the same number is its own.
    app.lessonOpen = false;
    Open(2, 1);
    for (int i = 0; i < 4; ++i) LessonNavigate(NavRight);  // rot_cylin page 5, its answer "n"
    EXPECT_EQ(lesson.exerciseVerdict, VerdictNone);
    EXPECT_EQ(lesson.exerciseFailures, 0);

    // A new run starts fresh.
    lesson = LessonState{};
    app.lessonOpen = false;
    Open(1, 5);
    LessonNavigate(NavRight);
    EXPECT_EQ(lesson.exerciseFailures, 0);
}

// What is not kept: the text typed into the field and the view of the worked solution.
TEST_F(LessonPagesTest, TheTypedTextAndTheSolutionViewDoNotStay) {
    WritePage("mngr_try", 2, Page("try 2", "a|e.png") + "solution\n");
    Open(1, 5);
    LessonNavigate(NavRight);
    EXPECT_EQ(lesson.lessonSolution[1].View(), "solution");
    Answer("a");
    LessonKey(kKeyF2);
    ASSERT_TRUE(lesson.solutionShown);
    LessonNavigate(NavRight);
    EXPECT_FALSE(lesson.solutionShown);
    EXPECT_FALSE(HasSolution(lesson.lessonSolution)) << "page 3 has none";
    LessonKey(13);
    LessonKey('q');
    LessonNavigate(NavLeft);
    EXPECT_TRUE(lesson.exerciseInput.Empty());
    EXPECT_FALSE(lesson.solutionShown);
    EXPECT_EQ(lesson.exerciseVerdict, VerdictRight);
}

TEST_F(LessonPagesTest, EveryOpeningStartsOnPage1OfTheLessonChosen) {
    Open(1, 5);
    for (int i = 0; i < 3; ++i) LessonNavigate(NavRight);
    app.lessonOpen = false;  // Escape
    Open(1, 5);
    EXPECT_EQ(lesson.lessonPage, 1);
    EXPECT_EQ(Line(1), "try 1");

    // Closed on page 1 and another lesson opened: page 1 of the other one, though the page
    // number held is the same.
    app.lessonOpen = false;
    Open(2, 1);
    EXPECT_EQ(Line(1), "cylin 1");
    EXPECT_EQ(lesson.lessonPageCount, 9);
}

TEST_F(LessonPagesTest, ListAndPageActionsActOnlyInTheirView) {
    const struct {
        int lessonCount;
        int from;
        NavAction action;
        int to;
    } rows[] = {
        {5, 1, NavUp, 5}, {5, 5, NavDown, 1}, {5, 3, NavUp, 2}, {5, 3, NavDown, 4},
        {3, 1, NavUp, 3}, {3, 3, NavDown, 1}, {3, 2, NavLeft, 2}, {3, 2, NavRight, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "count " << row.lessonCount << " from " << row.from << " action "
                                        << int(row.action));
        app.lessonCount = static_cast<std::uint8_t>(row.lessonCount);
        app.lessonIndex = static_cast<std::uint8_t>(row.from);
        LessonNavigate(row.action);
        EXPECT_EQ(app.lessonIndex, row.to);
        EXPECT_TRUE(picturesLoaded.empty());
    }

    Open(1, 5);
    LessonNavigate(NavDown);
    LessonNavigate(NavUp);
    LessonNavigate(NavEnter);
    EXPECT_EQ(app.lessonIndex, 5);
    EXPECT_EQ(lesson.lessonPage, 1);
    EXPECT_EQ(picturesLoaded.size(), 1u);
}

// The page files as the reader meets them on disk; the rules of the lines themselves are the
// page file's tests. A lesson of one page keeps reading the same file.
TEST_F(LessonPagesTest, PageFilesOfEveryLineEnd) {
    const std::string longLine(300, 'x');
    std::string twenty;
    for (int i = 1; i <= 20; ++i) twenty += std::to_string(i) + "\n";
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::pair<int, std::string>> lines;  // the lines not empty
    } rows[] = {
        {"LF", "a\nb\n\nd\n", {{1, "a"}, {2, "b"}, {4, "d"}}},
        {"CR LF", "a\r\nb\r\n\r\nd\r\n", {{1, "a"}, {2, "b"}, {4, "d"}}},
        {"CR only", "a\rb\r\rd\r", {{1, "a"}, {2, "b"}, {4, "d"}}},
        {"Ctrl-Z at the start of line 3", "a\nb\n\x1A" "c\nd\n", {{1, "a"}, {2, "b"}}},
        {"empty", "", {}},
        {"300 characters", longLine + "\nb\n", {{1, std::string(255, 'x')}, {2, "b"}}},
        {"3 lines", "a\nb\nc\n", {{1, "a"}, {2, "b"}, {3, "c"}}},
        {"20 lines", twenty,
         {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}, {8, "8"}, {9, "9"}, {10, "10"},
          {11, "11"}, {12, "12"}, {13, "13"}, {14, "14"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        folder.Write("geometry/page_1.vlm", row.bytes);
        lesson = LessonState{};
        ReadLessonFile(R"(geometry\page)", 1, true);
        std::vector<std::pair<int, std::string>> held;
        for (int i = 1; i <= 14; ++i)
            if (!Line(i).empty()) held.emplace_back(i, Line(i));
        EXPECT_EQ(held, row.lines);
    }
}

// A page file written on Windows with capitals in its name is still found.
TEST_F(LessonPagesTest, APageFileNamedInCapitalsIsFound) {
    folder.Write("geometry/MNGR_TELO_1.VLM", Page("telo 1", "p.png"));
    Open(1, 1);
    EXPECT_EQ(Line(1), "telo 1");
}

// A page file that cannot be read is named on standard error and in the page's place; the
// lesson goes on: the page number, the turns, and no exercise on that page.
TEST_F(LessonPagesTest, APageFileThatCannotBeReadIsShownInThePagesPlace) {
    Open(1, 5);
    LessonNavigate(NavRight);
    std::filesystem::remove(folder.Path() / "geometry/mngr_try_3.vlm");
    std::filesystem::remove(folder.Path() / "geometry/mngr_try_4.vlm");
    std::filesystem::create_directories(folder.Path() / "geometry/mngr_try_4.vlm");
    testing::internal::CaptureStderr();
    LessonNavigate(NavRight);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Runtime error 2: File not found: geometry\\mngr_try_3.vlm\n");
    EXPECT_EQ(lesson.lessonPage, 3);
    EXPECT_TRUE(PageUnreadable());
    EXPECT_EQ(lesson.pageFault.View(), W("Не удаётся открыть файл geometry\\mngr_try_3.vlm: файл не найден."));
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(Line(i), "") << i;
    EXPECT_EQ(picturesLoaded.back(), "");
    // The exercise of that page does not open.
    ExerciseKey(13);
    EXPECT_FALSE(lesson.exerciseTyping);
    EXPECT_EQ(DecideExerciseArea().kind, ExerciseArea::Nothing);

    testing::internal::CaptureStderr();
    LessonNavigate(NavRight);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Runtime error 5: Access denied (a folder): geometry\\mngr_try_4.vlm\n");
    EXPECT_EQ(lesson.pageFault.View(), W("Не удаётся открыть файл geometry\\mngr_try_4.vlm: это папка, а не файл."));

    LessonNavigate(NavRight);
    EXPECT_EQ(lesson.lessonPage, 5);
    EXPECT_FALSE(PageUnreadable());
    EXPECT_EQ(Line(1), "try 5");
    LessonNavigate(NavLeft);
    LessonNavigate(NavLeft);
    EXPECT_TRUE(PageUnreadable());
    EXPECT_EQ(lesson.lessonPage, 3);
}

}  // namespace
