#include "system/program_folder.h"

namespace sys {

namespace {

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

}  // namespace

std::wstring ProgramFolder(const std::wstring& programPath) {
    const size_t cut = programPath.find_last_of(L"\\/");
    if (cut == std::wstring::npos) return {};
    const bool followsDrive = cut >= 2 && programPath[cut - 1] == L':' &&
                              IsDriveLetter(programPath[cut - 2]);
    return programPath.substr(0, followsDrive ? cut + 1 : cut);
}

}  // namespace sys
