// The viewer's clicks: a button of the strip switches its option, as Left or Right to it and
// then Enter do; a press anywhere on the strip is a click and never starts a drag.
#pragma once

#include "state/hit_area.h"

HitTable ViewerHitAreas();
// A left press at this overlay point belongs to the strip, not to the solid's drag.
bool PressOnViewerStrip(double x, double y);
