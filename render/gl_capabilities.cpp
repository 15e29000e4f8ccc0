// The capability record of an OpenGL's answers, and the drawing paths chosen from it.
#include "render/gl_capabilities.h"

#include "base/extension_list.h"
#include "base/gl_version.h"

GlCapabilities glCapabilities;

namespace {

bool Fits(TextureSize size, int maxSide) {
    return size.width >= 1 && size.height >= 1 && size.width <= maxSide && size.height <= maxSide;
}

}  // namespace

GlCapabilities CapabilitiesFrom(std::string_view version, std::string_view extensions, int maxTextureSize,
                                int sampleBuffers) {
    GlCapabilities gl;
    const GlVersion parsed = ParseGlVersion(version);
    gl.versionMajor = parsed.major;
    gl.versionMinor = parsed.minor;
    gl.nonPowerOfTwoTextures = !OnlyPowerOfTwoTextures(version, extensions);
    // Every OpenGL takes 64; an answer below that is not one to trust.
    gl.maxTextureSize = maxTextureSize >= 64 ? maxTextureSize : 64;
    // The core names of the entry points: OpenGL 3.0, or the ARB extension that brought them
    // to older versions (the EXT ones have other names and are not looked up).
    gl.framebuffers = gl.versionMajor >= 3 || HasExtension(extensions, "GL_ARB_framebuffer_object");
    gl.multisampled = sampleBuffers > 0;
    return gl;
}

TextureSize LayerTextureSize(const GlCapabilities& gl, TextureSize window) {
    if (gl.nonPowerOfTwoTextures) return window;
    return {NextPowerOfTwo(window.width), NextPowerOfTwo(window.height)};
}

LayerPath ChooseLayerPath(const GlCapabilities& gl, TextureSize window, bool blitWanted, LayerRefusals refused) {
    // A multisampled window cannot be the target of a blit, so the layer could not go back.
    if (blitWanted && gl.framebuffers && !gl.multisampled && !refused.blit) return LayerPath::Blit;
    if (!refused.texture && Fits(LayerTextureSize(gl, window), gl.maxTextureSize)) return LayerPath::Texture;
    return LayerPath::Plain;
}

TextureSize PictureUploadSize(const GlCapabilities& gl, int width, int height) {
    return UploadSize(width, height, !gl.nonPowerOfTwoTextures, gl.maxTextureSize);
}
