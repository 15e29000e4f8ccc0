// The test screen: ten questions, then the results window with the mark.
#pragma once

void DrawTest();
void TestKey(int key);  // Enter, Escape, Up and Down
