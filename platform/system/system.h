// The framework's system layer: start-up, module initialisation and the wait for events.
#pragma once

namespace sys {

// The application's entry, which the platform's start-up calls once its own work is done.
// Defined by the application.
int AppEntry();

// Initialises the framework's modules in their fixed order; runs once.
void InitModules();

// One wait for system events: sleeps until input arrives for the thread, then hands on
// every waiting message. A call from inside an event handler returns at once.
int WaitSystem();

}  // namespace sys
