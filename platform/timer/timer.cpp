#include "timer/timer.h"

namespace tmr {

const rt::TClass TTimer::classInfo{"TTimer", &rt::Object::classInfo};

int TTimer::Fire() {
    ++ticks;
    if (event) {
        event->Emit();
    } else {
        ev::EmitEvent(ev::TimerTick, this, ticks);
    }
    return 0;
}

}  // namespace tmr
