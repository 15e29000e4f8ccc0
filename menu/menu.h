// The intro screen and the rolling main menu.
#pragma once

void DrawIntro();
void DrawMenu();
void AnimateMenu();  // one step of the menu roll, once an idle call while the menu is shown
void MenuKey(int key);

// The exit path: destroys the window and ends the process with status 1.
void EndProgram();

// When set, EndProgram calls it with the exit status instead of ending the process, so that
// a test or a soak run goes on past the exit path.
inline void (*endProgramInterceptor)(int status) = nullptr;
