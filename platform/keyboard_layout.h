// The keyboard layout of the answer field.
#pragma once

// From now on for the rest of the run the letter keys give the Cyrillic letters of the
// Russian layout.
void ActivateRussianLayout();
