// Start-up: the window, the callbacks, the fixed OpenGL state and the resources of every
// subsystem, in the order they need each other. main then enters glutMainLoop.
#pragma once

void Startup(int argc, char** argv);

void InitGL();         // culling, depth test, shading, clear colour
void InitLights();     // light 0, fixed relative to the eye
void InitMaterials();  // the default front material

void OnIdle();          // GLUT idle callback: menu roll, continuous redraw
void OnTimer(int value);  // GLUT timer callback: caret blink
