// The kept layer: one texture of the window's size, shared by every screen (one screen is shown
// at a time, and a screen's key names it). Copied from the frame with glCopyTexSubImage2D and put
// back with nearest filtering onto a quad of exactly the window's pixels, so that each pixel
// comes back unchanged.
#include "render/kept_layer.h"

#include <GL/gl.h>

#include <array>
#include <cstdlib>

#include "render/textures.h"

bool keptLayersEnabled = true;

namespace {

struct KeptLayer {
    GLuint texture = 0;
    GLsizei width = 0, height = 0;              // the window's pixels it was copied from
    GLsizei textureWidth = 0, textureHeight = 0;
    std::string key;                            // empty: nothing kept
    std::uint32_t loads = 0;                    // textureLoads when it was kept
    std::array<GLfloat, 4> colour{};            // the current colour its drawing left
};

KeptLayer kept;  // the whole run

// An OpenGL 1.1 (the Windows software renderer) takes only power-of-two sizes.
bool TakesAnySize() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version != nullptr && std::atoi(version) >= 2;
}

GLsizei TextureSize(GLsizei pixels, bool anySize) {
    if (anySize) return pixels;
    GLsizei size = 1;
    while (size < pixels) size *= 2;
    return size;
}

void Keep(const LayerKey& key, GLsizei width, GLsizei height) {
    if (kept.texture == 0) glGenTextures(1, &kept.texture);
    glBindTexture(GL_TEXTURE_2D, kept.texture);
    if (kept.width != width || kept.height != height) {
        const bool anySize = TakesAnySize();
        kept.textureWidth = TextureSize(width, anySize);
        kept.textureHeight = TextureSize(height, anySize);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kept.textureWidth, kept.textureHeight, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        kept.width = width;
        kept.height = height;
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    kept.key = key.Bytes();
    kept.loads = textureLoads;
    glGetFloatv(GL_CURRENT_COLOR, kept.colour.data());
}

void PutBack() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, kept.width, 0.0, kept.height, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, kept.texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    const GLfloat s = static_cast<GLfloat>(kept.width) / static_cast<GLfloat>(kept.textureWidth);
    const GLfloat t = static_cast<GLfloat>(kept.height) / static_cast<GLfloat>(kept.textureHeight);
    const auto w = static_cast<GLfloat>(kept.width), h = static_cast<GLfloat>(kept.height);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(0.0f, 0.0f);
    glTexCoord2f(s, 0.0f);
    glVertex2f(w, 0.0f);
    glTexCoord2f(s, t);
    glVertex2f(w, h);
    glTexCoord2f(0.0f, t);
    glVertex2f(0.0f, h);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glColor4fv(kept.colour.data());
}

}  // namespace

void DrawKeptLayer(const LayerKey& key, const std::function<void()>& draw) {
    if (!keptLayersEnabled) {
        draw();
        return;
    }
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const GLsizei width = viewport[2], height = viewport[3];
    if (!kept.key.empty() && kept.key == key.Bytes() && kept.loads == textureLoads && kept.width == width &&
        kept.height == height && viewport[0] == 0 && viewport[1] == 0) {
        PutBack();
        return;
    }
    draw();
    if (viewport[0] == 0 && viewport[1] == 0 && width > 0 && height > 0) Keep(key, width, height);
}

void ForgetKeptLayer() {
    kept.key.clear();
}
