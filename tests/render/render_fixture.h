// Render tests: the program's real start-up in the test process, under the X server named by
// DISPLAY, without the main loop. Tests call the callbacks themselves and read pixels back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/image.h"
#include "common/program.h"
#include "common/temp_folder.h"
#include "render/textures.h"

// The whole window as drawn by a frame.
using Frame = Image;

class RenderTest : public testing::Test {
protected:
    // Starts the program once per test process (common/program.h), then goes back to the
    // state start-up leaves before every test.
    void SetUp() override;
};

// Catalogue textures (names, or whole arrays of them) that a test replaces with fixtures, put
// back when the test ends, so that the next test draws with the catalogue's own pictures.
class SavedTextures {
public:
    template <typename... Textures>
    explicit SavedTextures(Textures&... textures) {
        (Save(textures), ...);
    }
    ~SavedTextures() {
        for (const auto& [where, name] : saved_) *where = name;
    }
    SavedTextures(const SavedTextures&) = delete;
    SavedTextures& operator=(const SavedTextures&) = delete;

private:
    void Save(TextureName& texture) { saved_.emplace_back(&texture, texture); }
    template <std::size_t N>
    void Save(OneBased<TextureName, N>& textures) {
        for (TextureName& texture : textures.items) Save(texture);
    }

    std::vector<std::pair<TextureName*, TextureName>> saved_;
};

// Pixels of the colour in the text line whose baseline is at overlay y, from x over w units:
// the glyphs stand above the baseline.
inline int InLine(const Frame& frame, double x, double baseline, double w, Rgb colour) {
    return frame.CountInOverlay(x, baseline - 12, w, 14, colour);
}

// Runs one frame as the main loop makes it, the screen advanced a step and then drawn, and reads
// the window back.
Frame DrawFrame();

// The frame of the state as it stands, drawn without a step, read back.
Frame DrawAsItStands();

// The back buffer as it is now, without a swap.
Frame ReadBackBuffer();

// The frame of the last buffer swap, whoever made it.
const Frame& LastFrame();

// Clears the window to the background, runs draw in the 640 x 480 overlay, goes back to the
// 3D view and swaps; returns the frame as drawn.
Frame DrawOverlay(const std::function<void()>& draw);

// Writes the frame as a PPM file into the folder named by VELLOMIR_SCREENSHOTS, when that is
// set, so that a person can look at what a test drew.
void SaveScreenshot(const Frame& frame, const std::string& name);

// Writes a picture (rows from the top) as images/NAME in the folder and loads it with the
// program's own loader, as the catalogue loads its files.
TextureName LoadPictureFixture(const TempFolder& folder, const std::string& name, int width, int height,
                               int channels, const std::vector<std::uint8_t>& pixels);

// A small BMP picture of one flat colour, loaded as above under a name of its own, so that
// every pixel of a frame says which picture it shows.
TextureName LoadFlatFixture(const TempFolder& folder, Rgb colour);
