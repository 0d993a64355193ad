// The 2D module: drawing state per graphics, and the drawing operations, which place and
// clip here and leave only the filling of polygons to the driver. What a frame draws is
// recorded and drawn when it is presented (window_surface.h).
#include "graphics/draw2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "graphics/draw/builtin_font.h"
#include "graphics/draw/driver_selection.h"
#include "graphics/draw/picture_tiles.h"
#include "graphics/draw/texture_pixels.h"
#include "graphics/draw/window_surface.h"

namespace gfx {

// Turns drawing calls in virtual units into clipped polygons in window pixels and hands them to
// the current graphics' surface. AttachGraphics pairs a window's surface with a drawing state, and
// SetGraphics makes that pair current. The setters change its state, which the drawing calls read
// at the moment they are made, so a later change does not affect earlier calls. Pictures and text
// share one path: PlacementAt, then DrawRect, then the surface's FillPolygon. Without a current
// graphics the drawing calls and setters do nothing.
const rt::TClass TGraphics::classInfo{"TGraphics", &rt::Object::classInfo};

namespace {

// Belongs to one graphics, so switching between two keeps each one's settings. The virtual sides
// are divisors and must stay above zero.
struct DrawState {
    float virtualWidth = 1, virtualHeight = 1;
    int viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;
    int blend = MaskBlend;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    draw::Rgba8 color{255, 255, 255, 255};
    draw::Rgba8 clearColor{0, 0, 0, 255};
    float originX = 0, originY = 0;
};

class AttachedGraphics : public TGraphics {
public:
    static const rt::TClass classInfo;
    std::unique_ptr<draw::WindowSurface> surface;
    DrawState state;
};

const rt::TClass AttachedGraphics::classInfo{"TAttachedGraphics", &TGraphics::classInfo};

// PlacementAt, ViewportPixels and DrawRect use it unchecked; their callers test it first.
rt::Ref<AttachedGraphics> current;
// Lowers the driver's own limit but cannot raise it; the starting value leaves that limit as it
// is.
int textureSideLimit = std::numeric_limits<int>::max();

// Rejects zero, negatives, infinities and NaN.
bool Usable(float value) { return std::isfinite(value) && value > 0; }

draw::Placement PlacementAt(float x, float y) {
    const DrawState& s = current->state;
    draw::Placement p;
    p.x = x + s.originX;
    p.y = y + s.originY;
    p.rotationDegrees = s.rotation;
    p.scaleX = s.scaleX;
    p.scaleY = s.scaleY;
    // A window 800 pixels wide with a virtual width of 400 gives 2 pixels per unit. The surface
    // size is read on every call, so drawing follows a resized window.
    p.pixelsPerUnitX = float(current->surface->Width()) / s.virtualWidth;
    p.pixelsPerUnitY = float(current->surface->Height()) / s.virtualHeight;
    return p;
}

draw::Rect ViewportPixels(const draw::Placement& p) {
    const DrawState& s = current->state;
    float left = float(s.viewportX), top = float(s.viewportY);
    // The viewport is kept in virtual units: at 2 pixels per unit, x 10 and width 100 give pixels
    // 20 to 220. Adding as floats avoids integer overflow with extreme values.
    return {left * p.pixelsPerUnitX, top * p.pixelsPerUnitY,
            (left + float(s.viewportWidth)) * p.pixelsPerUnitX,
            (top + float(s.viewportHeight)) * p.pixelsPerUnitY};
}

void DrawRect(TImage& image, const draw::Placement& p, const draw::Rect& rect,
              const draw::Rect& tex) {
    // Clipping comes after placing, so a rotated or scaled picture is cut at the viewport's
    // upright edges. The result may have more corners than the rectangle, or none when it lies
    // wholly outside.
    draw::Polygon polygon = draw::ClipPolygon(draw::PlaceRect(p, rect, tex), ViewportPixels(p));
    if (polygon.count == 0) return;
    current->surface->FillPolygon(image, polygon, current->state.blend, current->state.color);
}

}  // namespace

rt::Ref<TGraphics> AttachGraphics(void* hwnd, int) {
    if (!hwnd) return nullptr;
    auto surface = draw::AttachSurface(hwnd);
    if (!surface) return nullptr;
    auto graphics = rt::Make<AttachedGraphics>();
    DrawState& s = graphics->state;
    // A window without area would otherwise give a virtual size of zero and a division by zero in
    // PlacementAt. The viewport may stay empty, as nothing divides by it.
    s.virtualWidth = float(std::max(surface->Width(), 1));
    s.virtualHeight = float(std::max(surface->Height(), 1));
    s.viewportWidth = surface->Width();
    s.viewportHeight = surface->Height();
    graphics->surface = std::move(surface);
    return graphics;
}

void SetGraphics(TGraphics* graphics) {
    // If the downcast yields nothing, no graphics is current from here on.
    current = rt::Downcast<AttachedGraphics>(graphics);
    if (current) current->surface->MakeCurrent();
}

void SetVirtualResolution(float width, float height) {
    // A bad value in either direction leaves both as they were. The viewport is not rescaled, so
    // its numbers now count in the new units.
    if (!current || !Usable(width) || !Usable(height)) return;
    current->state.virtualWidth = width;
    current->state.virtualHeight = height;
}

void SetViewport(int x, int y, int width, int height) {
    if (!current) return;
    DrawState& s = current->state;
    s.viewportX = x;
    s.viewportY = y;
    // A negative size becomes an empty viewport, not one that extends to the left or upwards.
    s.viewportWidth = std::max(width, 0);
    s.viewportHeight = std::max(height, 0);
}

void SetBlend(int mode) {
    if (!current) return;
    if (mode == SolidBlend || mode == MaskBlend || mode == AlphaBlend) current->state.blend = mode;
}

void SetRotation(float degrees) {
    if (current && std::isfinite(degrees)) current->state.rotation = degrees;
}

void Cls() {
    // Passes no rectangle: the viewport does not limit clearing, and the drawing colour plays no
    // part.
    if (current) current->surface->Clear(current->state.clearColor);
}

int GraphicsWidth() { return current ? current->surface->Width() : 0; }
int GraphicsHeight() { return current ? current->surface->Height() : 0; }

void DrawPicture(TImage* image, float x, float y, int frame) {
    // Frame 0 is the only one drawn; other numbers are ignored.
    if (!current || !image || frame != 0 || !draw::HasDrawablePixels(*image)) return;
    draw::Placement p = PlacementAt(x, y);
    const draw::Rect whole{0, 0, 1, 1};
    int side = std::min(current->surface->MaxTextureSide(), textureSideLimit);
    if (image->width <= side && image->height <= side) {
        // The handle is the point of the picture that lands on x, y. A 64 by 64 picture with its
        // handle at 32, 32 spans -32 to 32 both ways.
        DrawRect(*image, p,
                 {-image->handleX, -image->handleY, float(image->width) - image->handleX,
                  float(image->height) - image->handleY},
                 whole);
        return;
    }
    // LimitTextureSide accepts zero and negatives; no tile could have such a side, so the picture
    // is not drawn.
    if (side <= 0) return;
    // All tiles share one placement and differ only in their offset, so rotation and scaling turn
    // about the same point and the parts stay joined. With the handle at 0, a tile whose left is
    // 1024 starts 1024 units to the right.
    for (const draw::PictureTile& tile : draw::TilesOf(*image, side).tiles) {
        float left = float(tile.left) - image->handleX;
        float top = float(tile.top) - image->handleY;
        DrawRect(*tile.image, p,
                 {left, top, left + float(tile.image->width), top + float(tile.image->height)},
                 whole);
    }
}

void DrawString(const std::string& text, float x, float y) {
    if (!current) return;
    using namespace draw;
    TImage& font = BuiltinFontImage();
    // One placement serves the whole string, so a rotation turns the line as a unit and not each
    // letter by itself.
    draw::Placement p = PlacementAt(x, y);
    const float columnsShare = 1.0f / kFontAtlasColumns;
    const float rowShare = float(kFontGlyphHeight) / float(font.height);
    float pen = 0;
    // Read as unsigned, so that bytes from 128 up do not become negative codes.
    for (unsigned char c : text) {
        int glyph = int(c) - kFontFirstCode;
        if (glyph >= 0 && glyph < kFontGlyphCount) {
            // The remainder picks the column and the quotient the row: in an atlas of 16 columns,
            // glyph 35 would sit in column 3 of row 2.
            float u = float(glyph % kFontAtlasColumns) * columnsShare;
            float v = float(glyph / kFontAtlasColumns) * rowShare;
            DrawRect(font, p, {pen, 0, pen + kFontGlyphWidth, float(kFontGlyphHeight)},
                     {u, v, u + columnsShare, v + rowShare});
        }
        // Characters without a glyph advance the pen too and leave a gap one cell wide.
        pen += kFontGlyphWidth;
    }
}

void Flip(int sync) {
    if (current) current->surface->Present(sync != 0);
}

void MarkGraphicsDamaged(TGraphics* graphics) {
    // Works on the graphics it is given, whether or not that is the current one.
    if (auto* attached = rt::Downcast<AttachedGraphics>(graphics)) attached->surface->Damaged();
}

// Read by DrawPicture at each call, so it affects the pictures drawn from now on.
void LimitTextureSide(int side) { textureSideLimit = side; }

std::optional<GraphicsDriverKind> DriverKindOf(TGraphics* graphics) {
    auto* attached = rt::Downcast<AttachedGraphics>(graphics);
    if (!attached) return std::nullopt;
    return attached->surface->Kind();
}

Pixmap ReadGraphicsFrame() {
    Pixmap frame;
    if (!current) return frame;
    frame.width = current->surface->Width();
    frame.height = current->surface->Height();
    // The cast comes first so that the whole product is computed as size_t, not as int.
    std::vector<uint8_t> bgra(size_t(frame.width) * frame.height * 4);
    draw::BgraView view{bgra.data(), frame.width, frame.height, size_t(frame.width) * 4};
    // A failed copy returns an empty Pixmap, without the width and height already filled in.
    if (!current->surface->CopyFrame(view)) return Pixmap{};
    frame.rgba.resize(bgra.size());
    for (size_t i = 0; i < bgra.size(); i += 4) {
        // Swaps blue and red: bytes 10, 20, 30 become 30, 20, 10. The source's fourth byte is not
        // used, and every pixel comes out opaque.
        frame.rgba[i] = bgra[i + 2];
        frame.rgba[i + 1] = bgra[i + 1];
        frame.rgba[i + 2] = bgra[i];
        frame.rgba[i + 3] = 255;
    }
    return frame;
}

}  // namespace gfx
