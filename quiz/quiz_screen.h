// The test screen: ten questions, then the results window with the mark.
#pragma once

#include "platform/keys.h"
#include "render/kept_layer.h"

// Draws the screen; entered with the 3D view of SetProjection(true), which it leaves on.
void DrawTest();
// One key (platform/keys.h; quiz_keys.cpp): Enter, Escape, Up and Down.
void TestKey(Key key);
// Everything a frame of the screen depends on: nothing on it moves between keys.
LayerSignature TestSignature();
