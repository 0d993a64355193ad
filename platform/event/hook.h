// Hooks: numbered chains of functions in priority order.
#pragma once

#include "runtime/object.h"

namespace ev {

// Given the hook's identifier, the current data and the entry's context; what it returns
// is the data for the next entry.
using HookFunction = rt::Object* (*)(int hookId, rt::Object* data, rt::Object* context);

int AllocHookId();

// Links an entry into the hook's chain after every entry of equal or higher priority.
// The entry keeps a counted reference to its context. No duplicate check.
void AddHook(int hookId, HookFunction function, rt::Object* context, int priority);

// Runs the chain from its first entry to its last and gives the final data.
rt::Object* RunHooks(int hookId, rt::Object* data);

// The hook for emitted events; allocated by InitEventModule.
int EmitEventHook();

// Allocates the hook for emitted events. Runs once.
void InitEventModule();

}  // namespace ev
