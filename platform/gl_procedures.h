// Entry points of OpenGL beyond 1.1, which a program on Windows cannot link directly: looked up
// in the driver of the current context.
#pragma once

// The procedure of that name. Null says the driver has none, but an address does not say it
// has one: under GLX the lookup answers for any name at all, whatever the driver implements.
// Whether a procedure may be called is decided from the GL's version or its extensions
// (render/gl_capabilities.h), and only then is it looked up.
void* GlProcedure(const char* name);
