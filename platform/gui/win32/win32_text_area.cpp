#include "gui/win32/win32_text_area.h"

#include <richedit.h>

#include "gui/win32/win32_input.h"
#include "gui/win32/win32_window.h"

namespace gui {

namespace {

// The newer rich edit where the system has it, else the older one; none when neither loads.
const wchar_t* RichEditClass() {
    static const wchar_t* const name = [] () -> const wchar_t* {
        if (LoadLibraryW(L"msftedit.dll")) return L"RICHEDIT50W";
        if (LoadLibraryW(L"riched20.dll")) return L"RichEdit20W";
        return nullptr;
    }();
    return name;
}

// The control's own formatting shortcuts (alignment, font size) must never act, and they
// mean nothing to a filter either.
bool IsFormattingShortcut(WPARAM virtualKey) {
    if (!KeyHeld(VK_CONTROL)) return false;
    if (virtualKey == 'L' || virtualKey == 'E' || virtualKey == 'R') return true;
    return KeyHeld(VK_SHIFT) && (virtualKey == VK_OEM_COMMA || virtualKey == VK_OEM_PERIOD);
}

constexpr LRESULT kDropMessage = 1;
constexpr LRESULT kHandleMessage = 0;

}  // namespace

const rt::TClass Win32TextArea::classInfo{"TWin32TextArea", &Win32Gadget::classInfo};

rt::Ref<Win32TextArea> Win32TextArea::Create(int x, int y, int width, int height,
                                             Win32Window* parent, int style) {
    const wchar_t* controlClass = RichEditClass();
    if (!controlClass) return nullptr;
    // Clipped by its siblings: a gadget laid over it (the overlay's canvas) must never see
    // its paint or its caret, also while it has the focus.
    DWORD native = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_MULTILINE | WS_VSCROLL |
                   ES_AUTOVSCROLL;
    if (!(style & TextAreaWordWrap)) native |= WS_HSCROLL | ES_AUTOHSCROLL;
    if (style & TextAreaReadOnly) native |= ES_READONLY;
    HWND hwnd = CreateWindowExW(WS_EX_CLIENTEDGE, controlClass, L"", native, x, y, width, height,
                                parent->ClientHandle(), nullptr, GetModuleHandleW(nullptr),
                                nullptr);
    if (!hwnd) return nullptr;
    // Wrap to the window's width, or not at all.
    SendMessageW(hwnd, EM_SETTARGETDEVICE, 0, (style & TextAreaWordWrap) ? 0 : 1);
    rt::Ref<Win32TextArea> area = rt::Make<Win32TextArea>();
    area->AttachChild(hwnd, parent, x, y, width, height);
    // Key and mouse messages come to the parent before the control acts on them: the keys
    // for the filter, the right button's release for the menu request.
    SendMessageW(hwnd, EM_SETEVENTMASK, 0,
                 ENM_KEYEVENTS | ENM_MOUSEEVENTS | ENM_CHANGE | ENM_SELCHANGE);
    return area;
}

LRESULT Win32TextArea::OnNotify(const NMHDR& header) {
    switch (header.code) {
        case EN_MSGFILTER: {
            const auto& filter = reinterpret_cast<const MSGFILTER&>(header);
            if (filter.msg == WM_RBUTTONUP) ReportEvent(ev::GadgetMenu, this);
            return FilterMessage(filter.msg, filter.wParam);
        }
        case EN_SELCHANGE:
            ReportEvent(ev::GadgetSelect, this);
            return 0;
        default:
            return 0;
    }
}

void Win32TextArea::OnCommand(int code) {
    if (code == EN_CHANGE) ReportEvent(ev::GadgetAction, this);
    if (code == EN_KILLFOCUS) ReportEvent(ev::GadgetLostFocus, this);
}

LRESULT Win32TextArea::FilterMessage(UINT message, WPARAM wparam) {
    int id = 0;
    if (message == WM_KEYDOWN) {
        if (IsFormattingShortcut(wparam)) return kDropMessage;
        id = ev::KeyDown;
    } else if (message == WM_CHAR) {
        id = ev::KeyChar;
    } else {
        return kHandleMessage;
    }
    const int result = FilterKey(id, static_cast<int>(wparam), HeldModifiers());
    return result == 0 ? kDropMessage : kHandleMessage;
}

}  // namespace gui
