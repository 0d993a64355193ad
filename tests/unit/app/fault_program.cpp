// A program that faults on purpose, on the platform's own start-up, so that the last-chance
// fault handler can be watched from outside. Arguments:
//   thread   fault on a second thread instead of the main thread
//   unknown  raise a code that the handler does not name, instead of writing through null
//   overflow overflow the stack, instead of writing through null
//   window   first show a window on the main thread, its active window when the fault comes
#include <windows.h>

#include <cstring>

#include "system/system.h"

namespace {

bool HasArgument(const char* wanted) {
    for (int i = 1; i < __argc; ++i) {
        if (std::strcmp(__argv[i], wanted) == 0) return true;
    }
    return false;
}

// Each call keeps a page of stack busy, so that the recursion cannot be turned into a loop.
int Recurse(int depth) {
    volatile char page[4096];
    page[depth % sizeof(page)] = static_cast<char>(depth);
    // Never true before the stack runs out; it only tells the compiler the recursion can end.
    if (depth < 0) return page[0];
    return Recurse(depth + 1) + page[0];
}

DWORD WINAPI Fault(void*) {
    if (HasArgument("unknown")) RaiseException(0xE0000001, 0, 0, nullptr);
    if (HasArgument("overflow")) return static_cast<DWORD>(Recurse(0));
    // Volatile both ways: the compiler may neither see the null (and trap instead) nor drop
    // the store.
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
    return 0;
}

void ShowActiveWindow() {
    CreateWindowExW(0, L"STATIC", L"Active when faulting", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100,
                    100, 300, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

}  // namespace

int sys::AppEntry() {
    if (HasArgument("window")) ShowActiveWindow();
    if (!HasArgument("thread")) return static_cast<int>(Fault(nullptr));
    HANDLE thread = CreateThread(nullptr, 0, &Fault, nullptr, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    return 0;
}
