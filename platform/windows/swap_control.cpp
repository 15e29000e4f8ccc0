// Swap interval under WGL: WGL_EXT_swap_control, named in the driver's WGL extension string
// (or, with older drivers, among the GL extensions).
#include "platform/swap_control.h"

#include <windows.h>
#include <GL/gl.h>

#include <string_view>

#include "base/extension_list.h"
#include "platform/gl_procedures.h"

bool SyncSwapToDisplay() {
    if (wglGetCurrentContext() == nullptr) return false;
    using ExtensionsString = const char*(WINAPI*)();
    using SwapInterval = BOOL(WINAPI*)(int);
    const char* wglExtensions = nullptr;
    if (auto extensions = reinterpret_cast<ExtensionsString>(GlProcedure("wglGetExtensionsStringEXT")))
        wglExtensions = extensions();
    constexpr std::string_view kSwapControl = "WGL_EXT_swap_control";
    if (!HasExtension(wglExtensions, kSwapControl) &&
        !HasExtension(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), kSwapControl))
        return false;
    auto swapInterval = reinterpret_cast<SwapInterval>(GlProcedure("wglSwapIntervalEXT"));
    return swapInterval != nullptr && swapInterval(1) != FALSE;
}
