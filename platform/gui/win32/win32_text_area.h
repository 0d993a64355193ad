// The text area gadget: a rich edit control whose key messages go to the gadget's filter
// before the control acts on them.
#pragma once

#include "gui/win32/win32_gadget.h"

namespace gui {

class Win32Window;

class Win32TextArea : public Win32Gadget {
public:
    static const rt::TClass classInfo;

    // None when no rich edit library can be loaded or the control cannot be made.
    static rt::Ref<Win32TextArea> Create(int x, int y, int width, int height,
                                         Win32Window* parent, int style);

    LRESULT OnNotify(const NMHDR& header) override;
    void OnCommand(int code) override;

private:
    // 1 drops the message, 0 lets the control handle it.
    LRESULT FilterMessage(UINT message, WPARAM wparam);
};

}  // namespace gui
