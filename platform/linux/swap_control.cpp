// Swap interval under GLX: the first of EXT_swap_control (per drawable), MESA_swap_control and
// SGI_swap_control the display offers. None of them is linked directly: a driver without the
// extension does not export the entry point.
#include "platform/swap_control.h"

#include <GL/glx.h>

#include "base/extension_list.h"

namespace {

using SwapIntervalExt = void (*)(Display*, GLXDrawable, int);
using SwapIntervalInt = int (*)(int);  // MESA and SGI: the current drawable

template <typename Function>
Function EntryPoint(const char* name) {
    return reinterpret_cast<Function>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

}  // namespace

bool SyncSwapToDisplay() {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (display == nullptr || drawable == 0) return false;
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    if (HasExtension(extensions, "GLX_EXT_swap_control")) {
        if (auto swapInterval = EntryPoint<SwapIntervalExt>("glXSwapIntervalEXT")) {
            swapInterval(display, drawable, 1);
            return true;
        }
    }
    if (HasExtension(extensions, "GLX_MESA_swap_control")) {
        if (auto swapInterval = EntryPoint<SwapIntervalInt>("glXSwapIntervalMESA")) return swapInterval(1) == 0;
    }
    if (HasExtension(extensions, "GLX_SGI_swap_control")) {
        if (auto swapInterval = EntryPoint<SwapIntervalInt>("glXSwapIntervalSGI")) return swapInterval(1) == 0;
    }
    return false;
}
