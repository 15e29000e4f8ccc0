// The capability record read from the current OpenGL context.
#include <GL/gl.h>

#include <string_view>

#include "base/extension_list.h"
#include "render/gl_capabilities.h"

namespace {
constexpr GLenum kSampleBuffers = 0x80A8;  // GL_SAMPLE_BUFFERS, OpenGL 1.3 and ARB_multisample

std::string_view Text(GLenum name) {
    const auto* value = reinterpret_cast<const char*>(glGetString(name));
    return value != nullptr ? std::string_view(value) : std::string_view();
}
}  // namespace

void ReadGlCapabilities() {
    const std::string_view version = Text(GL_VERSION);
    const std::string_view extensions = Text(GL_EXTENSIONS);
    GLint maxTextureSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    GlCapabilities gl = CapabilitiesFrom(version, extensions, maxTextureSize, 0);
    // An OpenGL 1.1 does not know the name: asked, it would answer with an error instead.
    GLint sampleBuffers = 0;
    if (gl.versionMajor > 1 || gl.versionMinor >= 3 || HasExtension(extensions, "GL_ARB_multisample"))
        glGetIntegerv(kSampleBuffers, &sampleBuffers);
    gl.multisampled = sampleBuffers > 0;
    glCapabilities = gl;
    // Whatever the questions left behind is not taken for a later upload's failure.
    TakeGlErrors();
}

bool TakeGlErrors() {
    // Bounded: without a current context some implementations answer with an error forever.
    constexpr int kMostErrors = 32;
    bool any = false;
    for (int i = 0; i < kMostErrors && glGetError() != GL_NO_ERROR; ++i) any = true;
    return any;
}
