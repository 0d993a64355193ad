/*
 * Changes how the native window behind a gadget is blended with the desktop. Each setter asks the
 * gadget for its window handle anew, makes its User32 calls and discards their answers.
 * SetWindowLayered has to come first, since Win32 takes layered attributes only for a window that
 * already has the layered style.
 */
#include "layered_window.h"

#include <cmath>
#include <limits>

#include "build_profile.h"
#include "system/user32.h"

namespace {

// Win32 values.
constexpr int kExtendedStyleIndex = -20;  // GWL_EXSTYLE
constexpr uint32_t kLayeredStyle = 0x00080000;  // WS_EX_LAYERED
constexpr uint32_t kTransparentStyle = 0x20;  // WS_EX_TRANSPARENT
constexpr uint32_t kColorKeyFlag = 0x01;  // LWA_COLORKEY

void* NativeWindow(gui::TGadget* gadget) { return gui::QueryGadget(gadget, gui::QueryWindowHandle); }

uint32_t WithBit(uint32_t style, uint32_t bit, bool on) { return on ? style | bit : style & ~bit; }

// The x86 conversion's answer for a value it cannot represent, made explicit because C++
// leaves that case undefined.
int32_t TruncateToInt32(double value) {
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    // 2 to the power 31 is exact as a double, so the test with >= turns away the first value that
    // does not fit.
    constexpr double kBeyondHighest = 2147483648.0;
    if (std::isnan(value) || value < kLowest || value >= kBeyondHighest) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

}  // namespace

uint8_t AlphaFromFraction(float fraction) {
    // 0.5 gives 127.5, cut to 127, and 1.0 gives 255. Beyond that the low byte wraps: 2.0 gives
    // 510, which is 0x1FE, hence 254.
    const double product = static_cast<double>(fraction) * 255.0;
    return static_cast<uint8_t>(static_cast<uint32_t>(TruncateToInt32(product)) & 0xFF);
}

int32_t SetWindowLayered(gui::TGadget* gadget, int32_t layered, int32_t transparent) {
    void* window = NativeWindow(gadget);
    sys::User32& user32 = sys::UseUser32();
    uint32_t style = static_cast<uint32_t>(user32.GetWindowLongA(window, kExtendedStyleIndex));
    style = WithBit(style, kLayeredStyle, layered != 0);
    style = WithBit(style, kTransparentStyle, transparent != 0);
    user32.SetWindowLongA(window, kExtendedStyleIndex, static_cast<int32_t>(style));
    return 0;
}

int32_t SetWindowColorKey(gui::TGadget* gadget, uint32_t colour) {
    // The alpha of 0 has no effect, because the flags name the colour key alone.
    sys::UseUser32().SetLayeredWindowAttributes(NativeWindow(gadget), colour, 0, kColorKeyFlag);
    return 0;
}

int32_t SetWindowAlpha(gui::TGadget* gadget, float fraction) {
    // Colour 0 is black: it becomes the colour key where the profile's flags contain
    // kColorKeyFlag, as 0x27 does and 0x02 does not.
    sys::UseUser32().SetLayeredWindowAttributes(NativeWindow(gadget), 0, AlphaFromFraction(fraction),
                                                profile.alphaFlags);
    return 0;
}

int32_t SetWindowColorKeyAlpha(gui::TGadget* gadget, uint32_t colour, uint8_t alpha) {
    sys::UseUser32().SetLayeredWindowAttributes(NativeWindow(gadget), colour, alpha,
                                                profile.colorKeyAlphaFlags);
    return 0;
}
