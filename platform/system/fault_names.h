// Names of the faults that the last-chance handler reports.
#pragma once

#include <cstdint>

namespace sys {

// The name of a fault's exception code, or "EXCEPTION_UNKNOWN" for a code not in the table.
const char* FaultName(uint32_t exceptionCode);

}  // namespace sys
