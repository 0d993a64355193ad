#include "close_button.h"

#include "json_writer.h"

namespace probe {

std::string DescribeCloseButton(HWND window) {
    RECT outer{};
    GetWindowRect(window, &outer);
    // The frame around an empty client area: its right edge is the frame's width, and its
    // top is the frame's height and the caption together.
    RECT frame{};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    const int captionTop = outer.top - frame.top - caption;
    const int x = outer.right - frame.right - GetSystemMetrics(SM_CXSIZE) / 2;
    const int y = captionTop + caption / 2;
    // Asked of the window's own thread: what a click there would be taken for.
    DWORD_PTR hit = 0;
    if (!SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 500, &hit)) hit = 0;
    return JsonWriter()
        .BeginObject()
        .Field("x", static_cast<int64_t>(x))
        .Field("y", static_cast<int64_t>(y))
        .Field("hit", static_cast<int64_t>(static_cast<LRESULT>(hit)))
        .EndObject()
        .Text();
}

}  // namespace probe
