// The program's window as the X server places it, and what a screenshot shows inside it, for
// the tests of a window that is not full screen.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "e2e/harness.h"
#include "platform/full_screen.h"

// The program's window (its title "Vellomir"), or a place of no size when there is none.
inline WindowPlace ProgramWindow(const XServer& server) {
    const XServer::Result found =
        server.Run({"xdotool", "search", "--name", "^Vellomir$", "getwindowgeometry", "--shell", "%@"});
    WindowPlace box{-1, -1, 0, 0};
    std::istringstream lines(found.output);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        const int value = std::atoi(line.c_str() + equals + 1);
        if (key == "X") box.x = value;
        if (key == "Y") box.y = value;
        if (key == "WIDTH") box.width = value;
        if (key == "HEIGHT") box.height = value;
    }
    return box;
}

// The part of a screenshot the box covers (within the screen).
inline Screenshot Crop(const Screenshot& shot, const WindowPlace& box) {
    Screenshot part;
    part.width = box.width, part.height = box.height;
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x) {
            const Rgb c = shot.Pixel(std::clamp(box.x + x, 0, shot.width - 1), std::clamp(box.y + y, 0, shot.height - 1));
            part.rgb.insert(part.rgb.end(), {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                                             static_cast<std::uint8_t>(c.b)});
        }
    return part;
}

// The overlay box of a colour's pixels, in overlay units.
struct OverlayExtent {
    double left = 1e9, top = 1e9, right = -1, bottom = -1;
};
inline OverlayExtent ExtentOf(const Screenshot& shot, Rgb colour) {
    OverlayExtent e;
    const double ux = kOverlayWidth / shot.width, uy = kOverlayHeight / shot.height;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (shot.Pixel(x, y) == colour) {
                e.left = std::min(e.left, x * ux), e.right = std::max(e.right, (x + 1) * ux);
                e.top = std::min(e.top, y * uy), e.bottom = std::max(e.bottom, (y + 1) * uy);
            }
    return e;
}
