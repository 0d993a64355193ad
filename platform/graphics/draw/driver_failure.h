// Why a driver gives up, said where a Windows developer looks for it: in the debugger's
// output.
#pragma once

namespace gfx::draw {

// Writes "<driver> driver gives up: <call> failed with 0x<result>" through
// OutputDebugStringA. result is the call's HRESULT; for a call that sets the thread's last
// error, LastErrorResult() gives it as one.
void ReportDriverFailure(const char* driver, const char* call, long result);

// GetLastError's error as an HRESULT (0x8007xxxx, xxxx the error).
long LastErrorResult();

}  // namespace gfx::draw
