// A screen's layer that is drawn the same in frame after frame (a lesson page's panels, text,
// number and pictures; a test question; the lesson list) kept as a texture of the window's
// size: drawn the usual way when what it shows has changed, copied from the frame then, and
// afterwards put back as one picture. What changes every frame is drawn over it as before.
// Where the GL cannot keep a layer of the window's size (render/gl_capabilities.h) it is drawn
// the usual way in every frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Off: every layer is drawn the usual way in every frame and nothing is kept (the tests draw
// the same frame both ways and compare them).
extern bool keptLayersEnabled;
// Off: the layer is kept as a texture even where the driver could blit it (the way of an
// OpenGL 1.1), so that the tests see both ways.
extern bool keptLayersByBlit;

// Everything the pixels of a layer depend on, as bytes: two equal signatures draw the same layer.
class LayerSignature {
public:
    explicit LayerSignature(std::string_view screen) { Add(screen); }
    LayerSignature& Add(std::string_view text) {
        Add(static_cast<std::uint32_t>(text.size()));
        bytes_.append(text);
        return *this;
    }
    LayerSignature& Add(std::uint32_t value) {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    LayerSignature& Add(int value) { return Add(static_cast<std::uint32_t>(value)); }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Draws the layer into the frame just cleared, in the 640 x 480 overlay view: from the kept
// picture when it was kept under an equal signature at the window's present size, else by `draw`,
// whose result is then kept. Either way the current colour is left as `draw` leaves it.
void DrawKeptLayer(const LayerSignature& signature, const std::function<void()>& draw);

// Forgets the kept picture (its texture stays for the next one) and the path it was kept by,
// which the next keep chooses and checks anew.
void ForgetKeptLayer();
