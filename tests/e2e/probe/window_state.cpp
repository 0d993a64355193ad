#include "window_state.h"

#include "json_writer.h"
#include "text.h"

namespace probe {
namespace {

int64_t HandleNumber(HWND window) { return static_cast<int64_t>(reinterpret_cast<intptr_t>(window)); }

void WriteRect(JsonWriter& json, std::string_view key, const RECT& rect) {
    json.BeginArray(key).Value(rect.left).Value(rect.top).Value(rect.right).Value(rect.bottom).EndArray();
}

RECT ScreenClientRect(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    POINT topLeft{0, 0};
    ClientToScreen(window, &topLeft);
    OffsetRect(&client, topLeft.x, topLeft.y);
    return client;
}

std::string ClassOf(HWND window) {
    wchar_t name[256] = {};
    int length = GetClassNameW(window, name, 256);
    return Narrow(std::wstring_view(name, static_cast<size_t>(length)));
}

std::string TitleOf(HWND window) {
    wchar_t title[512] = {};
    int length = GetWindowTextW(window, title, 512);
    return Narrow(std::wstring_view(title, static_cast<size_t>(length)));
}

// Asked of the window's own thread, so a rich edit answers with what it really holds.
int64_t TextLengthOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 500, &length)) return -1;
    return static_cast<int64_t>(length);
}

void WriteChildren(JsonWriter& json, HWND parent) {
    int z = 0;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT), ++z) {
        RECT rect{};
        GetWindowRect(child, &rect);
        json.BeginObject()
            .Field("hwnd", HandleNumber(child))
            .Field("parent", HandleNumber(parent))
            .Field("class", ClassOf(child))
            .Field("text", TitleOf(child))
            .Field("textlen", TextLengthOf(child))
            .Field("z", static_cast<int64_t>(z))
            .Field("visible", IsWindowVisible(child) != FALSE)
            .Field("style", static_cast<int64_t>(GetWindowLongW(child, GWL_STYLE) & 0xFFFFFFFFu))
            .Field("exstyle", static_cast<int64_t>(GetWindowLongW(child, GWL_EXSTYLE) & 0xFFFFFFFFu));
        WriteRect(json, "rect", rect);
        json.EndObject();
        WriteChildren(json, child);
    }
}

void WriteLayering(JsonWriter& json, HWND window) {
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    bool known = GetLayeredWindowAttributes(window, &key, &alpha, &flags) != FALSE;
    json.BeginObject("layered")
        .Field("known", known)
        .Field("key", static_cast<int64_t>(key))
        .Field("alpha", static_cast<int64_t>(alpha))
        .Field("flags", static_cast<int64_t>(flags))
        .EndObject();
}

void WriteThreadFocus(JsonWriter& json, HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    DWORD thread = GetWindowThreadProcessId(window, nullptr);
    bool known = GetGUIThreadInfo(thread, &info) != FALSE;
    json.Field("focus", known ? HandleNumber(info.hwndFocus) : int64_t{-1})
        .Field("active", known ? HandleNumber(info.hwndActive) : int64_t{-1})
        .Field("foreground", HandleNumber(GetForegroundWindow()));
}

}  // namespace

bool IsAbove(HWND upper, HWND lower) {
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (window == upper) return true;
        if (window == lower) return false;
    }
    return false;
}

std::string DescribeWindow(HWND window) {
    JsonWriter json;
    json.BeginObject();
    if (!IsWindow(window)) {
        json.Field("exists", false).EndObject();
        return json.Text();
    }
    RECT outer{};
    GetWindowRect(window, &outer);
    LONG exStyle = GetWindowLongW(window, GWL_EXSTYLE);
    json.Field("exists", true)
        .Field("hwnd", HandleNumber(window))
        .Field("title", TitleOf(window))
        .Field("class", ClassOf(window))
        .Field("visible", IsWindowVisible(window) != FALSE)
        .Field("style", static_cast<int64_t>(GetWindowLongW(window, GWL_STYLE) & 0xFFFFFFFFu))
        .Field("exstyle", static_cast<int64_t>(exStyle & 0xFFFFFFFFu))
        .Field("topmost", (exStyle & WS_EX_TOPMOST) != 0)
        .Field("parent", HandleNumber(GetAncestor(window, GA_PARENT)))
        .Field("owner", HandleNumber(GetWindow(window, GW_OWNER)));
    WriteRect(json, "window", outer);
    WriteRect(json, "client", ScreenClientRect(window));
    WriteLayering(json, window);
    WriteThreadFocus(json, window);
    json.BeginArray("children");
    WriteChildren(json, window);
    json.EndArray();
    json.EndObject();
    return json.Text();
}

}  // namespace probe
