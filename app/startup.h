// Start-up: the window, the callbacks, the fixed OpenGL state and the resources of every
// subsystem, in the order they need each other. main then enters glutMainLoop, which runs the
// frame loop (app/frame_loop.h).
#pragma once

void Startup(int argc, char** argv);
