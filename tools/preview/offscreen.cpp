// The off-screen context: an RGBA colour buffer with a 24-bit depth buffer, as the program's
// window asks for (GLUT_RGB | GLUT_DEPTH); the second buffer of a window is not needed here.
#include "tools/preview/offscreen.h"

#include <GL/osmesa.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <vector>

#include "state/window_size.h"

// Mesa draws straight into the pixel vector held here. The constructor creates the context, binds
// it to that memory, then sets the viewport and the shared windowSize; Png reads the same memory,
// flips it and encodes it.
struct OffscreenContext::Impl {
    OSMesaContext context = nullptr;
    std::vector<std::uint8_t> pixels;  // RGBA, bottom row first
};

OffscreenContext::OffscreenContext() : impl_(std::make_unique<Impl>()) {
    impl_->context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
    if (impl_->context == nullptr) return;
    // Sized before the bind below, since Mesa keeps the raw pointer: resizing the vector later
    // would leave it drawing into freed memory.
    impl_->pixels.assign(static_cast<std::size_t>(kPreviewWidth) * kPreviewHeight * 4, 0);
    ready_ = OSMesaMakeCurrent(impl_->context, impl_->pixels.data(), GL_UNSIGNED_BYTE, kPreviewWidth,
                               kPreviewHeight) == GL_TRUE;
    if (!ready_) return;
    glViewport(0, 0, kPreviewWidth, kPreviewHeight);
    windowSize = {kPreviewWidth, kPreviewHeight};
}

OffscreenContext::~OffscreenContext() {
    // The context goes before impl_ frees the pixels it draws into.
    if (impl_->context != nullptr) OSMesaDestroyContext(impl_->context);
}

std::string OffscreenContext::Png() const {
    if (!ready_) return {};
    // Completes pending drawing before the pixels are read directly.
    glFinish();
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kPreviewWidth) * kPreviewHeight * 3);
    for (int y = 0; y < kPreviewHeight; ++y) {
        // Flips the rows: y = 0 copies from row 767, the top of the picture.
        const std::uint8_t* from = impl_->pixels.data() + static_cast<std::size_t>(kPreviewHeight - 1 - y) * kPreviewWidth * 4;
        std::uint8_t* to = rgb.data() + static_cast<std::size_t>(y) * kPreviewWidth * 3;
        for (int x = 0; x < kPreviewWidth; ++x) {
            to[3 * x] = from[4 * x];
            to[3 * x + 1] = from[4 * x + 1];
            to[3 * x + 2] = from[4 * x + 2];
        }
    }
    std::string png;
    // The encoder hands &png back as out, so the captureless lambda can append to it.
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, kPreviewWidth, kPreviewHeight, 3, rgb.data(), kPreviewWidth * 3) == 0)
        return {};
    return png;
}
