// The pure parts of the platform's start-up: the working-directory rule and the fault names.
#include <gtest/gtest.h>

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

TEST(FaultName, NamesEveryCodeOfTheTable) {
    struct Named {
        uint32_t code;
        const char* name;
    };
    const Named table[] = {
        {0xC0000005, "EXCEPTION_ACCESS_VIOLATION"},
        {0xC000008C, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
        {0x80000003, "EXCEPTION_BREAKPOINT"},
        {0x80000002, "EXCEPTION_DATATYPE_MISALIGNMENT"},
        {0xC000008D, "EXCEPTION_FLT_DENORMAL_OPERAND"},
        {0xC000008E, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
        {0xC000008F, "EXCEPTION_FLT_INEXACT_RESULT"},
        {0xC0000090, "EXCEPTION_FLT_INVALID_OPERATION"},
        {0xC0000091, "EXCEPTION_FLT_OVERFLOW"},
        {0xC0000092, "EXCEPTION_FLT_STACK_CHECK"},
        {0xC0000093, "EXCEPTION_FLT_UNDERFLOW"},
        {0xC000001D, "EXCEPTION_ILLEGAL_INSTRUCTION"},
        {0xC0000006, "EXCEPTION_IN_PAGE_ERROR"},
        {0xC0000094, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
        {0xC0000095, "EXCEPTION_INT_OVERFLOW"},
        {0xC0000026, "EXCEPTION_INVALID_DISPOSITION"},
        {0xC0000025, "EXCEPTION_NONCONTINUABLE_EXCEPTION"},
        {0xC0000096, "EXCEPTION_PRIV_INSTRUCTION"},
        {0x80000004, "EXCEPTION_SINGLE_STEP"},
        {0xC00000FD, "EXCEPTION_STACK_OVERFLOW"},
    };
    for (const Named& n : table) EXPECT_STREQ(sys::FaultName(n.code), n.name) << std::hex << n.code;
}

TEST(FaultName, AnyOtherCodeIsUnknown) {
    for (uint32_t code : {0u, 1u, 0xC0000004u, 0xC00000FCu, 0xE06D7363u, 0xE0000001u, 0xFFFFFFFFu}) {
        EXPECT_STREQ(sys::FaultName(code), "EXCEPTION_UNKNOWN") << std::hex << code;
    }
}

}  // namespace
