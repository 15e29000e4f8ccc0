// The pupil's screen and the corner's plate on a real window: a class of 35 scrolled with its
// selection and what is above and below, all within the panel; the name field, the name
// offered again and why no list is offered; the plate of the pupil at the desk with its button
// where another pupil may sit down, at the viewer's top; the help's fifth row; and with the
// journal off none of it.
#include <string>

#include "common/program.h"
#include "common/temp_folder.h"
#include "journal/journal.h"
#include "journal/journal.h"
#include "pupil/pupil_badge.h"
#include "pupil/pupil_keys.h"
#include "pupil/pupil_layout.h"
#include "pupil/pupil_state.h"
#include "render/render_fixture.h"
#include "render/textures.h"
#include "state/app_state.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kPanel{0, 20, 90};
constexpr Rgb kSelection{40, 100, 210};
constexpr Rgb kMore{174, 255, 174};
constexpr Rgb kHint{255, 255, 200};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kNote{255, 235, 0};
constexpr Rgb kPlate{20, 28, 80};

class PupilRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        journalSettings.folder = folder_.Path().string();
        texInput = LoadFlatFixture(folder_, Rgb{120, 120, 0});
        texPupilButton = LoadFlatFixture(folder_, Rgb{0, 150, 150});
        texHelp5 = LoadFlatFixture(folder_, Rgb{150, 0, 150});
    }

    // A class of 35 on the screen, fifteen rows of it shown from `first`, `selected` selected.
    static void ClassOf35(int first, int selected) {
        RosterClass roster{"10А", {}};
        for (int i = 1; i <= 35; ++i)
            roster.pupils.push_back("Ученик " + std::string(i < 10 ? "0" : "") + std::to_string(i));
        pupilScreen = PupilScreenState{};
        pupilScreen.rosters.state = Rosters::Read;
        pupilScreen.rosters.classes = {roster};
        pupilScreen.step = PupilChoosingName;
        pupilScreen.classIndex = 0;
        pupilScreen.firstShown = first;
        pupilScreen.selected = selected;
        app.screen = ScreenPupil;
    }

    TempFolder folder_;
    SavedTextures saved_{texInput, texPupilButton, texHelp5};
};

TEST_F(PupilRenderTest, AClassOf35ScrollsWithinItsPanel) {
    ClassOf35(2, 16);
    const Frame frame = DrawFrame();
    SaveScreenshot(frame, "pupil_class_of_35");
    const OverlayRect selected = PupilRowRect(14);
    EXPECT_GT(frame.CountInOverlay(selected.left, selected.top, selected.width, selected.height, kSelection),
              selected.width * selected.height) << "the selected row, fifteenth shown";
    EXPECT_EQ(frame.CountInOverlay(0, 0, 640, selected.top - 1, kSelection), 0) << "one selection only";
    for (int shown = 0; shown < kPupilRowsShown; ++shown) {
        SCOPED_TRACE(shown);
        const OverlayRect row = PupilRowRect(shown);
        EXPECT_GT(InLine(frame, kPupilRowTextX, row.top + kPupilRowBaseline, 120, kWhite), 0) << "a name on each row";
    }
    EXPECT_GT(frame.CountInOverlay(kPupilMoreAbove.left, kPupilMoreAbove.top, kPupilMoreAbove.width, 18, kMore), 0)
        << "«выше ещё 2»";
    EXPECT_GT(frame.CountInOverlay(kPupilMoreBelow.left, kPupilMoreBelow.top, kPupilMoreBelow.width, 18, kMore), 0)
        << "«ниже ещё 19»";
    const int panelBottom = kPupilPanel.top + kPupilPanel.height;
    EXPECT_EQ(frame.CountInOverlay(kPupilPanel.left, panelBottom, kPupilPanel.width, 10, kWhite), 0)
        << "no row runs past the panel";
    EXPECT_GT(InLine(frame, kPupilTextX, kPupilHintY, 400, kHint), 0) << "the keys";
    EXPECT_EQ(frame.Overlay(kPupilPanel.left + 2, 420), kPanel) << "the panel, below its last row";

    ClassOf35(0, -1);
    const Frame top = DrawFrame();
    EXPECT_EQ(top.Count(kSelection), 0) << "nothing selected until the pupil chooses";
    EXPECT_EQ(top.CountInOverlay(kPupilMoreAbove.left, kPupilMoreAbove.top, kPupilMoreAbove.width, 18, kMore), 0);
    pupilScreen.nothingChosen = true;
    EXPECT_GT(InLine(DrawFrame(), kPupilTextX, kPupilHintY + kPupilLeading, 400, kRed), 0)
        << "Enter with nothing selected says how to choose";
}

// Without lists: the pupil's name in the answer field's picture under its label, the caret after
// it; refused, why in red; with a folder «классы» that gives none, why, in yellow, under it.
TEST_F(PupilRenderTest, TheNameFieldAndWhyNoListIsOffered) {
    constexpr Rgb kField{120, 120, 0};
    OpenPupilScreen(ScreenMenu, false);
    pupilScreen.typed.Assign("Ivanova Maria");
    app.caretVisible = true;
    const Frame frame = DrawFrame();
    SaveScreenshot(frame, "pupil_name_field");
    EXPECT_EQ(frame.Overlay(500, 235), kField);
    EXPECT_GT(InLine(frame, 120, 222, 110, kWhite), 0) << "Фамилия и имя:";
    EXPECT_GT(InLine(frame, 135, 250, 13 * 7, kWhite), 0) << "the name";
    EXPECT_GT(frame.CountInOverlay(135 + 13 * 7, 242, 7, 9, kWhite), 40) << "the caret after the 13th character";
    EXPECT_GT(InLine(frame, 135, 270, 100, kHint), 0) << "Enter — готово.";
    EXPECT_EQ(frame.CountInOverlay(0, kNameFieldY + kNameFieldHeight, 640, 100, kNote), 0)
        << "no lists: nothing said of them";
    pupilScreen.typedRefused = true;
    const Frame refused = DrawFrame();
    EXPECT_GT(InLine(refused, 135, kNameWarningY, 300, kRed), 0) << "why the name is refused";
    EXPECT_EQ(refused.CountInOverlay(kNameFieldX, kNameFieldY, kNameFieldWidth, kNameFieldHeight, kRed), 0)
        << "clear of the field's picture, whose right end names Enter";
    EXPECT_GT(InLine(refused, 135, 270, 100, kHint), 0) << "the keys still in the field";
    EXPECT_EQ(InLine(frame, 135, kNameWarningY, 300, kRed), 0);

    pupilScreen.rosters = Rosters{Rosters::Unreadable, {}, "в папке «классы» нет списков (файлов .txt)", "", {}};
    const Frame unread = DrawFrame();
    SaveScreenshot(unread, "pupil_lists_unread");
    EXPECT_GT(InLine(unread, kPupilTextX, kNameNoteY, 400, kNote), 0) << "why no list is offered";
}

// The name offered again: selected behind its letters, with «Enter — это вы?» two characters
// after it on its line; a name too long for both puts the question at the right end of the
// label's line. Typed over, neither the selection nor the question is there.
TEST_F(PupilRenderTest, TheNameOfferedAgainStandsSelectedWithItsQuestion) {
    OpenPupilScreen(ScreenMenu, false);
    pupilScreen.typed.Assign("Ivanova Maria");
    pupilScreen.typedSelected = true;
    const Frame offered = DrawFrame();
    SaveScreenshot(offered, "pupil_name_offered");
    EXPECT_GT(offered.CountInOverlay(135, 240, 13 * 7, 15, kSelection), 13 * 7 * 8) << "the name selected";
    EXPECT_EQ(offered.CountInOverlay(135 + 13 * 7 + 1, 240, 200, 15, kSelection), 0) << "and no further";
    EXPECT_GT(InLine(offered, 135 + 15 * 7, 250, 15 * 7, kHint), 0) << "«Enter — это вы?» beside it";
    pupilScreen.typed.Assign(std::string(38, 'A'));
    const Frame longName = DrawFrame();
    EXPECT_EQ(InLine(longName, 135, 250, 380, kHint), 0);
    EXPECT_GT(InLine(longName, 520 - 15 * 7, 222, 15 * 7, kHint), 0) << "at the right of the label's line";
    pupilScreen.typedSelected = false;
    const Frame typed = DrawFrame();
    EXPECT_EQ(typed.Count(kSelection), 0);
    EXPECT_EQ(InLine(typed, 120, 222, 400, kHint) + InLine(typed, 135 + 40 * 7, 250, 100, kHint), 0);
}

// The plate of the pupil at the desk: beside the corner picture with the button on the menu and
// the lesson screen, without it in a test, at the top left in the viewer; the help's fifth row.
// With the journal off, none of it.
TEST_F(PupilRenderTest, ThePupilAtTheDeskInTheCorner) {
    constexpr Rgb kButton{0, 150, 150};
    constexpr Rgb kHelpRow{150, 0, 150};
    NamePupil("Иванова Мария", "10А");
    const struct {
        Screen screen;
        bool button;
    } cases[] = {{ScreenMenu, true}, {ScreenLessons, true}, {ScreenTest, false}, {ScreenViewer, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.screen));
        app.screen = c.screen;
        const PupilBadge badge = DecidePupilBadge();
        ASSERT_TRUE(badge.shown);
        const Frame frame = DrawFrame();
        SaveScreenshot(frame, "pupil_badge_" + std::to_string(static_cast<int>(c.screen)));
        const OverlayRect& plate = badge.plate;
        EXPECT_GT(frame.CountInOverlay(plate.left, plate.top, plate.width, plate.height, kPlate), 0) << "the plate";
        EXPECT_GT(InLine(frame, badge.textX, badge.textY, 18 * 7, kWhite), 0) << "«10А · Иванова Мария»";
        EXPECT_EQ(frame.Count(kButton) > 0, c.button);
        if (c.button) {
            EXPECT_EQ(frame.Overlay(badge.button.left + 60, badge.button.top + 10), kButton);
        }
        EXPECT_EQ(plate.top < 100, c.screen == ScreenViewer) << "at the viewer's top, elsewhere at the bottom";
    }
    app.screen = ScreenMenu;
    app.helpVisible = true;
    EXPECT_GT(DrawFrame().CountInOverlay(225, 330, 190, 45, kHelpRow), 190 * 45) << "the help's fifth row";

    journalSettings = JournalSettings{};
    const Frame off = DrawFrame();
    SaveScreenshot(off, "pupil_badge_journal_off");
    EXPECT_EQ(off.Count(kButton) + off.Count(kHelpRow), 0);
    EXPECT_EQ(off.CountInOverlay(98, 450, 540, 26, kPlate), 0) << "the journal off: no plate";
    EXPECT_EQ(off.CountInOverlay(222, 333, 196, 45, kWhite), 0) << "the help's frame as it always was";
}

}  // namespace
