// Start-up: the window, the callbacks, the fixed OpenGL state and the resources of every
// subsystem, in the order they need each other. main then enters glutMainLoop.
#pragma once

void Startup(int argc, char** argv);

// GLUT display callback: every display call from the main loop, asked for by the idle call or by
// the window system (an exposed or resized window), drawn in full and shown.
void OnWindowDisplay();
void OnIdle();          // GLUT idle callback: menu roll, continuous redraw, at most 60 a second
void StartPacedFrame();  // a frame is drawn now: the next is due a frame period later
// Off: every idle call asks for a frame, as when frames were drawn whether or not they changed
// (the bench measures both ways).
extern bool undrawnRepeatsEnabled;
// The window's frame is unknown from now on: the next idle call asks for a frame.
void ForgetShownFrame();
