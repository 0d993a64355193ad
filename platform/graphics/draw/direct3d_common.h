// What the Direct3D 9 and Direct3D 7 drivers share: pre-transformed vertices, scenes
// begun on the first draw of a frame, the texture stage, and pictures held as COM
// textures. Included after the driver's own Direct3D header (d3d9.h or d3d.h), whose
// texture-stage names are the same.
#pragma once

#include <cstdint>

#include "graphics/draw/com_ref.h"
#include "graphics/draw/graphics_driver.h"
#include "graphics/draw/texture_pixels.h"

namespace gfx::draw {

// Laid out as D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1 wants it.
struct TransformedVertex {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};

// Direct3D puts pixel centres on whole coordinates: the vertices move up and left by
// half a pixel, so that a picture pixel covers exactly one surface pixel.
inline void ToTransformedVertices(const Polygon& polygon, const TextureLayout& layout, Rgba8 c,
                                  TransformedVertex* out) {
    uint32_t color = uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    for (int i = 0; i < polygon.count; ++i) {
        const Vertex& v = polygon.vertices[i];
        out[i] = {v.x - 0.5f, v.y - 0.5f, 0.0f, 1.0f, color, v.u * layout.uScale,
                  v.v * layout.vScale};
    }
}

// A scene is begun by the first draw after a present and ended before the next.
template <class Device>
class LazyScene {
public:
    bool Begin(Device* device) {
        if (!open_) open_ = SUCCEEDED(device->BeginScene());
        return open_;
    }
    void End(Device* device) {
        if (open_) device->EndScene();
        open_ = false;
    }

private:
    bool open_ = false;
};

// The picture's colour and alpha, each modulated by the vertex's (the drawing colour and
// alpha).
template <class Device>
void ModulateTextureByVertexColor(Device& device) {
    device.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    device.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    device.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    device.SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
}

template <class Texture>
class TexturePicture : public DriverPicture {
public:
    TexturePicture(ComRef<Texture> texture, TextureLayout layout)
        : texture_(std::move(texture)), layout_(layout) {}
    Texture* Get() const { return texture_.get(); }
    const TextureLayout& Layout() const { return layout_; }

private:
    ComRef<Texture> texture_;
    TextureLayout layout_;
};

}  // namespace gfx::draw
