// Whether the next frame would be the one on the window already: a screen at rest (the menu
// between rolls, the lesson list, a page while its decoration rests, the test, the intro after
// its fade) is then not drawn or shown again, which leaves the CPU to others.
#pragma once

#include <optional>
#include <string>

// Everything the pixels of the next frame depend on, from the state before it is drawn; none
// when the frame moves on its own (the viewer, a turning decoration, the intro's fade).
std::optional<std::string> NextFrameKey();

// What drawing the next frame would have advanced, for a frame that is not drawn.
void StepUndrawnFrame();

// A page whose decoration turns over an unchanged page is shown by its two strips along the top
// and the bottom edge alone, drawn over the frame the back buffer still holds and shown without
// a swap, where the platform can show part of the back buffer (platform/present_region.h).
// Off: such frames are drawn in full (the tests and the bench compare the two).
extern bool decorStripsEnabled;

// A frame drawn in full has been shown: swapped (the back buffer may be lost), or shown from the
// back buffer, which then still holds it.
void NoteFrameSwapped(bool backBufferKept);
// The next frame differs from the one shown only in the decoration's strips.
bool ChangedStripsCanBeShown();
// Draws and shows the next frame so: the first time after a swap in full, from the back buffer
// without a swap, and from then on only its strips.
void ShowChangedStrips();
// The frame on the window is unknown from now on.
void ForgetShownStrips();
