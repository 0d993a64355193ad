#include "system/system.h"

int sys::AppEntry() { return 0; }
