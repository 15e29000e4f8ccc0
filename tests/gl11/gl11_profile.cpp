// The test profile of the floor the program must draw on: the software OpenGL 1.1 of a
// Windows PC without a vendor's driver, played by the GL of this machine. Loaded with
// LD_PRELOAD into the Linux program or into Wine (tests/gl11/README.md), it answers
//   GL_VERSION "1.1.0", and the extension list of that renderer;
//   GL_MAX_TEXTURE_SIZE at most 1024;
// refuses, with GL_INVALID_VALUE and no texture made, a texture image over 1024 pixels a side
// or with a side that is not a power of two, and refuses GL_CLAMP_TO_EDGE (OpenGL 1.2) with
// GL_INVALID_ENUM; and gives no entry point of the framebuffer objects. A refused texture is
// then drawn as that renderer draws it: a plain rectangle of the current colour.
// Its shared-object name is the GL's own, libGL.so.1, so that Wine, which opens the GL by
// that name, takes this one; the real GL is its dependency (by its file's path) and answers
// everything else.
#include <GL/gl.h>
#include <GL/glx.h>
#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr GLint kClampToEdge = 0x812F;  // GL_CLAMP_TO_EDGE, OpenGL 1.2
constexpr GLsizei kMaxSide = 1024;      // pixels

constexpr char kVersion[] = "1.1.0";
constexpr char kExtensions[] = "GL_WIN_swap_hint GL_EXT_bgra GL_EXT_paletted_texture";

// The error this profile made, given before the GL's own.
GLenum pendingError = GL_NO_ERROR;

// The next definition of the name: the real GL's.
template <typename Procedure>
Procedure Real(const char* name) {
    void* procedure = dlsym(RTLD_NEXT, name);
    if (procedure == nullptr) {
        std::fprintf(stderr, "gl11 profile: the GL has no %s\n", name);
        std::abort();
    }
    return reinterpret_cast<Procedure>(procedure);
}

void Refuse(GLenum error) {
    if (pendingError == GL_NO_ERROR) pendingError = error;
}

bool PowerOfTwo(GLsizei n) {
    return n > 0 && (n & (n - 1)) == 0;
}

bool Takes(GLenum target, GLsizei width, GLsizei height, GLint border) {
    if (target != GL_TEXTURE_2D && target != GL_PROXY_TEXTURE_2D) return true;
    const GLsizei w = width - 2 * border, h = height - 2 * border;
    return w <= kMaxSide && h <= kMaxSide && (w == 0 || PowerOfTwo(w)) && (h == 0 || PowerOfTwo(h));
}

}  // namespace

extern "C" {

const GLubyte* glGetString(GLenum name) {
    using Type = const GLubyte* (*)(GLenum);
    static const auto real = Real<Type>("glGetString");
    if (name == GL_VERSION) return reinterpret_cast<const GLubyte*>(kVersion);
    if (name == GL_EXTENSIONS) return reinterpret_cast<const GLubyte*>(kExtensions);
    return real(name);
}

void glGetIntegerv(GLenum name, GLint* values) {
    using Type = void (*)(GLenum, GLint*);
    static const auto real = Real<Type>("glGetIntegerv");
    real(name, values);
    if (name == GL_MAX_TEXTURE_SIZE && values[0] > kMaxSide) values[0] = kMaxSide;
}

GLenum glGetError() {
    using Type = GLenum (*)();
    static const auto real = Real<Type>("glGetError");
    const GLenum own = pendingError;
    pendingError = GL_NO_ERROR;
    return own != GL_NO_ERROR ? own : real();
}

void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void* pixels) {
    using Type = void (*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    static const auto real = Real<Type>("glTexImage2D");
    if (!Takes(target, width, height, border)) {
        Refuse(GL_INVALID_VALUE);
        return;
    }
    real(target, level, internalFormat, width, height, border, format, type, pixels);
}

void glCopyTexImage2D(GLenum target, GLint level, GLenum internalFormat, GLint x, GLint y, GLsizei width,
                      GLsizei height, GLint border) {
    using Type = void (*)(GLenum, GLint, GLenum, GLint, GLint, GLsizei, GLsizei, GLint);
    static const auto real = Real<Type>("glCopyTexImage2D");
    if (!Takes(target, width, height, border)) {
        Refuse(GL_INVALID_VALUE);
        return;
    }
    real(target, level, internalFormat, x, y, width, height, border);
}

void glTexParameteri(GLenum target, GLenum name, GLint value) {
    using Type = void (*)(GLenum, GLenum, GLint);
    static const auto real = Real<Type>("glTexParameteri");
    if (value == kClampToEdge) {
        Refuse(GL_INVALID_ENUM);
        return;
    }
    real(target, name, value);
}

void glTexParameterf(GLenum target, GLenum name, GLfloat value) {
    using Type = void (*)(GLenum, GLenum, GLfloat);
    static const auto real = Real<Type>("glTexParameterf");
    if (value == static_cast<GLfloat>(kClampToEdge)) {
        Refuse(GL_INVALID_ENUM);
        return;
    }
    real(target, name, value);
}

}  // extern "C"

namespace {

// The lookups, for the program's own (GLX) and for Wine, which takes every GL entry point
// through them: this profile's procedures for its names, none for a framebuffer object's.
__GLXextFuncPtr Lookup(const GLubyte* name, __GLXextFuncPtr (*real)(const GLubyte*)) {
    const char* text = reinterpret_cast<const char*>(name);
    static const struct {
        const char* name;
        __GLXextFuncPtr procedure;
    } kOwn[] = {
        {"glGetString", reinterpret_cast<__GLXextFuncPtr>(glGetString)},
        {"glGetIntegerv", reinterpret_cast<__GLXextFuncPtr>(glGetIntegerv)},
        {"glGetError", reinterpret_cast<__GLXextFuncPtr>(glGetError)},
        {"glTexImage2D", reinterpret_cast<__GLXextFuncPtr>(glTexImage2D)},
        {"glCopyTexImage2D", reinterpret_cast<__GLXextFuncPtr>(glCopyTexImage2D)},
        {"glTexParameteri", reinterpret_cast<__GLXextFuncPtr>(glTexParameteri)},
        {"glTexParameterf", reinterpret_cast<__GLXextFuncPtr>(glTexParameterf)},
    };
    for (std::size_t i = 0; i < sizeof kOwn / sizeof kOwn[0]; ++i)
        if (std::strcmp(text, kOwn[i].name) == 0) return kOwn[i].procedure;
    if (std::strstr(text, "Framebuffer") != nullptr || std::strstr(text, "Renderbuffer") != nullptr) return nullptr;
    return real(name);
}

}  // namespace

extern "C" {

__GLXextFuncPtr glXGetProcAddressARB(const GLubyte* name) {
    using Type = __GLXextFuncPtr (*)(const GLubyte*);
    static const auto real = Real<Type>("glXGetProcAddressARB");
    return Lookup(name, real);
}

__GLXextFuncPtr glXGetProcAddress(const GLubyte* name) {
    using Type = __GLXextFuncPtr (*)(const GLubyte*);
    static const auto real = Real<Type>("glXGetProcAddress");
    return Lookup(name, real);
}

}  // extern "C"
