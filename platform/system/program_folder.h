// Where the program's files are looked for: the folder that holds the program file.
#pragma once

#include <string>

namespace sys {

// The program's full path cut at its last separator ('\' or '/'). The separator stays when
// it follows a drive letter and colon, so a program in a drive's root runs in that root.
// A path with no separator gives the empty text.
std::wstring ProgramFolder(const std::wstring& programPath);

}  // namespace sys
