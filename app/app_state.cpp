// The application state and its initial values.
#include "app/app_state.h"

#include <string_view>

#include "platform/cp1251.h"
#include "render/fonts.h"
#include "viewer/viewer_rules.h"

// Holds the single application state and gives it its starting values. InitState sets the menu,
// viewer and test fields, copies the topic titles out of one table and creates the fonts from
// another. FitFonts later rebuilds those same fonts for a new window size, walking the same table,
// so an entry added there is created and deleted with the rest.
AppState app{};

namespace {

struct TopicTitle {
    int row;
    int column;
    Title text;
};

// Row 0 holds a column's heading and the rows below it the numbered topics: {3, 2, ...} lands in
// app.topicTitles[3][2].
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

struct FontRequest {
    // A pointer to member, so the constant table can say which field of app receives the handle.
    FontHandle AppState::*field;
    int size;  // character height, pixels on a 1024 x 768 screen
    std::string_view faceName;
    int weight;  // 400 normal, 700 bold
};

constexpr std::array<FontRequest, 6> kFonts{{
    {&AppState::fontCourier18, 18, "Courier New", 700},
    {&AppState::fontSymbol12, 12, "Symbol", 400},
    {&AppState::fontSymbol18, 18, "Symbol", 400},
    {&AppState::fontArial50, 50, "Arial", 700},
    {&AppState::fontArial30, 30, "Arial", 700},
    {&AppState::fontTimes18, 18, "Times New Roman", 700},
}};

void CreateFonts() {
    for (const FontRequest& font : kFonts)
        app.*font.field = CreateBitmapFont(font.size, font.faceName, font.weight);
}

}  // namespace

void FitFonts(int width, int height) {
    // The frame loop calls this before each full frame, so an unchanged size must return early or
    // the fonts would be rebuilt every time.
    if (width <= 0 || height <= 0 || FontScreen() == FontPixels{width, height}) return;
    // The old fonts go first, because CreateFonts overwrites their handles.
    for (const FontRequest& font : kFonts) DeleteBitmapFont(app.*font.field);
    SetFontScreen(width, height);
    CreateFonts();
}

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
