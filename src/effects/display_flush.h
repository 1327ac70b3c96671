// Pushes what has been painted to the display server while the event loop is not running.
#pragma once

namespace tarvolin {

// After a synchronous repaint(), makes sure the pixels leave the program now rather than when
// the event loop next runs. Processes no event.
void FlushDisplay();

// Flushes, then waits until the display server has carried out everything sent so far (a
// round trip). Processes no event.
void SyncDisplay();

}  // namespace tarvolin
