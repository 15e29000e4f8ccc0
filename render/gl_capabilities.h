// What the window's OpenGL can do (its version, the extensions, the largest texture, the
// framebuffer objects, a multisampled window), asked once at start-up where the drawing paths
// are chosen, and the choices made from it. Microsoft's own OpenGL 1.1, on a PC without a
// vendor's driver (a virtual machine, a remote desktop), is the floor: no framebuffer objects,
// textures only of power-of-two sides and at most 1024 pixels a side. Every choice falls back
// to the plain path that such an OpenGL draws.
#pragma once

#include <string_view>

#include "render/texture_size.h"

struct GlCapabilities {
    int versionMajor = 1;                // of GL_VERSION; 1.1 where it cannot be read
    int versionMinor = 1;
    bool nonPowerOfTwoTextures = false;  // textures of any size (2.0, or the extension)
    int maxTextureSize = 64;             // pixels a side (GL_MAX_TEXTURE_SIZE; 64 is the least GL allows)
    bool framebuffers = false;           // framebuffer objects and their blit (3.0, or the extension)
    bool multisampled = false;           // the window's buffer has samples (a driver's forced antialiasing)
};

// Read by ReadGlCapabilities from the window's context at start-up, for the whole run. A test
// narrows it to play a lesser OpenGL on the one it has.
extern GlCapabilities glCapabilities;

// Reads the current context's answers into glCapabilities.
void ReadGlCapabilities();

// Takes the errors the GL has recorded (glGetError): true when there was one. Asked where a
// path is chosen, before and after the upload, copy or blit that must take.
bool TakeGlErrors();

// The record of an OpenGL that gives those answers: GL_VERSION, GL_EXTENSIONS,
// GL_MAX_TEXTURE_SIZE and GL_SAMPLE_BUFFERS.
GlCapabilities CapabilitiesFrom(std::string_view version, std::string_view extensions, int maxTextureSize,
                                int sampleBuffers);

// How a screen's unchanging layer of a window of that size is kept: in a renderbuffer, by a
// blit in and out; in a texture, copied from the frame and put back on a quad; or not at all,
// drawn in every frame. A blit is wanted unless a test asks for the texture; a path that was
// tried at this size and did not take is not chosen again.
enum class LayerPath { Blit, Texture, Plain };
struct LayerRefusals {
    bool blit = false;     // a blit or its renderbuffer failed
    bool texture = false;  // the texture or the copy into it failed
};
LayerPath ChooseLayerPath(const GlCapabilities& gl, TextureSize window, bool blitWanted, LayerRefusals refused);

// The texture a layer of the window's size takes: its size, or the powers of two above it.
TextureSize LayerTextureSize(const GlCapabilities& gl, TextureSize window);

// The size a picture is uploaded at on that OpenGL.
TextureSize PictureUploadSize(const GlCapabilities& gl, int width, int height);
