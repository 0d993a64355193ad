// The platform's start-up: the process's entry point.
#include <windows.h>

#include "system/system.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    sys::AppEntry();
    return 0;
}
