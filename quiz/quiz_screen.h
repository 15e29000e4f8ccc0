// The test screen: ten questions, then the results window with the mark.
#pragma once

#include "platform/keys.h"
#include "render/kept_layer.h"

// Once a frame, before it is decided: the keyboard's Russian layout on while the pupil's name is
// typed.
void AdvanceTest(int steps);

// A frame of the screen as the state stands, decided once and handed to the draw: nothing on it
// moves between keys.
struct TestFrame {
    LayerSignature layer{""};      // the kept layer: the whole screen but the name field's caret
    LayerSignature signature{""};  // everything the screen's pixels depend on
};
TestFrame DecideTestFrame();

// Draws the frame decided, changing nothing; entered with the 3D view of SetProjection(true),
// which it leaves on.
void DrawTest(const TestFrame& frame);
// One key (platform/keys.h; quiz_keys.cpp): Enter, Escape, Up and Down.
void TestKey(Key key);
