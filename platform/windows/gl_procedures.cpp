// GL entry points under WGL: opengl32.dll exports only OpenGL 1.1; the rest come from the
// driver of the current context.
#include "platform/gl_procedures.h"

#include <windows.h>

void* GlProcedure(const char* name) {
    PROC procedure = wglGetProcAddress(name);
    // Some drivers answer 1, 2, 3 or -1 for "none" instead of null.
    const auto value = reinterpret_cast<INT_PTR>(procedure);
    if (value >= -1 && value <= 3) return nullptr;
    return reinterpret_cast<void*>(procedure);
}
