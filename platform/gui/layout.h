// Where a gadget's edges go when its parent's client area changes size: pure arithmetic,
// kept apart from the driver so that it can be checked without a window.
#pragma once

namespace gui {

struct Span {
    int pos = 0;
    int size = 0;
};

// One axis of a gadget: lowLock and highLock are the lock modes of its left and right (or
// top and bottom) edges, recorded the span and parent size when the modes were set.
// The size never drops below 0.
Span LayOutSpan(int lowLock, int highLock, Span recorded, int recordedParent, int parentNow);

}  // namespace gui
