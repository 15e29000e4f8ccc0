// The pupil's screen drawn: a list of classes or names on a dark panel, or the name field.
#pragma once

#include "render/kept_layer.h"

// Once a frame, before it is decided: the keyboard's Russian layout on, for the letters typed.
void AdvancePupil(int steps);

// Everything the screen's pixels depend on but the caret, which blinks over it.
LayerSignature PupilLayerSignature();
// With the caret's phase: the frame's.
LayerSignature PupilSignature();

// Draws the screen as the state stands, changing nothing; entered with the 3D view of
// SetProjection(true), which it leaves on.
void DrawPupil();
