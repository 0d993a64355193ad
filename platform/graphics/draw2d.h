// The 2D drawing module. Every setter stores its value in the current graphics; making a
// graphics current applies its stored state again.
#pragma once

#include <string>

#include "graphics/image.h"
#include "runtime/object.h"

namespace gfx {

enum BlendMode : int { SolidBlend = 0, MaskBlend = 1, AlphaBlend = 3 };

// Graphics attached to a canvas's native window, with their own drawing state (values at
// creation: virtual resolution and viewport the whole graphics, masked blending, rotation
// 0, scale 1, white at alpha 1, opaque black clear colour, origin 0, 0, built-in font).
class TGraphics : public rt::Object {
public:
    static const rt::TClass classInfo;
};

// Graphics for the native child window hwnd, through the driver chosen at start-up;
// none when the driver cannot attach.
rt::Ref<TGraphics> AttachGraphics(void* hwnd, int flags);

void SetGraphics(TGraphics* graphics);
void SetVirtualResolution(float width, float height);
void SetViewport(int x, int y, int width, int height);
void SetBlend(int mode);
void SetRotation(float degrees);
void Cls();
int GraphicsWidth();
int GraphicsHeight();
void DrawPicture(TImage* image, float x, float y, int frame = 0);
void DrawString(const std::string& text, float x, float y);
// Presents the frame drawn since the last Flip. -1: the module's choice, which for a canvas
// waits for the vertical retrace; 0 does not wait. A frame that is the same as the one last
// presented is not drawn or presented again while the window still shows that one.
void Flip(int sync);
// The system has asked for the graphics' window to be painted again (uncovered, restored,
// resized), so that it may no longer show the frame last presented: the next Flip presents
// its frame even when that is the same.
void MarkGraphicsDamaged(TGraphics* graphics);

// Chooses the driver: Direct3D 9 where it can be created, else Direct3D 7, else OpenGL.
// Runs once.
void InitGraphicsModule();

}  // namespace gfx
