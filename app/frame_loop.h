// The frame loop: the idle call and its pace, the display calls, the frame key's use (a frame
// at rest is not drawn again), the decoration's strips, and the caret's blink.
#pragma once

// Milliseconds between two flips of the answer caret; the timer callback's period.
inline constexpr unsigned kCaretPeriodMs = 200;

// GLUT display callback: every display call from the main loop, asked for by the idle call or by
// the window system (an exposed or resized window), drawn in full and shown.
void OnWindowDisplay();
void OnIdle();          // GLUT idle callback: menu roll, continuous redraw, at most 60 a second
void OnCaretTimer(int);  // GLUT timer callback: flips the caret and asks again in kCaretPeriodMs
// GLUT window status callback. A window unmapped (minimised) or wholly covered is drawn nothing:
// the idle call rests until it is shown again, and a check a few times a second ends the
// process if another program has destroyed the window meanwhile (platform/window_watch.h).
void OnWindowStatus(int state);

// A frame composed and swapped, paced: what OnWindowDisplay does once it has noted the frame.
void OnDisplay();
void StartPacedFrame();  // a frame is drawn now: the next is due a frame period later

// Off: every idle call asks for a frame, as when frames were drawn whether or not they changed
// (the bench measures both ways).
extern bool undrawnRepeatsEnabled;
// The window's frame is unknown from now on: the next idle call asks for a frame, and the
// animations' steps count afresh from it.
void ForgetShownFrame();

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

// The frame loop's own records back to their state at start-up: the pace, the steps' clock,
// the frame shown and asked for, the window taken as shown.
void ResetFrameLoop();
