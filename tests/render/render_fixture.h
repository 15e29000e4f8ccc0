// Render tests: the program's real start-up in the test process, under the X server named by
// DISPLAY, without the main loop. Tests call the callbacks themselves and read pixels back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Rgb& c) {
        return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

inline constexpr Rgb kClearColour{10, 0, 190};

// The whole window as drawn by the last frame, rows from the top.
struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;

    // x, y in window pixels, y down from the top edge.
    Rgb Pixel(int x, int y) const;
    // x, y in overlay units (640 x 480 over the whole window), y down from the top edge.
    Rgb Overlay(double x, double y) const;
    // How many pixels of the rectangle (overlay units) have the colour.
    int CountInOverlay(double x, double y, double w, double h, Rgb colour) const;
};

class RenderTest : public testing::Test {
protected:
    // Starts the program once per test process, then goes back to the initial application
    // state before every test.
    void SetUp() override;

private:
    static void StartProgram();
};

// Pumps GLUT's events for the given time (timers fire, no idle callback runs).
void PumpEvents(int milliseconds);

// Runs one frame through the display callback and reads the window back.
Frame DrawFrame();

// The frame of the last buffer swap, whoever made it.
const Frame& LastFrame();
