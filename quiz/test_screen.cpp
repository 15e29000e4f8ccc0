// The test screen; questions and marks come with the tests.
#include "quiz/test_screen.h"

void DrawTest() {}

void TestKey(int) {}
