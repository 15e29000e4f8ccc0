// The application state at start-up.
#pragma once

// Initial application state, topic titles and the six fonts; run once at start-up, after
// the textures are loaded and before the light is set up.
void InitState();
