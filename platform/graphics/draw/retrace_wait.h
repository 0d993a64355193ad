// Waiting for the display's vertical retrace, for frames that no swap chain paces.
#pragma once

namespace gfx::draw {

// Blocks until the display's next vertical retrace: the desktop compositor's next frame
// where it runs, else the retrace as DirectDraw reports it (at once where there is none).
void WaitForRetrace();

}  // namespace gfx::draw
