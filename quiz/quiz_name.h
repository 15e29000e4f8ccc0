// Before a test, with the journal on: the pupil's name, typed in a field of the test screen.
#pragma once

#include "platform/keys.h"

// Q on a lesson list: the name first when the journal is on, else the test at once.
void BeginTest();

// The name field's keys while journal.naming (quiz_keys.cpp routes them here). The name offered
// again is selected: Enter takes it, a character typed replaces it, Backspace removes it.
void NameKey(Key key);
