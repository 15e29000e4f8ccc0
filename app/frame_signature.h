// Whether the next frame would be the one on the window already: a screen at rest (the menu
// between rolls, the lesson list, a page while its decoration rests, the test, the intro after
// its fade, the viewer while nothing turns or moves) is then not drawn or shown again, which
// leaves the CPU to others.
#pragma once

#include <optional>
#include <string>

// Everything the pixels of the next frame depend on, from the state before it is drawn; none
// when the frame moves on its own (a turning decoration, the intro's fade).
std::optional<std::string> NextFrameSignature();

// The lesson screen's next frame but its page's decoration, with the same parts around it; none
// when the page itself moves on its own.
std::optional<std::string> FrameSignatureButDecoration();

// What drawing the next frame would have advanced, for a frame that is not drawn.
void StepUndrawnFrame();
// What `count` frames would have advanced, for frames that were due and not drawn: the intro's
// fade and the page's decoration (the menu's roll steps in the idle call).
void StepFrames(int count);
