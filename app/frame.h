// One frame: cleared, a screen drawn, and the overlays every screen but the intro has over it.
// No GLUT here, so that a frame is drawn the same way into any GL context: the program's
// window, or the off-screen buffer of the page preview.
//
// A frame is not only a picture: these draw procedures change the program's state, once a
// frame, so a frame drawn twice (a test, a screenshot, the preview) moves them on twice:
//   DrawIntro         the intro's fade: app.introFade grows by a step
//   DrawLessons       the decor wave: lesson.decorWave grows by a step; DrawPageDecor then
//                     turns the wave back and swaps the bar rows (lesson.decorSwap) at its end
//   DrawLessonPage    the open answer field switches the Russian layout on, a closed one back
//                     (DecideExerciseArea also closes the field: lesson.exerciseTyping false
//                     off an exercise page and after a verdict)
//   DrawFigure        the viewer's figure: app.viewerFigure from the open lesson; then
//                     WrapStoredPointer wraps the stored pointer and moves the real one
// Every other draw procedure only reads the state.
#pragma once

using ScreenDrawer = void (*)();

void DrawFrame(ScreenDrawer drawScreen);
