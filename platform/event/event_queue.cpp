/*
 * Keeps the latest emitted events in a fixed ring until PollEvent takes them. The oldest sits at
 * head and count says how many are held, so the next free slot lies count places after head,
 * modulo the capacity. QueueHook passes its data on unchanged.
 */
#include "event/event_queue.h"

#include <array>

#include "event/hook.h"

namespace ev {

namespace {

struct Ring {
    std::array<rt::Ref<TEvent>, kEventQueueCapacity> slots;
    std::size_t head = 0;
    std::size_t count = 0;
};

Ring& Queue() {
    static Ring ring;
    return ring;
}

rt::Object* QueueHook(int, rt::Object* data, rt::Object*) {
    TEvent* event = rt::Downcast<TEvent>(data);
    if (!event) return data;
    Ring& q = Queue();
    if (q.count == kEventQueueCapacity) {
        q.slots[q.head] = nullptr;
        q.head = (q.head + 1) % kEventQueueCapacity;
        --q.count;
    }
    // With head 250 and count 10 the event goes into slot 4, since 260 % 256 is 4.
    q.slots[(q.head + q.count) % kEventQueueCapacity] = event;
    ++q.count;
    return data;
}

}  // namespace

void InitEventQueue() {
    static bool done = false;
    if (done) return;
    done = true;
    AddHook(EmitEventHook(), &QueueHook, nullptr, kEventQueuePriority);
}

rt::Ref<TEvent> PollEvent() {
    Ring& q = Queue();
    if (q.count == 0) return nullptr;
    rt::Ref<TEvent> event = std::move(q.slots[q.head]);
    q.head = (q.head + 1) % kEventQueueCapacity;
    --q.count;
    return event;
}

std::size_t QueuedEventCount() { return Queue().count; }

}  // namespace ev
