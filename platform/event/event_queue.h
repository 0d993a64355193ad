// The framework's own event queue: the last entry on the hook for emitted events.
#pragma once

#include <cstddef>

#include "event/event.h"

namespace ev {

// Nobody may ever take events from the queue, so it holds at most this many and drops
// the oldest when full: a program that never polls must not grow without bound.
constexpr std::size_t kEventQueueCapacity = 256;
constexpr int kEventQueuePriority = -10000;

// Puts the queue on the hook for emitted events. Runs once.
void InitEventQueue();

// The oldest queued event, removed from the queue; none when empty.
rt::Ref<TEvent> PollEvent();
std::size_t QueuedEventCount();

}  // namespace ev
