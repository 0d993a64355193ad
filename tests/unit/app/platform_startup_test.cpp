// The pure parts of the platform's start-up: the working-directory rule and the fault names.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>

#include "system/fault_names.h"
#include "system/program_folder.h"

namespace {

TEST(ProgramFolder, IsThePathCutAtItsLastSeparator) {
    struct Case {
        std::wstring path, folder;
    };
    const Case cases[] = {
        {L"C:\\prog.exe", L"C:\\"},
        {L"c:/prog.exe", L"c:/"},
        {L"C:\\Programs\\Overlay\\template-overlay.exe", L"C:\\Programs\\Overlay"},
        {L"D:\\a/b\\c.exe", L"D:\\a/b"},
        {L"Z:/a/b/c.exe", L"Z:/a/b"},
        {L"\\\\server\\share\\prog.exe", L"\\\\server\\share"},
        {L"\\\\?\\C:\\prog.exe", L"\\\\?\\C:\\"},
        {L"\\\\?\\C:\\x\\prog.exe", L"\\\\?\\C:\\x"},
        {L"1:\\prog.exe", L"1:"},
        {L"C:prog.exe", L""},
        {L"prog.exe", L""},
        {L"", L""},
        {L"\\prog.exe", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sys::ProgramFolder(c.path), c.folder)
            << std::string(c.path.begin(), c.path.end());
    }
}

// The system's constant and its own name, spelled once: the name given for each code must be
// the name under which the system's headers define that code.
#define SYSTEM_FAULT(constant) {static_cast<uint32_t>(constant), #constant}

TEST(FaultName, NamesEachCodeAsTheSystemsConstantOfThatValue) {
    struct Named {
        uint32_t code;
        const char* name;
    };
    const Named systemFaults[] = {
        SYSTEM_FAULT(EXCEPTION_ACCESS_VIOLATION),
        SYSTEM_FAULT(EXCEPTION_ARRAY_BOUNDS_EXCEEDED),
        SYSTEM_FAULT(EXCEPTION_BREAKPOINT),
        SYSTEM_FAULT(EXCEPTION_DATATYPE_MISALIGNMENT),
        SYSTEM_FAULT(EXCEPTION_FLT_DENORMAL_OPERAND),
        SYSTEM_FAULT(EXCEPTION_FLT_DIVIDE_BY_ZERO),
        SYSTEM_FAULT(EXCEPTION_FLT_INEXACT_RESULT),
        SYSTEM_FAULT(EXCEPTION_FLT_INVALID_OPERATION),
        SYSTEM_FAULT(EXCEPTION_FLT_OVERFLOW),
        SYSTEM_FAULT(EXCEPTION_FLT_STACK_CHECK),
        SYSTEM_FAULT(EXCEPTION_FLT_UNDERFLOW),
        SYSTEM_FAULT(EXCEPTION_ILLEGAL_INSTRUCTION),
        SYSTEM_FAULT(EXCEPTION_IN_PAGE_ERROR),
        SYSTEM_FAULT(EXCEPTION_INT_DIVIDE_BY_ZERO),
        SYSTEM_FAULT(EXCEPTION_INT_OVERFLOW),
        SYSTEM_FAULT(EXCEPTION_INVALID_DISPOSITION),
        SYSTEM_FAULT(EXCEPTION_NONCONTINUABLE_EXCEPTION),
        SYSTEM_FAULT(EXCEPTION_PRIV_INSTRUCTION),
        SYSTEM_FAULT(EXCEPTION_SINGLE_STEP),
        SYSTEM_FAULT(EXCEPTION_STACK_OVERFLOW),
    };
    for (const Named& n : systemFaults) EXPECT_STREQ(sys::FaultName(n.code), n.name) << std::hex << n.code;
}

TEST(FaultName, AnyOtherCodeIsUnknown) {
    // Among them two of the system's own fault codes that the handler has no name for.
    for (uint32_t code : {0u, 1u, 0xC0000004u, 0xC00000FCu, 0xE06D7363u, 0xE0000001u, 0xFFFFFFFFu,
                          static_cast<uint32_t>(EXCEPTION_GUARD_PAGE),
                          static_cast<uint32_t>(EXCEPTION_INVALID_HANDLE)}) {
        EXPECT_STREQ(sys::FaultName(code), "EXCEPTION_UNKNOWN") << std::hex << code;
    }
}

}  // namespace
