// The frame loop: the idle call and its pace, the frame advanced and decided once and drawn,
// the use of its signature (a frame at rest is not drawn again), the decoration's strips, the
// window system's display and reshape calls, and the caret's blink.
#pragma once

struct FramePlan;

// Milliseconds between two flips of the answer caret; the timer callback's period.
inline constexpr unsigned kCaretPeriodMs = 200;

// GLUT idle callback: at most 60 frames a second, each the screen advanced once by the frame
// periods that have passed, then decided and drawn, unless it is the frame on the window already.
void OnIdle();
// GLUT display callback: every display call is the window system's (an exposed or resized
// window), the frame drawn in full afresh and shown.
void OnWindowDisplay();
void OnCaretTimer(int);  // GLUT timer callback: flips the caret and asks again in kCaretPeriodMs
// GLUT reshape callback: the window's new size, which the frame, the fonts, the layout and the
// clicks read from now on (state/window_size.h); the viewport covers the window, as GLUT's own
// reshape does.
void OnReshape(int width, int height);
// GLUT window status callback. A window unmapped (minimised) or wholly covered is drawn nothing:
// the idle call rests until it is shown again, and a check a few times a second ends the
// process if another program has destroyed the window meanwhile (platform/window_watch.h).
void OnWindowStatus(int state);

// The frame of the state as it stands, drawn in full and swapped, paced; nothing advances.
void OnDisplay();
void StartPacedFrame();  // a frame is drawn now: the next is due a frame period later

// Off: every idle call draws a frame, as when frames were drawn whether or not they changed
// (the bench measures both ways).
extern bool undrawnRepeatsEnabled;
// The window's frame is unknown from now on: the next idle call draws a frame, and the
// animations' steps count afresh from it.
void ForgetShownFrame();

// A page whose decoration turns over an unchanged page is shown by its two strips along the top
// and the bottom edge alone, drawn over the frame the back buffer still holds and shown without
// a swap, where the platform can show part of the back buffer (platform/present_region.h).
// Off: such frames are drawn in full (the tests and the bench compare the two).
extern bool decorStripsEnabled;

// The frame of the plan has been shown in full: swapped (the back buffer may be lost), or shown
// from the back buffer, which then still holds it.
void NoteFrameSwapped(const FramePlan& plan, bool backBufferKept);
// The plan's frame differs from the one shown only in the decoration's strips.
bool ChangedStripsCanBeShown(const FramePlan& plan);
// Draws and shows the plan's frame so: the first time after a swap in full, from the back buffer
// without a swap, and from then on only its strips.
void ShowChangedStrips(const FramePlan& plan);
// The frame on the window is unknown from now on.
void ForgetShownStrips();

// The frame loop's own records back to their state at start-up: the pace, the steps' clock,
// the frame shown, the window taken as shown. Whether the window has been drawn once stays.
void ResetFrameLoop();
