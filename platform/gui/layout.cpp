#include "gui/layout.h"

#include <algorithm>

#include "gui/gadget.h"

namespace gui {

Span LayOutSpan(int lowLock, int highLock, Span recorded, int recordedParent, int parentNow) {
    const int change = parentNow - recordedParent;
    const bool low = lowLock == LayoutAligned;
    const bool high = highLock == LayoutAligned;
    Span result = recorded;
    if (low && high) {
        result.size = recorded.size + change;
    } else if (high) {
        result.pos = recorded.pos + change;
    } else if (!low) {
        result.pos = recorded.pos + change / 2;
    }
    result.size = std::max(result.size, 0);
    return result;
}

}  // namespace gui
