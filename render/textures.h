// The texture catalogue and the textured-square display list.
#pragma once

// Loads every picture of the catalogue from the folder "images"; run once at start-up.
void LoadTextures();

// Compiles display list 1, the textured square of the intro and the menu.
void BuildQuadList();
