// The kept layer, shared by every screen (one screen is shown at a time, and a screen's signature
// names it). The path is chosen from the capability record when the window's size is new:
// where the driver has framebuffer objects and the window is not multisampled it is kept in a
// renderbuffer of the window's size and goes in and out by a blit, which a software renderer
// makes a copy of memory. Elsewhere (an OpenGL 1.1) it is a texture, copied from the frame with
// glCopyTexSubImage2D and put back with nearest filtering onto a quad of exactly the window's
// pixels; either way every pixel comes back unchanged. A window larger than the largest
// texture keeps nothing: every frame is drawn in full. The first keep at a size asks the GL
// whether its blit or its upload and copy took, and falls back a path when one did not.
#include "render/kept_layer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <array>

#include "platform/gl_procedures.h"
#include "render/gl_capabilities.h"
#include "render/textures.h"

bool keptLayersEnabled = true;
bool keptLayersByBlit = true;

namespace {

struct Size {
    GLsizei width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct KeptLayer {
    std::string signature;            // empty: nothing kept
    Size size;                        // the window's pixels it was copied from
    LayerPath path = LayerPath::Plain; // how it was kept
    std::uint32_t loads = 0;          // textureLoads when it was kept
    std::array<GLfloat, 4> colour{};  // the current colour its drawing left
};

KeptLayer kept;  // the whole run

// The path at the window's present size, chosen when the size was new.
struct LayerChoice {
    Size size;                         // the window's pixels it was chosen for
    bool blitWanted = true;            // keptLayersByBlit then
    LayerPath path = LayerPath::Plain;
    LayerRefusals refused;             // what did not take at that size
    bool checked = false;              // the path's first keep asked the GL
};

LayerChoice choice;  // the whole run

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

// The entry points, looked up only where the version or the extension says the driver has
// them: under GLX a lookup answers for any name at all.
bool HasFramebuffers() {
    if (!glCapabilities.framebuffers) return false;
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

void KeepAsTexture(Size size) {
    if (layerTexture.name == 0) glGenTextures(1, &layerTexture.name);
    glBindTexture(GL_TEXTURE_2D, layerTexture.name);
    if (!(layerTexture.size == size)) {
        const TextureSize texture = LayerTextureSize(glCapabilities, {size.width, size.height});
        layerTexture.textureSize = {texture.width, texture.height};
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        // GL_CLAMP, which OpenGL 1.1 knows: with nearest filtering on texel centres it reads
        // what GL_CLAMP_TO_EDGE would, and an unknown name would be an error.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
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

// The path for a window of that size, chosen anew when the size (or the test's wish) is new.
LayerPath PathFor(Size size) {
    if (!(choice.size == size) || choice.blitWanted != keptLayersByBlit) {
        choice = LayerChoice{size, keptLayersByBlit, LayerPath::Plain, {}, false};
        // Forgotten with the size: the texture that did not take at one may at another.
        choice.path = ChooseLayerPath(glCapabilities, {size.width, size.height}, keptLayersByBlit, choice.refused);
    }
    if (choice.path == LayerPath::Blit && !FramebufferFor(size)) {
        choice.refused.blit = true;
        choice.path = ChooseLayerPath(glCapabilities, {size.width, size.height}, keptLayersByBlit, choice.refused);
    }
    return choice.path;
}

void Keep(const LayerSignature& signature, Size size) {
    const LayerPath path = PathFor(size);
    if (path == LayerPath::Plain) return;
    // The first keep on a path asks whether it took; one that did not keeps nothing, and the
    // next frame chooses the next path down.
    const bool check = !choice.checked;
    if (check) TakeGlErrors();
    if (path == LayerPath::Blit) Blit(0, fbo.framebuffer, size);
    else KeepAsTexture(size);
    if (check) {
        if (TakeGlErrors()) {
            if (path == LayerPath::Blit) choice.refused.blit = true;
            else choice.refused.texture = true;
            choice.path = ChooseLayerPath(glCapabilities, {size.width, size.height}, keptLayersByBlit, choice.refused);
            // A texture refused at this size is made anew at the next one.
            layerTexture.size = {};
            kept.signature.clear();
            return;
        }
        choice.checked = true;
    }
    kept.signature = signature.Bytes();
    kept.size = size;
    kept.path = path;
    kept.loads = textureLoads;
    glGetFloatv(GL_CURRENT_COLOR, kept.colour.data());
}

void PutBack() {
    if (kept.path == LayerPath::Blit) Blit(fbo.framebuffer, 0, kept.size);
    else PutTextureBack(kept.size);
    glColor4fv(kept.colour.data());
}

}  // namespace

void DrawKeptLayer(const LayerSignature& signature, const std::function<void()>& draw) {
    if (!keptLayersEnabled) {
        draw();
        return;
    }
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Size size{viewport[2], viewport[3]};
    // A viewport that is not the whole window from its corner is not the frame this keeps.
    const bool wholeWindow = viewport[0] == 0 && viewport[1] == 0 && size.width > 0 && size.height > 0;
    if (wholeWindow && !kept.signature.empty() && kept.signature == signature.Bytes() && kept.loads == textureLoads &&
        kept.size == size && choice.size == size && kept.path == choice.path &&
        choice.blitWanted == keptLayersByBlit) {
        PutBack();
        return;
    }
    draw();
    // Under a scissor only part of the layer was drawn: nothing to keep.
    if (wholeWindow && glIsEnabled(GL_SCISSOR_TEST) == GL_FALSE) Keep(signature, size);
}

void ForgetKeptLayer() {
    kept.signature.clear();
    // The path too: a redraw the window system asked for may follow a lost device, and the
    // first keep after it asks the GL again.
    choice = LayerChoice{};
}
