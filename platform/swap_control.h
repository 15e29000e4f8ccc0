// The buffer swap of the program's window waits for the display's next refresh where the
// driver can be asked to (a swap interval of 1); elsewhere the swap returns at once and the
// frames are paced by the program.
#pragma once

// Asks the driver of the current GL context for a swap interval of 1; true when one of its
// extensions took the request.
bool SyncSwapToDisplay();
