// The Direct3D 7 driver: DirectDraw 7 with an IDirect3DDevice7 drawing into an offscreen
// surface per window, which presenting copies to the primary surface through a clipper
// for the window. Presenting also measures the window, so the size follows every resize.
#include <windows.h>
#include <ddraw.h>
#include <d3d.h>

#include <algorithm>
#include <cstring>

#include "graphics/draw/direct3d_common.h"
#include "graphics/draw2d.h"

namespace gfx::draw {

namespace {

constexpr DWORD kVertexFormat = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

struct D3D7Abilities {
    bool halFound = false;
    bool powerOfTwo = true;
    int maxTextureSide = 0;
};

HRESULT CALLBACK FindHalDevice(char*, char*, D3DDEVICEDESC7* desc, void* context) {
    auto* abilities = static_cast<D3D7Abilities*>(context);
    if (desc->deviceGUID != IID_IDirect3DHALDevice) return D3DENUMRET_OK;
    abilities->halFound = true;
    // Old hardware often wants powers of two; pad whenever the device says so.
    abilities->powerOfTwo = (desc->dpcTriCaps.dwTextureCaps & D3DPTEXTURECAPS_POW2) != 0;
    abilities->maxTextureSide = int(std::min(desc->dwMaxTextureWidth, desc->dwMaxTextureHeight));
    return D3DENUMRET_CANCEL;
}

// What all windows of the driver share: pictures live in the DirectDraw object, there is
// one primary surface, and one device that draws into each window's surface in turn
// (some DirectDraw implementations, Wine's among them, allow one device only).
struct D3D7Shared {
    ComRef<IDirectDraw7> ddraw;
    ComRef<IDirect3D7> d3d;
    ComRef<IDirectDrawSurface7> primary;
    ComRef<IDirect3DDevice7> device;
    D3D7Abilities abilities;
};

using D3D7Picture = TexturePicture<IDirectDrawSurface7>;

// One 8-bit channel of a pixel under mask.
uint8_t Channel(DWORD pixel, DWORD mask) {
    if (mask == 0) return 255;
    int shift = 0;
    while (!(mask & (1u << shift))) ++shift;
    DWORD max = mask >> shift;
    return uint8_t(((pixel & mask) >> shift) * 255 / max);
}

class D3D7Surface : public DriverSurface {
public:
    D3D7Surface(std::shared_ptr<D3D7Shared> shared, ComRef<IDirectDrawClipper> clipper,
                HWND window)
        : shared_(std::move(shared)), clipper_(std::move(clipper)), window_(window) {}

    // Makes the offscreen surface and its device for the window's present size.
    bool Build() {
        SIZE size = ClientSize(window_);
        width_ = size.cx;
        height_ = size.cy;
        device_ = ComRef<IDirect3DDevice7>();
        DDSURFACEDESC2 desc{};
        desc.dwSize = sizeof(desc);
        desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
        desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE | DDSCAPS_VIDEOMEMORY;
        desc.dwWidth = DWORD(std::max(width_, 1));
        desc.dwHeight = DWORD(std::max(height_, 1));
        if (FAILED(shared_->ddraw->CreateSurface(&desc, target_.Out(), nullptr))) return false;
        if (!shared_->device &&
            FAILED(shared_->d3d->CreateDevice(IID_IDirect3DHALDevice, target_.get(),
                                              shared_->device.Out()))) {
            return false;
        }
        targetWidth_ = int(desc.dwWidth);
        targetHeight_ = int(desc.dwHeight);
        device_ = shared_->device;
        return Bind();
    }

    void MakeCurrent() override {
        if (device_ && Bind()) SetFixedStates();
    }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    int MaxTextureSide() const override { return shared_->abilities.maxTextureSide; }

    void Clear(Rgba8 c) override {
        if (device_) device_->Clear(0, nullptr, D3DCLEAR_TARGET, RGBA_MAKE(c.r, c.g, c.b, c.a), 1.0f, 0);
    }

    void DrawPolygon(TImage& image, const Polygon& polygon, int blend, Rgba8 c) override {
        if (!device_) return;
        D3D7Picture* picture = Upload(image);
        if (!picture || !scene_.Begin(device_.get())) return;
        device_->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, blend == gfx::AlphaBlend);
        device_->SetRenderState(D3DRENDERSTATE_ALPHATESTENABLE, blend == gfx::MaskBlend);
        bool filtered = image.flags & FilteredPicture;
        device_->SetTextureStageState(0, D3DTSS_MAGFILTER, filtered ? D3DTFG_LINEAR : D3DTFG_POINT);
        device_->SetTextureStageState(0, D3DTSS_MINFILTER, filtered ? D3DTFN_LINEAR : D3DTFN_POINT);
        device_->SetTexture(0, picture->Get());
        TransformedVertex vertices[kMaxPolygonVertices];
        ToTransformedVertices(polygon, picture->Layout(), c, vertices);
        device_->DrawPrimitive(D3DPT_TRIANGLEFAN, kVertexFormat, vertices, DWORD(polygon.count), 0);
    }

    void Present(bool waitForRetrace) override {
        scene_.End(device_.get());
        if (device_ && InLayeredWindow(window_)) {
            PresentThroughGdi(*this, gdiFrame_, window_, waitForRetrace);
        } else if (device_) {
            POINT origin{0, 0};
            ClientToScreen(window_, &origin);
            RECT target{origin.x, origin.y, origin.x + targetWidth_, origin.y + targetHeight_};
            shared_->primary->SetClipper(clipper_.get());
            if (waitForRetrace) shared_->ddraw->WaitForVerticalBlank(DDWAITVB_BLOCKBEGIN, nullptr);
            if (shared_->primary->Blt(&target, target_.get(), nullptr, DDBLT_WAIT, nullptr) ==
                DDERR_SURFACELOST) {
                shared_->ddraw->RestoreAllSurfaces();
            }
        }
        SIZE size = ClientSize(window_);
        if (!device_ || size.cx != width_ || size.cy != height_) Build();
    }

    bool CopyFrame(const BgraView& target) override {
        if (!device_) return false;
        scene_.End(device_.get());
        DDSURFACEDESC2 desc{};
        desc.dwSize = sizeof(desc);
        if (FAILED(target_->Lock(nullptr, &desc, DDLOCK_WAIT | DDLOCK_READONLY, nullptr))) return false;
        const DDPIXELFORMAT& format = desc.ddpfPixelFormat;
        int bytes = int(format.dwRGBBitCount / 8);
        bool bgrx = bytes == 4 && format.dwRBitMask == 0xFF0000 && format.dwGBitMask == 0xFF00 &&
                    format.dwBBitMask == 0xFF;
        int width = std::min<int>(target.width, desc.dwWidth);
        int height = std::min<int>(target.height, desc.dwHeight);
        for (int y = 0; y < height && (bytes == 2 || bytes == 4); ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(desc.lpSurface) + size_t(y) * desc.lPitch;
            uint8_t* out = target.pixels + size_t(y) * target.pitch;
            if (bgrx) {
                std::memcpy(out, row, size_t(width) * 4);
                continue;
            }
            for (int x = 0; x < width; ++x) {
                DWORD pixel = bytes == 4 ? reinterpret_cast<const DWORD*>(row)[x]
                                         : reinterpret_cast<const WORD*>(row)[x];
                out[x * 4 + 0] = Channel(pixel, format.dwBBitMask);
                out[x * 4 + 1] = Channel(pixel, format.dwGBitMask);
                out[x * 4 + 2] = Channel(pixel, format.dwRBitMask);
            }
        }
        target_->Unlock(nullptr);
        return bytes == 2 || bytes == 4;
    }

private:
    // Points the shared device at this window's surface.
    bool Bind() {
        if (FAILED(device_->SetRenderTarget(target_.get(), 0))) return false;
        D3DVIEWPORT7 viewport{0, 0, DWORD(targetWidth_), DWORD(targetHeight_), 0.0f, 1.0f};
        device_->SetViewport(&viewport);
        return true;
    }

    void SetFixedStates() {
        device_->SetRenderState(D3DRENDERSTATE_LIGHTING, FALSE);
        device_->SetRenderState(D3DRENDERSTATE_CULLMODE, D3DCULL_NONE);
        device_->SetRenderState(D3DRENDERSTATE_ZENABLE, D3DZB_FALSE);
        device_->SetRenderState(D3DRENDERSTATE_ALPHAREF, 128);
        device_->SetRenderState(D3DRENDERSTATE_ALPHAFUNC, D3DCMP_GREATEREQUAL);
        device_->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
        device_->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);
        device_->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        device_->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        device_->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        device_->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        device_->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        device_->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        device_->SetTextureStageState(0, D3DTSS_ADDRESS, D3DTADDRESS_CLAMP);
        device_->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_NONE);
    }

    D3D7Picture* Upload(TImage& image) {
        if (auto* cached = CachedPicture<D3D7Picture>(image, shared_->ddraw.get())) return cached;
        const D3D7Abilities& abilities = shared_->abilities;
        if (image.width > abilities.maxTextureSide || image.height > abilities.maxTextureSide) {
            return nullptr;
        }
        TextureLayout layout = LayoutTexture(image.width, image.height, abilities.powerOfTwo);
        DDSURFACEDESC2 desc{};
        desc.dwSize = sizeof(desc);
        desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
        desc.ddsCaps.dwCaps = DDSCAPS_TEXTURE;
        desc.ddsCaps.dwCaps2 = DDSCAPS2_TEXTUREMANAGE;
        desc.dwWidth = DWORD(layout.width);
        desc.dwHeight = DWORD(layout.height);
        desc.ddpfPixelFormat.dwSize = sizeof(DDPIXELFORMAT);
        desc.ddpfPixelFormat.dwFlags = DDPF_RGB | DDPF_ALPHAPIXELS;
        desc.ddpfPixelFormat.dwRGBBitCount = 32;
        desc.ddpfPixelFormat.dwRBitMask = 0x00FF0000;
        desc.ddpfPixelFormat.dwGBitMask = 0x0000FF00;
        desc.ddpfPixelFormat.dwBBitMask = 0x000000FF;
        desc.ddpfPixelFormat.dwRGBAlphaBitMask = 0xFF000000;
        ComRef<IDirectDrawSurface7> texture;
        if (FAILED(shared_->ddraw->CreateSurface(&desc, texture.Out(), nullptr))) return nullptr;
        DDSURFACEDESC2 locked{};
        locked.dwSize = sizeof(locked);
        if (FAILED(texture->Lock(nullptr, &locked, DDLOCK_WAIT | DDLOCK_WRITEONLY, nullptr))) {
            return nullptr;
        }
        CopyTexturePixels(image.pixels, layout, static_cast<uint8_t*>(locked.lpSurface),
                          size_t(locked.lPitch), true);
        texture->Unlock(nullptr);
        image.driverPicture = std::make_unique<D3D7Picture>(std::move(texture), layout);
        image.driverPictureOwner = shared_->ddraw.get();
        return static_cast<D3D7Picture*>(image.driverPicture.get());
    }

    std::shared_ptr<D3D7Shared> shared_;
    ComRef<IDirectDrawClipper> clipper_;
    HWND window_;
    ComRef<IDirectDrawSurface7> target_;
    ComRef<IDirect3DDevice7> device_;
    int width_ = 0, height_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    LazyScene<IDirect3DDevice7> scene_;
    GdiFrame gdiFrame_;
};

class D3D7Driver : public GraphicsDriver {
public:
    explicit D3D7Driver(std::shared_ptr<D3D7Shared> shared) : shared_(std::move(shared)) {}

    std::unique_ptr<DriverSurface> Attach(HWND window) override {
        ComRef<IDirectDrawClipper> clipper;
        if (FAILED(shared_->ddraw->CreateClipper(0, clipper.Out(), nullptr)) ||
            FAILED(clipper->SetHWnd(0, window))) {
            return nullptr;
        }
        auto surface = std::make_unique<D3D7Surface>(shared_, std::move(clipper), window);
        if (!surface->Build()) return nullptr;
        return surface;
    }

private:
    std::shared_ptr<D3D7Shared> shared_;
};

}  // namespace

std::unique_ptr<GraphicsDriver> CreateDirect3D7Driver() {
    auto shared = std::make_shared<D3D7Shared>();
    if (FAILED(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(shared->ddraw.Out()),
                                  IID_IDirectDraw7, nullptr)) ||
        FAILED(shared->ddraw->SetCooperativeLevel(nullptr, DDSCL_NORMAL)) ||
        FAILED(shared->ddraw->QueryInterface(IID_IDirect3D7,
                                             reinterpret_cast<void**>(shared->d3d.Out()))) ||
        FAILED(shared->d3d->EnumDevices(FindHalDevice, &shared->abilities)) ||
        !shared->abilities.halFound) {
        return nullptr;
    }
    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = DDSD_CAPS;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    if (FAILED(shared->ddraw->CreateSurface(&desc, shared->primary.Out(), nullptr))) return nullptr;
    return std::make_unique<D3D7Driver>(std::move(shared));
}

}  // namespace gfx::draw
