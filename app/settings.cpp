#include "settings.h"

#include "build_profile.h"
#include "runtime/runtime.h"
#include "state.h"

namespace {

constexpr const char* kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// Reads the next line into settingsLine (its last character) and gives the digit that the
// character is, or -1. Every digit is compared on every line.
int ReadLineDigit() {
    settingsLine = rt::Right(settingsStream->ReadLine(), 1);
    int digit = -1;
    for (int d = 0; d < 10; ++d) {
        if (rt::CompareText(settingsLine, kDigits[d]) == 0) digit = d;
    }
    return digit;
}

// Lines 1 to 3 (or 4 to 6) give the hundreds, tens and units of one size. A hundreds
// digit sets the size, also to 0; tens and units of 0 change nothing.
void ReadSize(int32_t& size) {
    const int hundreds = ReadLineDigit();
    if (hundreds >= 0) size = 100 * hundreds;
    const int tens = ReadLineDigit();
    if (tens >= 0) size += 10 * tens;
    const int units = ReadLineDigit();
    if (units >= 0) size += units;
}

// "0" and "1" give 1, "2" to "9" give one more than the digit: no file yields a step of 2.
void ReadStep() {
    step = 1;
    const int digit = ReadLineDigit();
    if (digit >= 2) step += digit;
}

}  // namespace

void ReadSettings() {
    if (!settingsStreamSet) {
        settingsStream = io::OpenFileForReading(profile.settingsFile);
        settingsStreamSet = true;
    }
    // Missing, a folder or unreadable: nothing to read, and the defaults stand.
    if (!settingsStream) return;
    ReadSize(windowWidth);
    ReadSize(windowHeight);
    ReadStep();
    settingsStream->Close();
}
