// GL entry points under GLX.
#include "platform/gl_procedures.h"

#include <GL/glx.h>

void* GlProcedure(const char* name) {
    return reinterpret_cast<void*>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}
