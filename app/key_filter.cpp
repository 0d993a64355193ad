#include "key_filter.h"

#include "build_profile.h"
#include "runtime/runtime.h"
#include "state.h"

namespace {

// Win32 virtual-key codes.
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyDigit1 = 49;
constexpr int kKeyDigit9 = 57;

constexpr int32_t kFullTurn = 360;

void TurnOrChangeStep(int key) {
    if (key == kKeyRight) angle += step;
    if (key == kKeyLeft) angle -= step;
    if (key == kKeyDown) step -= 1;
    if (key == kKeyUp) step += 1;
}

// Strict tests: 360 stays 360 for both. One wrap suffices since a key moves the angle by
// at most one full turn.
void WrapAngleAndClampStep() {
    if (angle > kFullTurn) angle -= kFullTurn;
    if (angle < 0) angle += kFullTurn;
    if (step > kFullTurn) step = kFullTurn;
    if (step < 0) step = 0;
}

}  // namespace

int32_t KeyFilter(ev::TEvent* event, rt::Object*) {
    if (event->id != ev::KeyDown) return 0;
    const int key = event->data;
    if (profile.rotation) TurnOrChangeStep(key);
    // Loaded afresh on every press and repeat, even for the picture already shown.
    if (key >= kKeyDigit1 && key <= kKeyDigit9) ReplacePicture(key - kKeyDigit1 + 1);
    WrapAngleAndClampStep();
    if (key == kKeyEscape) rt::EndProgram();
    if (key == kKeyEnter) angle = 0;
    return 0;
}
