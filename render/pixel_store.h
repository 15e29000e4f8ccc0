// How the program hands pixel data to OpenGL: rows packed byte against byte, nothing skipped,
// most significant bit first. Glyph bitmaps and pictures both have rows of any byte length.
#pragma once

#include <GL/gl.h>

// Saves the client's unpack state and sets the tight one; glPopClientAttrib() restores it.
inline void PushTightUnpack() {
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
}
