// The overlays; their pictures come with the menu.
#include "menu/overlays.h"

void DrawHelp() {}

void DrawAboutBox() {}

void DrawCornerBadge() {}
