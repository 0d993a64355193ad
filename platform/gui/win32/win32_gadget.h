// What every gadget of the Win32 driver shares: its native window, its place inside the
// parent's client area, and laying itself out again when that area changes size.
#pragma once

#include <windows.h>

#include "gui/gadget.h"
#include "gui/layout.h"

namespace gui {

class Win32Window;

class Win32Gadget : public TGadget {
public:
    static const rt::TClass classInfo;

    HWND Handle() const { return hwnd_; }

    void* Query(int what) override;
    int ClientWidth() override;
    int ClientHeight() override;
    void SetLayout(int left, int right, int top, int bottom) override;
    void SetText(const std::string& text) override;
    int Activate(int command) override;

    // Called by the parent window after its client area changed size.
    void FollowParent(int parentWidth, int parentHeight);

    // Notifications the gadget's control sends to its parent.
    virtual LRESULT OnNotify(const NMHDR& header);
    virtual void OnCommand(int code);

protected:
    // A gadget that lives in parent's client area, at the given place.
    void AttachChild(HWND hwnd, Win32Window* parent, int x, int y, int width, int height);
    void SetHandle(HWND hwnd) { hwnd_ = hwnd; }
    // Moves and sizes without touching the z-order.
    void Place(int x, int y, int width, int height);

private:
    HWND hwnd_ = nullptr;
    Win32Window* parent_ = nullptr;
    bool layoutRecorded_ = false;
    Span recordedX_, recordedY_;
    int recordedParentWidth_ = 1, recordedParentHeight_ = 1;
};

// Registers a window class of the driver. No class erases to a background of its own,
// so nothing ever flashes white before the first paint.
bool RegisterGadgetClass(const wchar_t* name, WNDPROC procedure, UINT classStyle);

// Gives a newly made child the bottom place among its siblings, whatever the system did.
void SendToBottom(HWND hwnd);

}  // namespace gui
