// The platform's start-up: the process's entry point. It installs the last-chance fault
// handler and makes the program's folder the working directory before the application runs.
#include <windows.h>

#include <string>

#include "system/fault_names.h"
#include "system/program_folder.h"
#include "system/system.h"

namespace {

constexpr const char* kFaultBoxTitle = "Windows exception";

DWORD WINAPI ShowUnownedFaultBox(void* text) {
    MessageBoxA(nullptr, static_cast<const char*>(text), kFaultBoxTitle, MB_OK);
    return 0;
}

// Takes every fault that nothing else catches, on any thread: the process filter is one for
// all threads, and GetActiveWindow answers for the faulting thread.
LONG WINAPI LastChanceFaultHandler(EXCEPTION_POINTERS* fault) {
    const DWORD code = fault->ExceptionRecord->ExceptionCode;
    const char* name = sys::FaultName(code);
    // After a stack overflow this thread has no stack left for the box, so another thread
    // shows it, owned by no window: the owner's thread would be this one, which cannot
    // answer what an owned box asks of it, and the box would never appear.
    if (code == EXCEPTION_STACK_OVERFLOW) {
        if (HANDLE shower = CreateThread(nullptr, 0, &ShowUnownedFaultBox, const_cast<char*>(name),
                                         0, nullptr)) {
            WaitForSingleObject(shower, INFINITE);
            ExitProcess(0);
        }
    }
    MessageBoxA(GetActiveWindow(), name, kFaultBoxTitle, MB_OK);
    ExitProcess(0);
}

// The program's full path as the system reports it; empty when it cannot say.
std::wstring ProgramPath() {
    // The longest path that the system's wide functions accept.
    constexpr size_t kLongestPath = 32768;
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        if (path.size() >= kLongestPath) return {};
        path.resize(path.size() * 2);
    }
}

void EnterProgramFolder() {
    const std::wstring folder = sys::ProgramFolder(ProgramPath());
    if (!folder.empty()) SetCurrentDirectoryW(folder.c_str());
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    SetUnhandledExceptionFilter(&LastChanceFaultHandler);
    EnterProgramFolder();
    sys::AppEntry();
    return 0;
}
