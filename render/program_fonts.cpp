// The six fonts and their fields.
#include "render/program_fonts.h"

#include <array>
#include <string_view>

#include "render/fonts.h"
#include "state/app_state.h"

namespace {

// Makes the program's bitmap fonts from one table, storing each handle in AppState through a
// member pointer. FitFonts replaces the whole set when the screen size differs from the one
// FontScreen reports.
struct FontRequest {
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

}  // namespace

void CreateFonts() {
    for (const FontRequest& font : kFonts)
        app.*font.field = CreateBitmapFont(font.size, font.faceName, font.weight);
}

void FitFonts(int width, int height) {
    if (width <= 0 || height <= 0 || FontScreen() == FontPixels{width, height}) return;
    // Deleted first, since CreateFonts overwrites the handles, and the new size is set before it
    // runs. An empty window never gets here and keeps its fonts.
    for (const FontRequest& font : kFonts) DeleteBitmapFont(app.*font.field);
    SetFontScreen(width, height);
    CreateFonts();
}
