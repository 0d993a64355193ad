// The application's shared state. Start-up, Create, the key filter, OnEvent and Draw read
// and write these directly, on the main thread; nothing wraps them.
#pragma once

#include <cstdint>
#include <string>

#include "graphics/image.h"
#include "gui/gadget.h"
#include "runtime/object.h"
#include "stream/stream.h"

// Whole degrees by which Draw turns the picture, 0 to 360 after every key.
extern int32_t angle;
// How far one left or right arrow turns the picture, 0 to 360 after every key.
extern int32_t step;
// The picture Draw shows; none after a load that failed.
extern rt::Ref<gfx::TImage> picture;
// The hidden text area that receives the key presses; set once, by Create.
extern rt::Ref<gui::TGadget> keySink;
// The client size of the window that Create makes.
extern int32_t windowWidth;
extern int32_t windowHeight;
// The stream the settings file is read from, and whether it has been set: it is opened once.
extern rt::Ref<io::TStream> settingsStream;
extern bool settingsStreamSet;
// The last character of the settings line read last; empty when that line was empty.
extern std::string settingsLine;

// Loads the picture file of digit 1 to 9 in place of the current picture; the previous one
// is released even when the load fails, and then no picture is held.
void ReplacePicture(int digit);
