// The window's size.
#include "state/window_size.h"

WindowSize windowSize{};
