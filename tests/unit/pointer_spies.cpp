/*
 * Defines pointer functions that only log their calls, plus the global app state.
 */
#include "unit/pointer_spies.h"

#include "platform/pointer.h"
#include "state/app_state.h"

AppState app{};
// Nothing here empties it, so calls accumulate.
std::vector<PointerCall> pointerCalls;

void HidePointer() { pointerCalls.push_back({PointerCall::Hide}); }
void ShowPointer() { pointerCalls.push_back({PointerCall::Show}); }
void MovePointer(int x, int y) { pointerCalls.push_back({PointerCall::Move, x, y}); }
