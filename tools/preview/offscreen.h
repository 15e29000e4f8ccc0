// A GL context without a window or an X server: Mesa's off-screen renderer drawing into memory
// of the program's full-screen size, and that memory written as a PNG.
#pragma once

#include <memory>
#include <string>

inline constexpr int kPreviewWidth = 1024;   // pixels: the screen the fonts' sizes are made for
inline constexpr int kPreviewHeight = 768;

class OffscreenContext {
public:
    // Current from construction on; empty (`Ready` false) when Mesa cannot make one.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool Ready() const { return ready_; }

    // What has been drawn, as the bytes of an 8-bit RGB PNG, top row first; empty when it
    // cannot be encoded.
    std::string Png() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool ready_ = false;
};
