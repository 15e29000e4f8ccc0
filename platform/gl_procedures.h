// Entry points of OpenGL beyond 1.1, which a program on Windows cannot link directly: looked up
// in the driver of the current context.
#pragma once

// The procedure of that name, or null where the driver has none.
void* GlProcedure(const char* name);
