/*
 * Starts the program for the render tests and captures what it draws as top-down RGB images.
 * Buffer swaps land in a wrapper that stores the back buffer in one shared frame before passing
 * the swap on; the draw helpers cause a swap and return a copy of that frame. They need the window
 * and GL context that SetUp creates, so it must run first.
 */
#include "render/render_fixture.h"

#include <GL/freeglut.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/frame_loop.h"
#include "common/program.h"
#include "render/projection.h"

namespace {

// Every swap of the program goes through here in the render tests (the link wraps
// glutSwapBuffers): the back buffer is read just before it is shown, so a frame is the image
// OnDisplay composed, whatever the X server does with the front buffer.
Frame lastFrame;

}  // namespace

Frame ReadBackBuffer() {
    Frame frame;
    frame.width = glutGet(GLUT_WINDOW_WIDTH);
    frame.height = glutGet(GLUT_WINDOW_HEIGHT);
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(frame.width) * frame.height * 3);
    glReadBuffer(GL_BACK);
    // The default alignment of 4 pads rows: at width 641 a row of 1923 bytes would take 1924, and
    // the read would run past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    frame.rgb.resize(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(frame.width) * 3;
    // OpenGL returns the bottom row first, so at height 480 output row 0 comes from row 479.
    for (int y = 0; y < frame.height; ++y)
        std::copy_n(&bottomUp[(frame.height - 1 - y) * row], row, &frame.rgb[y * row]);
    return frame;
}

extern "C" void __real_glutSwapBuffers();
extern "C" void __wrap_glutSwapBuffers() {
    // Must come before the real swap, which leaves the back buffer undefined.
    lastFrame = ReadBackBuffer();
    __real_glutSwapBuffers();
}

void RenderTest::SetUp() {
    if (!ProgramStarted()) {
        // A failed ASSERT returns from SetUp, so StartProgram is not reached without a display.
        ASSERT_NE(std::getenv("DISPLAY"), nullptr)
            << "render tests need an X server in DISPLAY; ./test.sh starts one";
        StartProgram();
        PumpEvents(100);
    }
    RestartState();
}

// The reference follows the shared frame: the next swap changes what it shows, so copy it to
// compare two frames.
const Frame& LastFrame() {
    return lastFrame;
}

Frame DrawFrame() {
    Frames(1);
    return lastFrame;
}

Frame DrawAsItStands() {
    OnDisplay();
    return lastFrame;
}

Frame DrawOverlay(const std::function<void()>& draw) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetProjection(false);
    draw();
    SetProjection(true);
    glutSwapBuffers();
    return lastFrame;
}

void SaveScreenshot(const Frame& frame, const std::string& name) {
    const char* folder = std::getenv("VELLOMIR_SCREENSHOTS");
    if (!folder) return;
    std::ofstream out(std::filesystem::path(folder) / (name + ".ppm"), std::ios::binary);
    out << "P6\n" << frame.width << " " << frame.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(frame.rgb.data()), static_cast<std::streamsize>(frame.rgb.size()));
}

TextureName LoadPictureFixture(const TempFolder& folder, const std::string& name, int width, int height,
                               int channels, const std::vector<std::uint8_t>& pixels) {
    folder.WritePicture("images/" + name, width, height, channels, pixels);
    const WorkingDirectory inside(folder.Path());
    TextureName texture = 0;
    LoadTexture(texture, "images\\" + name);
    return texture;
}

TextureName LoadFlatFixture(const TempFolder& folder, Rgb colour) {
    // Counts across the whole process, giving flat0.bmp, flat1.bmp and so on, even when tests
    // share a folder.
    static int count = 0;
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 4; ++i)
        pixels.insert(pixels.end(), {std::uint8_t(colour.r), std::uint8_t(colour.g), std::uint8_t(colour.b)});
    return LoadPictureFixture(folder, "flat" + std::to_string(count++) + ".bmp", 2, 2, 3, pixels);
}
