// The lesson screen on a real window: the list, a page with its text, number, pictures and
// frame of bars, the exercise area in its states, and the page picture's texture over many
// page turns. Pictures are of one flat colour each, so that every pixel says what it shows.
#include <GL/freeglut.h>

#include <string>

#include "common/program.h"
#include "common/temp_folder.h"
#include "journal/journal.h"
#include "lessons/lesson_pages.h"
#include "platform/keys.h"
#include "render/render_fixture.h"
#include "render/textures.h"
#include "settings/settings_file.h"
#include "state/app_state.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kSelected{157, 197, 65};
constexpr Rgb kSectionTitle{174, 255, 174};
constexpr Rgb kTextPanel{0, 50, 110};
constexpr Rgb kLowerPanel{5, 0, 100};
constexpr Rgb kField{60, 60, 60};
constexpr Rgb kPagePicture{230, 220, 190};

class LessonRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        lesson = LessonState{};
        app.screen = ScreenLessons;
        for (int k = 1; k <= 6; ++k) texView[k] = Flat({40 * k, 200, 10});
        texHead[1] = Flat({200, 0, 200});
        texHead[2] = Flat({0, 200, 200});
        texTestQ = Flat({100, 100, 0});
        texTavro = Flat({0, 100, 0});
        texSlogan = Flat({100, 0, 0});
        texInput = Flat(kField);
        texButtonPrev = Flat({150, 150, 150});
        texButtonNext = Flat({120, 120, 120});
    }

    TextureName Flat(Rgb c) { return LoadFlatFixture(folder_, c); }

    // An open lesson showing page `page` of `pages`, the lines set directly.
    void ShowPage(int section, int lessonIndex, int page, int pages) {
        app.section = static_cast<std::uint8_t>(section);
        app.menuItem = app.section;
        app.lessonCount = section == 1 ? 5 : 3;
        app.lessonIndex = static_cast<std::uint8_t>(lessonIndex);
        app.lessonOpen = true;
        lesson.lessonPage = page;
        lesson.loadedPage = page;
        lesson.lessonPageCount = pages;
        lesson.pageTexture = pagePicture_ ? pagePicture_ : (pagePicture_ = Flat(kPagePicture));
    }

    TempFolder folder_;
    SavedTextures saved_{texHead, texView, texTestQ, texTavro, texSlogan, texInput, texButtonPrev, texButtonNext};
    TextureName pagePicture_ = 0;
};

TEST_F(LessonRenderTest, TheListShowsTheSectionsLessonsWithTheSelectedOneInGreen) {
    app.section = 2;
    app.menuItem = 2;
    app.lessonCount = 3;
    app.lessonIndex = 2;
    const Frame frame = DrawFrame();
    SaveScreenshot(frame, "lesson_list");
    EXPECT_EQ(frame.Overlay(100, 250), kLowerPanel) << "middle band";
    EXPECT_EQ(frame.Overlay(445, 20), (Rgb{10, 0, 120})) << "top band";
    EXPECT_EQ(frame.Overlay(100, 340), (Rgb{10, 0, 120})) << "bottom band";
    EXPECT_EQ(frame.Overlay(220, 70), (Rgb{0, 200, 200})) << "the header of menu item 2";
    EXPECT_EQ(frame.Overlay(540, 70), (Rgb{100, 100, 0}));
    EXPECT_EQ(frame.Overlay(420, 390), (Rgb{0, 100, 0}));
    EXPECT_EQ(frame.Overlay(100, 390), (Rgb{100, 0, 0}));
    EXPECT_GT(InLine(frame, 280, 150, 200, kSectionTitle), 0);
    EXPECT_GT(InLine(frame, 245, 170, 200, kWhite), 0);
    EXPECT_EQ(InLine(frame, 245, 170, 200, kSelected), 0);
    EXPECT_GT(InLine(frame, 245, 190, 200, kSelected), 0);
    EXPECT_EQ(InLine(frame, 245, 190, 200, kWhite), 0);
    EXPECT_GT(InLine(frame, 245, 210, 200, kWhite), 0);
    EXPECT_EQ(InLine(frame, 245, 230, 200, kWhite), 0) << "three lessons only";
}

// A settings line the program refused shows on the list, where a program started from the Start
// menu has nowhere else to say it: one red line at the panel's foot, its number, and whether the
// journal is off for it.
TEST_F(LessonRenderTest, ARefusedSettingsLineIsShownOnTheList) {
    constexpr Rgb kRefused{255, 80, 80};
    constexpr int kCharacter = 7;  // overlay units of the list's literal text
    app.section = 1;
    app.menuItem = 1;
    app.lessonCount = 5;
    app.lessonIndex = 1;
    const Frame clean = DrawFrame();
    settingsState.refusedLine = 3;
    const Frame off = DrawFrame();
    SaveScreenshot(off, "lesson_list_settings_refused");
    journalSettings.folder = "/srv/journal";
    const Frame on = DrawFrame();
    settingsState = SettingsState{};
    journalSettings = JournalSettings{};
    EXPECT_EQ(InLine(clean, 20, 315, 600, kRefused), 0) << "nothing refused, nothing said";
    EXPECT_GT(InLine(off, 20, 315, 28 * kCharacter, kRefused), 0) << "Настройки: ошибка в строке 3";
    EXPECT_GT(InLine(off, 20 + 31 * kCharacter, 315, 15 * kCharacter, kRefused), 0) << "журнал выключен";
    EXPECT_GT(InLine(on, 20, 315, 28 * kCharacter, kRefused), 0);
    EXPECT_EQ(InLine(on, 20 + 29 * kCharacter, 315, 20 * kCharacter, kRefused), 0) << "the journal is on";
    EXPECT_EQ(InLine(off, 245, 250, 200, kRefused), 0) << "clear of the fifth lesson's line";
}

// A colour that line 5 switches on goes on to line 13; the page number is yellow between the
// page keys; the solid's picture only for a lesson with a solid.
TEST_F(LessonRenderTest, APageShowsItsLinesNumberAndPictures) {
    ShowPage(2, 2, 3, 9);
    lesson.lessonLines[1].Assign("Line one");
    lesson.lessonLines[5].Assign("<Rred from here");
    lesson.lessonLines[13].Assign("still red");
    Frame frame = DrawFrame();
    SaveScreenshot(frame, "lesson_page");
    EXPECT_EQ(frame.Overlay(600, 45), kTextPanel);
    EXPECT_EQ(frame.Overlay(150, 365), kLowerPanel);
    EXPECT_GT(InLine(frame, 20, 50, 100, kWhite), 0);
    EXPECT_EQ(InLine(frame, 20, 50, 100, kRed), 0);
    EXPECT_GT(InLine(frame, 20, 126, 100, kRed), 0);
    EXPECT_GT(InLine(frame, 20, 278, 100, kRed), 0);
    EXPECT_EQ(InLine(frame, 20, 278, 100, kWhite), 0);
    EXPECT_GT(frame.CountInOverlay(85, 285, 90, 42, kYellow), 100) << "the page number";
    EXPECT_EQ(frame.CountInOverlay(230, 285, 400, 42, kYellow), 0);
    EXPECT_EQ(frame.Overlay(430, 365), kPagePicture);
    EXPECT_EQ(frame.Overlay(117, 415), (Rgb{160, 200, 10})) << "the cone's picture";
    EXPECT_EQ(frame.Overlay(35, 315), (Rgb{150, 150, 150})) << "page back";
    EXPECT_EQ(frame.Overlay(200, 315), (Rgb{120, 120, 120})) << "page forward";
    EXPECT_EQ(frame.Overlay(300, 255), kTextPanel) << "no exercise area on a theory page";

    ShowPage(1, 1, 1, 7);
    frame = DrawFrame();
    EXPECT_EQ(frame.Overlay(117, 415), kLowerPanel) << "no solid for the lesson on solids in general";
    EXPECT_EQ(InLine(frame, 15, 420, 200, kYellow), 0);
    lesson.noModelNote = 3;
    frame = DrawFrame();
    SaveScreenshot(frame, "lesson_no_model_note");
    EXPECT_GT(InLine(frame, 15, 420, 189, kYellow), 100) << "«У этого урока нет 3D-модели» in the solid's place";
    EXPECT_EQ(InLine(frame, 15 + 189, 420, 20, kYellow), 0) << "27 characters";
    lesson.noModelNote = 0;
    ShowPage(1, 5, 1, 6);
    frame = DrawFrame();
    EXPECT_EQ(frame.Overlay(117, 415), (Rgb{240, 200, 10})) << "the regular polyhedra's own picture";
    ShowPage(1, 3, 1, 10);
    frame = DrawFrame();
    EXPECT_EQ(frame.Overlay(117, 415), (Rgb{40, 200, 10})) << "the cube for the prism lesson";
}

// At wave 100 the left bars of the first row and the right bars of the second row turn, and
// the bars between them rest. The rows change edges each time the wave restarts.
TEST_F(LessonRenderTest, TheFrameOfBarsTurnsAndChangesEdges) {
    ShowPage(1, 1, 1, 7);
    auto rowsAt = [&](bool swapped) {
        lesson.decorWave = 100;
        lesson.decorSwap = swapped;
        return DrawAsItStands();
    };
    const Frame upright = rowsAt(false);
    const Frame swapped = rowsAt(true);
    SaveScreenshot(upright, "lesson_bars");
    auto differ = [](const Frame& a, const Frame& b, double x, double y) {
        int count = 0;
        for (double dx = 0; dx < 60; dx += 1)
            for (double dy = -12; dy < 12; dy += 1) count += a.Overlay(x + dx, y + dy) != b.Overlay(x + dx, y + dy);
        return count;
    };
    EXPECT_GT(differ(upright, swapped, 10, 17), 50) << "left end of the top row";
    EXPECT_GT(differ(upright, swapped, 10, 463), 50) << "left end of the bottom row";
    EXPECT_GT(differ(upright, swapped, 570, 17), 50) << "right end of the top row";
    EXPECT_EQ(differ(upright, swapped, 290, 17), 0) << "the middle rests either way";
    EXPECT_EQ(differ(upright, swapped, 290, 463), 0);
    EXPECT_NE(upright.Overlay(320, 15), kClearColour) << "a bar";

    lesson.decorWave = 798;
    lesson.decorSwap = false;
    DrawFrame();
    EXPECT_EQ(lesson.decorWave, 800);
    EXPECT_FALSE(lesson.decorSwap);
    DrawFrame();
    EXPECT_EQ(lesson.decorWave, 2) << "wave 800 drawn, the next frame draws wave 2";
    EXPECT_TRUE(lesson.decorSwap);
}

TEST_F(LessonRenderTest, TheExerciseAreaInItsStates) {
    ShowPage(1, 1, 3, 7);
    lesson.lessonLines[12].Assign("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz");
    Frame frame = DrawFrame();
    SaveScreenshot(frame, "lesson_exercise_fresh");
    EXPECT_EQ(frame.Overlay(620, 275), kField);
    EXPECT_GT(InLine(frame, 245, 250, 300, kWhite), 0) << "the hint, in the page's text colour";
    EXPECT_EQ(InLine(frame, 245, 250, 300, kRed), 0);
    // Below the hint's line, where line 12's letters would stand.
    EXPECT_EQ(frame.CountInOverlay(235, 255, 390, 5, kWhite), 0) << "line 12 hidden under the field from x = 230";
    EXPECT_GT(InLine(frame, 20, 259, 200, kWhite), 0) << "and shown before it";

    lesson.exerciseTyping = true;
    lesson.exerciseInput.Assign("12");
    app.caretVisible = true;
    frame = DrawFrame();
    SaveScreenshot(frame, "lesson_exercise_typing");
    EXPECT_GT(InLine(frame, 245, 250, 70, kWhite), 0) << "the answer";
    EXPECT_GT(InLine(frame, 245, 270, 100, kWhite), 0) << "the attempt line, in the page's text colour";
    EXPECT_EQ(InLine(frame, 245, 270, 100, kRed), 0);
    // "Ответ: " is seven characters from x = 245: the caret block after two more is at 308..315.
    EXPECT_EQ(frame.Overlay(311, 247), kWhite) << "the caret after two characters";
    app.caretVisible = false;
    frame = DrawFrame();
    EXPECT_EQ(frame.Overlay(311, 247), kField) << "the caret hidden";

    // Markup bytes typed into the field are drawn as the characters they are: "?" would hide
    // itself and make the rest small, "#" would switch to the Symbol font.
    lesson.exerciseInput.Assign("??##");
    frame = DrawFrame();
    SaveScreenshot(frame, "lesson_exercise_markup_typed");
    for (int i = 0; i < 4; ++i) EXPECT_GT(InLine(frame, 294 + 7 * i, 250, 7, kWhite), 4) << "character " << i;

    lesson.exerciseTyping = false;
    lesson.exerciseVerdict = VerdictRight;
    frame = DrawFrame();
    SaveScreenshot(frame, "lesson_exercise_right");
    // "Ответ: Верно. С 1-й попытки" is 27 characters, "Ответ: Неверно. Осталось попыток: 2"
    // 35; a right answer is green, a wrong one red.
    EXPECT_GT(InLine(frame, 245 + 7 * 24, 250, 21, kGreen), 0);
    EXPECT_EQ(InLine(frame, 245, 250, 200, kRed), 0);
    lesson.exerciseVerdict = VerdictWrong;
    lesson.exerciseFailures = 1;
    frame = DrawFrame();
    SaveScreenshot(frame, "lesson_exercise_wrong");
    EXPECT_GT(InLine(frame, 245, 250, 100, kRed), 0);
    EXPECT_GT(InLine(frame, 245 + 7 * 34, 250, 7, kRed), 0) << "the attempts left, its 35th character";
    EXPECT_EQ(InLine(frame, 245 + 7 * 36, 250, 200, kRed), 0);
    lesson.exerciseFailures = 3;
    frame = DrawFrame();
    EXPECT_GT(InLine(frame, 245 + 7 * 20, 250, 50, kRed), 0) << "«Ответ: Попытки кончились...» in red";
}

// The worked solution: offered under the verdict once the exercise is over, shown with F2 in
// place of the page's text, left with F2 or Escape to the same pixels as before; a page
// without solution lines shows no offer, and F2 changes none of its pixels.
TEST_F(LessonRenderTest, TheWorkedSolutionOfferedShownAndLeft) {
    const auto frameAtRest = [] {
        lesson.decorWave = 600;  // every bar rests: frames of one state are equal
        return DrawFrame();
    };
    // The offer's line, white, below the verdict at baseline 270.
    const auto offerPixels = [](const Frame& frame) { return InLine(frame, 245, 270, 280, kWhite); };
    for (const bool solved : {false, true}) {
        SCOPED_TRACE(solved ? "right" : "no attempts left");
        ShowPage(1, 1, 3, 7);
        lesson.lessonLines[1].Assign("<RTask>");
        lesson.lessonSolution[1].Assign("<GSolution, step one>");
        lesson.lessonSolution[9].Assign("<GThe answer>");
        lesson.exerciseVerdict = VerdictWrong;
        lesson.exerciseFailures = 2;
        Frame frame = frameAtRest();
        EXPECT_EQ(offerPixels(frame), 0) << "not offered after two wrong answers";
        PressSpecial(kKeyF2);
        EXPECT_FALSE(lesson.solutionShown);

        lesson.exerciseVerdict = solved ? VerdictRight : VerdictWrong;
        lesson.exerciseFailures = solved ? 1 : 3;
        const Frame page = frameAtRest();
        SaveScreenshot(page, solved ? "lesson_solution_offered_right" : "lesson_solution_offered_exhausted");
        EXPECT_GT(offerPixels(page), 0) << "F2 offered";
        EXPECT_GT(InLine(page, 20, 50, 60, kRed), 0) << "the task";

        PressSpecial(kKeyF2);
        const Frame solution = frameAtRest();
        SaveScreenshot(solution, "lesson_solution_shown");
        EXPECT_EQ(InLine(solution, 20, 50, 60, kRed), 0) << "the task's text gives way";
        EXPECT_GT(InLine(solution, 20, 50, 140, kGreen), 0) << "solution line 1 in the place of line 1";
        EXPECT_GT(InLine(solution, 20, 50 + 19 * 8, 80, kGreen), 0) << "solution line 9 in the place of line 9";
        EXPECT_GT(InLine(solution, 245 + 7 * 20, 270, 49, kWhite), 0) << "the way back, longer than the offer";
        EXPECT_EQ(solution.Overlay(430, 365), kPagePicture) << "the picture stays";

        Press(kKeyEscape);
        EXPECT_EQ(frameAtRest().rgb, page.rgb) << "Escape: the page as it was";
        PressSpecial(kKeyF2);
        PressSpecial(kKeyF2);
        EXPECT_EQ(frameAtRest().rgb, page.rgb) << "F2 twice: the page as it was";
        EXPECT_TRUE(app.lessonOpen);
    }

    ShowPage(1, 1, 3, 7);
    lesson.lessonSolution = SolutionLines{};
    lesson.lessonLines[1].Assign("<RTask>");
    lesson.exerciseVerdict = VerdictWrong;
    lesson.exerciseFailures = 3;
    const Frame before = frameAtRest();
    EXPECT_EQ(offerPixels(before), 0) << "no solution lines, no offer";
    PressSpecial(kKeyF2);
    EXPECT_EQ(frameAtRest().rgb, before.rgb);
}

// Every page turn loads the page's picture again; the texture it replaces is deleted, so the
// names in use do not grow however often the pages are turned.
TEST_F(LessonRenderTest, PageTurnsReuseThePictureTexture) {
    TempFolder data;
    data.WritePicture("images/page.png", 2, 2, 3, std::vector<std::uint8_t>(12, 200));
    for (int page = 1; page <= 7; ++page)
        data.Write("geometry/mngr_telo_" + std::to_string(page) + ".vlm",
                   std::string(13, '\n') + (page >= 3 ? "1|" : "") + "images\\page.png\n");
    WorkingDirectory cwd(data.Path());
    app.section = 1;
    app.lessonCount = 5;
    app.lessonIndex = 1;
    LessonNavigate(NavEnter);
    std::vector<TextureName> names{lesson.pageTexture};
    for (int turn = 0; turn < 3000; ++turn) {
        LessonNavigate(turn % 14 < 7 ? NavRight : NavLeft);
        names.push_back(lesson.pageTexture);
    }
    ASSERT_NE(lesson.pageTexture, 0u);
    int alive = 0;
    for (const TextureName name : names) alive += name != lesson.pageTexture && glIsTexture(name);
    EXPECT_EQ(alive, 0) << "every replaced picture is deleted";
    DrawFrame();
    EXPECT_EQ(LastFrame().Overlay(430, 365), (Rgb{200, 200, 200}));
}

}  // namespace
