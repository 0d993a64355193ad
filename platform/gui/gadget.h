// The GUI toolkit: gadgets (window, canvas, text area) and the operations on them.
// Native handles travel as opaque pointers so that no caller needs a Windows header.
#pragma once

#include <string>

#include "event/event.h"
#include "runtime/object.h"

namespace gfx {
class TGraphics;
}

namespace gui {

// A gadget's filter: 0 drops the key, any other value lets the gadget act on it.
using FilterFunction = int (*)(ev::TEvent* event, rt::Object* context);

// Window styles.
enum WindowStyle : int {
    WindowTitleBar = 1,
    WindowResizable = 2,
    WindowMenu = 4,
    WindowStatus = 8,
    WindowTool = 16,
    WindowClientCoords = 32,
    WindowHidden = 64,
    WindowAcceptFiles = 128,
    WindowCenter = 512,
};

// Commands of Activate.
enum ActivateCommand : int { ActivateFocus = 0, ActivateRedraw = 13 };

// What Query gives.
enum QueryWhat : int { QueryWindowHandle = 1, QueryClientHandle = 2 };

// Layout lock modes. A free edge keeps the gadget's size; with both edges of an axis free
// the gadget also keeps its place relative to the parent's centre.
enum LayoutMode : int { LayoutFree = 0, LayoutAligned = 1 };

// Text area styles.
enum TextAreaStyle : int { TextAreaWordWrap = 1, TextAreaReadOnly = 2 };

class TGadget : public rt::Object {
public:
    static const rt::TClass classInfo;

    int xpos = 0, ypos = 0, width = 0, height = 0;
    int lockl = 0, lockr = 0, lockt = 0, lockb = 0;
    FilterFunction eventfilter = nullptr;
    rt::Ref<rt::Object> context;

    virtual void* Query(int what) = 0;
    virtual int ClientWidth() = 0;
    virtual int ClientHeight() = 0;
    virtual void SetLayout(int left, int right, int top, int bottom) = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual int Activate(int command) = 0;
    virtual void SetFilter(FilterFunction filter, rt::Object* filterContext);
    // Hands a key event to the filter only; it is never emitted. The filter's result, or
    // 1 (let the gadget act on the key) when there is no filter.
    int FilterKey(int id, int data, int mods);
    // The graphics attached to a canvas; none for other gadgets.
    virtual gfx::TGraphics* CanvasGraphics();
};

// The toolkit's public operations.
rt::Ref<TGadget> CreateWindowGadget(const std::string& title, int x, int y, int width,
                                    int height, TGadget* group, int style);
rt::Ref<TGadget> CreateCanvas(int x, int y, int width, int height, TGadget* group, int style);
rt::Ref<TGadget> CreateTextArea(int x, int y, int width, int height, TGadget* group, int style);

void* QueryGadget(TGadget* gadget, int what);
int ClientWidth(TGadget* gadget);
int ClientHeight(TGadget* gadget);
void SetGadgetLayout(TGadget* gadget, int left, int right, int top, int bottom);
void SetGadgetText(TGadget* gadget, const std::string& text);
int ActivateGadget(TGadget* gadget, int command);
void SetGadgetFilter(TGadget* gadget, FilterFunction filter, rt::Object* filterContext);
gfx::TGraphics* CanvasGraphics(TGadget* gadget);

// Brings up the toolkit's core and its Win32 driver (and on the way the event module).
// Runs once.
void InitGuiDriver();

}  // namespace gui
