// Puts the application's module-level state back to its values at load, so that each test
// starts as the program does. Also says which build the test program carries.
#pragma once

#include "state.h"

#ifndef OVERLAY_CHART_BUILD
#error "the application's tests are built once per build: define OVERLAY_CHART_BUILD 0 or 1"
#endif

constexpr bool kChartBuild = OVERLAY_CHART_BUILD != 0;

inline void ResetAppState() {
    angle = 0;
    step = 1;
    picture = nullptr;
    keySink = nullptr;
    windowWidth = 512;
    windowHeight = 512;
    settingsStream = nullptr;
    settingsStreamSet = false;
    settingsLine.clear();
}
