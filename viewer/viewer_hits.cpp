// The viewer's hit areas: the button table of viewer_buttons.h and the focus as it stands.
#include "viewer/viewer_hits.h"

#include <cstdlib>

#include "platform/keys.h"
#include "state/app_state.h"
#include "viewer/viewer_buttons.h"

HitTable ViewerHitAreas() {
    HitTable table;
    for (int button = 1; button <= kViewerButtons; ++button) {
        const int steps = button - app.viewerOption;
        table.push_back(HitArea::Repeated(ViewerButtonRect(button), steps < 0 ? kKeyLeft : kKeyRight, std::abs(steps), kKeyEnter));
    }
    return table;
}

bool PressOnViewerStrip(double x, double y) {
    return kViewerStrip.Contains(x, y);
}
