// Under GLX: MESA_copy_sub_buffer, looked up rather than linked, since a driver without the
// extension does not export the entry point.
#include "platform/present_region.h"

#include <GL/glx.h>

#include "base/extension_list.h"
#include "platform/gl_procedures.h"

namespace {

using CopySubBuffer = void (*)(Display*, GLXDrawable, int, int, int, int);

// Looked up once, with the first context that asks.
CopySubBuffer Procedure() {
    static const CopySubBuffer procedure = [] {
        Display* display = glXGetCurrentDisplay();
        if (display == nullptr || glXGetCurrentDrawable() == 0) return CopySubBuffer{};
        if (!HasExtension(glXQueryExtensionsString(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer"))
            return CopySubBuffer{};
        return reinterpret_cast<CopySubBuffer>(GlProcedure("glXCopySubBufferMESA"));
    }();
    return procedure;
}

}  // namespace

bool RegionsCanBeShown() {
    return Procedure() != nullptr;
}

void ShowRegion(int x, int y, int width, int height) {
    if (const CopySubBuffer copy = Procedure())
        copy(glXGetCurrentDisplay(), glXGetCurrentDrawable(), x, y, width, height);
}
