// The application state record.
#include "state/app_state.h"

AppState app{};
