// The keyboard layout of the answer field.
#include "platform/keyboard_layout.h"

void ActivateRussianLayout() {}
