// The kept layer, shared by every screen (one screen is shown at a time, and a screen's key
// names it). Where the driver has framebuffer objects it is kept in a renderbuffer of the
// window's size and goes in and out by a blit, which a software renderer makes a copy of
// memory. Elsewhere (an OpenGL 1.1) it is a texture, copied from the frame with
// glCopyTexSubImage2D and put back with nearest filtering onto a quad of exactly the window's
// pixels. Either way every pixel comes back unchanged.
#include "render/kept_layer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <array>
#include <cstdlib>

#include "platform/gl_procedures.h"
#include "render/textures.h"

bool keptLayersEnabled = true;
bool keptLayersByBlit = true;

namespace {

struct Size {
    GLsizei width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct KeptLayer {
    std::string key;                  // empty: nothing kept
    Size size;                        // the window's pixels it was copied from
    bool byBlit = false;              // kept in the renderbuffer, else in the texture
    std::uint32_t loads = 0;          // textureLoads when it was kept
    std::array<GLfloat, 4> colour{};  // the current colour its drawing left
};

KeptLayer kept;  // the whole run

struct Framebuffers {
    bool looked = false;
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
    GLuint framebuffer = 0, renderbuffer = 0;
    Size size;             // of the renderbuffer's storage
    bool complete = false; // at that size
};

Framebuffers fbo;  // the whole run

struct LayerTexture {
    GLuint name = 0;
    Size size;         // of the window it was made for
    Size textureSize;  // the same, or the powers of two above it
};

LayerTexture layerTexture;  // the whole run

template <typename Procedure>
void Look(Procedure& procedure, const char* name) {
    procedure = reinterpret_cast<Procedure>(GlProcedure(name));
}

bool HasFramebuffers() {
    if (!fbo.looked) {
        fbo.looked = true;
        Look(fbo.genFramebuffers, "glGenFramebuffers");
        Look(fbo.bindFramebuffer, "glBindFramebuffer");
        Look(fbo.genRenderbuffers, "glGenRenderbuffers");
        Look(fbo.bindRenderbuffer, "glBindRenderbuffer");
        Look(fbo.renderbufferStorage, "glRenderbufferStorage");
        Look(fbo.framebufferRenderbuffer, "glFramebufferRenderbuffer");
        Look(fbo.checkFramebufferStatus, "glCheckFramebufferStatus");
        Look(fbo.blitFramebuffer, "glBlitFramebuffer");
    }
    return fbo.genFramebuffers && fbo.bindFramebuffer && fbo.genRenderbuffers && fbo.bindRenderbuffer &&
           fbo.renderbufferStorage && fbo.framebufferRenderbuffer && fbo.checkFramebufferStatus &&
           fbo.blitFramebuffer;
}

// The renderbuffer sized for the layer; false where the driver cannot make it complete.
bool FramebufferFor(Size size) {
    if (!HasFramebuffers()) return false;
    if (fbo.size == size) return fbo.complete;
    if (fbo.framebuffer == 0) {
        fbo.genFramebuffers(1, &fbo.framebuffer);
        fbo.genRenderbuffers(1, &fbo.renderbuffer);
    }
    fbo.bindRenderbuffer(GL_RENDERBUFFER, fbo.renderbuffer);
    fbo.renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    fbo.bindRenderbuffer(GL_RENDERBUFFER, 0);
    fbo.bindFramebuffer(GL_FRAMEBUFFER, fbo.framebuffer);
    fbo.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, fbo.renderbuffer);
    fbo.complete = fbo.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    fbo.bindFramebuffer(GL_FRAMEBUFFER, 0);
    fbo.size = size;
    return fbo.complete;
}

void Blit(GLuint from, GLuint to, Size size) {
    fbo.bindFramebuffer(GL_READ_FRAMEBUFFER, from);
    fbo.bindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    fbo.blitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
    fbo.bindFramebuffer(GL_FRAMEBUFFER, 0);
}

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

void KeepAsTexture(Size size) {
    if (layerTexture.name == 0) glGenTextures(1, &layerTexture.name);
    glBindTexture(GL_TEXTURE_2D, layerTexture.name);
    if (!(layerTexture.size == size)) {
        const bool anySize = TakesAnySize();
        layerTexture.textureSize = {TextureSize(size.width, anySize), TextureSize(size.height, anySize)};
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, layerTexture.textureSize.width, layerTexture.textureSize.height, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        layerTexture.size = size;
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.width, size.height);
}

// The quad of the window's pixels, drawn whatever the state the screen left: filled, not
// culled, not blended, the texture replacing the colour.
void PutTextureBack(Size size) {
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_TEXTURE_BIT);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, size.width, 0.0, size.height, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, layerTexture.name);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    const GLfloat s = static_cast<GLfloat>(size.width) / static_cast<GLfloat>(layerTexture.textureSize.width);
    const GLfloat t = static_cast<GLfloat>(size.height) / static_cast<GLfloat>(layerTexture.textureSize.height);
    const auto w = static_cast<GLfloat>(size.width), h = static_cast<GLfloat>(size.height);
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
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

void Keep(const LayerKey& key, Size size) {
    kept.byBlit = keptLayersByBlit && FramebufferFor(size);
    if (kept.byBlit) Blit(0, fbo.framebuffer, size);
    else KeepAsTexture(size);
    kept.key = key.Bytes();
    kept.size = size;
    kept.loads = textureLoads;
    glGetFloatv(GL_CURRENT_COLOR, kept.colour.data());
}

void PutBack() {
    if (kept.byBlit) Blit(fbo.framebuffer, 0, kept.size);
    else PutTextureBack(kept.size);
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
    const Size size{viewport[2], viewport[3]};
    // A viewport that is not the whole window from its corner is not the frame this keeps.
    const bool wholeWindow = viewport[0] == 0 && viewport[1] == 0 && size.width > 0 && size.height > 0;
    if (wholeWindow && !kept.key.empty() && kept.key == key.Bytes() && kept.loads == textureLoads &&
        kept.size == size && kept.byBlit == (keptLayersByBlit && fbo.complete)) {
        PutBack();
        return;
    }
    draw();
    // Under a scissor only part of the layer was drawn: nothing to keep.
    if (wholeWindow && glIsEnabled(GL_SCISSOR_TEST) == GL_FALSE) Keep(key, size);
}

void ForgetKeptLayer() {
    kept.key.clear();
}
