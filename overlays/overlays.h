// The overlays drawn over every screen but the intro: help, about box, corner picture.
#pragma once

void DrawHelp();
void DrawAboutBox();
void DrawCornerBadge();
