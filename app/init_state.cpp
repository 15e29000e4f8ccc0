// The application state's initial values, its topic titles and its fonts.
#include "app/init_state.h"

#include <array>

#include "platform/cp1251.h"
#include "render/program_fonts.h"
#include "state/app_state.h"

namespace {

// The row is the first index into app.topicTitles and the column the second, so {2, 1, ...} lands
// in topicTitles[2][1].
struct TopicTitle {
    int row;
    int column;
    Title text;
};

// Row 0 of a column holds its unnumbered heading and the rows below it the numbered topics: five
// in column 1, three in column 2. Columns count from 1, and InitState does not write a cell that
// is not listed here.
constexpr std::array<TopicTitle, 10> kTopicTitles{{
    {0, 1, Cp1251<50>("Многогранники")},
    {1, 1, Cp1251<50>("1. Тело и его поверхность")},
    {2, 1, Cp1251<50>("2. Многогранные углы, многогранники")},
    {3, 1, Cp1251<50>("3. Призма. Параллелепипед. Куб")},
    {4, 1, Cp1251<50>("4. Пирамида")},
    {5, 1, Cp1251<50>("5. Правильный многогранник")},
    {0, 2, Cp1251<50>("Тела вращения")},
    {1, 2, Cp1251<50>("1. Цилиндр")},
    {2, 2, Cp1251<50>("2. Конус")},
    {3, 2, Cp1251<50>("3. Шар")},
}};

}  // namespace

// Fields are set one by one, so a member not named here keeps its value; Startup sets
// app.dataFoldersMissing after this has run.
void InitState() {
    app.menuRollingUp = false;
    app.menuRollingDown = false;
    app.menuItem = 1;
    app.screen = ScreenIntro;
    app.introFade = 0.0f;
    app.helpVisible = false;

    app.viewerOption = 1;
    app.viewerToggle = {{true, false, false, false}};
    app.viewerMouseX = 320.0f;
    app.viewerMouseY = 240.0f;
    app.viewerMouseCaptured = false;
    app.viewerFigure = 1;
    app.viewerPlaneOn = false;
    app.viewerPlaneHeights = {};
    app.viewerPlaneShown = 0.0;
    app.viewerPlaneShownSolid = -1;
    app.viewerPolyhedron = 1;
    app.viewerNetOn = false;
    app.viewerNetPhase = 0.0f;

    for (const TopicTitle& title : kTopicTitles)
        app.topicTitles[title.row][title.column] = title.text;

    CreateFonts();

    app.questionNumber = 1;
    app.correctCount = 0;
    app.selectedOption = 1;
    app.optionPicked = false;
    app.testFinished = false;
}
