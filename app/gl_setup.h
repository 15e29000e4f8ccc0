// The fixed OpenGL state and the drawing resources of every screen. No GLUT window needed:
// the program prepares its window's context with it, the page preview its off-screen one.
#pragma once

// In a current GL context: the fixed state, the textures, the application state with its
// fonts, light and material, the quad list and the 3D view, in the order they need each other.
void PrepareDrawing();

void InitMaterials();  // the default front material
