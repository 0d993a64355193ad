// The platform's start-up: the process's entry point. It installs the last-chance fault
// handler and makes the program's folder the working directory before the application runs.
#include <windows.h>

#include <string>

#include "system/fault_names.h"
#include "system/program_folder.h"
#include "system/system.h"

namespace {

struct FaultBox {
    HWND owner;
    const char* text;
};

DWORD WINAPI ShowFaultBox(void* box) {
    const FaultBox& fault = *static_cast<const FaultBox*>(box);
    MessageBoxA(fault.owner, fault.text, "Windows exception", MB_OK);
    return 0;
}

// Takes every fault that nothing else catches, on any thread: the process filter is one for
// all threads, and GetActiveWindow answers for the faulting thread. The box runs on a thread
// of its own: after a stack overflow the faulting thread has no stack left to show it.
LONG WINAPI LastChanceFaultHandler(EXCEPTION_POINTERS* fault) {
    FaultBox box{GetActiveWindow(), sys::FaultName(fault->ExceptionRecord->ExceptionCode)};
    if (HANDLE shower = CreateThread(nullptr, 0, &ShowFaultBox, &box, 0, nullptr)) {
        WaitForSingleObject(shower, INFINITE);
    } else {
        ShowFaultBox(&box);
    }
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
