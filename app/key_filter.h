// All of the application's key handling, installed on the key sink.
#pragma once

#include <cstdint>

#include "event/event.h"
#include "runtime/object.h"

// Turns the picture with the arrow keys (where the build has rotation), changes the step
// with up and down, loads a picture with the digits 1 to 9, sets the angle back to 0 with
// Enter and ends the program with Escape. Answers 0 always, so the key sink drops the key.
int32_t KeyFilter(ev::TEvent* event, rt::Object* context);
