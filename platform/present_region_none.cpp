// For a platform that cannot show part of the back buffer: frames are drawn in full and swapped.
#include "platform/present_region.h"

bool RegionsCanBeShown() {
    return false;
}

void ShowRegion(int, int, int, int) {}
