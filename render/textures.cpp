// The texture catalogue. The pictures arrive with the rendering toolkit; until then the
// catalogue is empty and every picture name is 0.
#include "render/textures.h"

void LoadTextures() {}

void BuildQuadList() {}
