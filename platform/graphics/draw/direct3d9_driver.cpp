// The Direct3D 9 driver: one device per window, made on a hidden window of its own and
// presenting into the canvas; pre-transformed vertices; pictures in managed textures,
// which the runtime restores itself after a device reset.
#include <d3d9.h>

#include <algorithm>
#include <cstring>

#include "graphics/draw/direct3d_common.h"
#include "graphics/draw/hidden_window.h"
#include "graphics/draw2d.h"

namespace gfx::draw {

namespace {

constexpr DWORD kVertexFormat = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

struct D3D9Abilities {
    bool powerOfTwo = true;
    int maxTextureSide = 0;
};

using D3D9Picture = TexturePicture<IDirect3DTexture9>;

class D3D9Surface : public DriverSurface {
public:
    D3D9Surface(std::unique_ptr<HiddenWindow> deviceWindow, ComRef<IDirect3DDevice9> device,
                const D3DPRESENT_PARAMETERS& params, HWND window, D3D9Abilities abilities)
        : deviceWindow_(std::move(deviceWindow)), device_(std::move(device)), params_(params),
          window_(window), abilities_(abilities) {
        SIZE size = ClientSize(window_);
        width_ = size.cx;
        height_ = size.cy;
    }

    void MakeCurrent() override {
        SIZE size = ClientSize(window_);
        width_ = size.cx;
        height_ = size.cy;
        UINT wantedWidth = UINT(std::max<LONG>(size.cx, 1));
        UINT wantedHeight = UINT(std::max<LONG>(size.cy, 1));
        if (wantedWidth != params_.BackBufferWidth || wantedHeight != params_.BackBufferHeight) {
            params_.BackBufferWidth = wantedWidth;
            params_.BackBufferHeight = wantedHeight;
            needsReset_ = true;
        }
        if (lost_) {
            // A lost device comes back only through a reset, once the system allows one.
            HRESULT state = device_->TestCooperativeLevel();
            if (state == D3DERR_DEVICENOTRESET) needsReset_ = true;
            if (SUCCEEDED(state)) lost_ = false;
        }
        if (needsReset_) Reset();
        SetFixedStates();
    }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    int MaxTextureSide() const override { return abilities_.maxTextureSide; }

    void Clear(Rgba8 c) override {
        if (!Usable()) return;
        device_->Clear(0, nullptr, D3DCLEAR_TARGET, D3DCOLOR_ARGB(c.a, c.r, c.g, c.b), 1.0f, 0);
    }

    void DrawPolygon(TImage& image, const Polygon& polygon, int blend, Rgba8 c) override {
        if (!Usable()) return;
        D3D9Picture* picture = Upload(image);
        if (!picture || !scene_.Begin(device_.get())) return;
        bool alpha = blend == gfx::AlphaBlend;
        device_->SetRenderState(D3DRS_ALPHABLENDENABLE, alpha);
        device_->SetRenderState(D3DRS_ALPHATESTENABLE, blend == gfx::MaskBlend);
        DWORD filter = (image.flags & FilteredPicture) ? D3DTEXF_LINEAR : D3DTEXF_POINT;
        device_->SetSamplerState(0, D3DSAMP_MINFILTER, filter);
        device_->SetSamplerState(0, D3DSAMP_MAGFILTER, filter);
        device_->SetTexture(0, picture->Get());
        TransformedVertex vertices[kMaxPolygonVertices];
        ToTransformedVertices(polygon, picture->Layout(), c, vertices);
        device_->SetFVF(kVertexFormat);
        device_->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, UINT(polygon.count - 2), vertices,
                                 sizeof(TransformedVertex));
    }

    void Present(bool waitForRetrace) override {
        scene_.End(device_.get());
        if (InLayeredWindow(window_)) {
            PresentThroughGdi(*this, gdiFrame_, window_, waitForRetrace);
            return;
        }
        UINT interval = waitForRetrace ? D3DPRESENT_INTERVAL_ONE : D3DPRESENT_INTERVAL_IMMEDIATE;
        if (interval != params_.PresentationInterval) {
            params_.PresentationInterval = interval;
            Reset();
            SetFixedStates();
            return;
        }
        if (!Usable()) return;
        if (device_->Present(nullptr, nullptr, window_, nullptr) == D3DERR_DEVICELOST) lost_ = true;
    }

    bool CopyFrame(const BgraView& target) override {
        if (!Usable()) return false;
        scene_.End(device_.get());
        ComRef<IDirect3DSurface9> back;
        if (FAILED(device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, back.Out()))) return false;
        D3DSURFACE_DESC desc;
        back->GetDesc(&desc);
        if (desc.Format != D3DFMT_X8R8G8B8 && desc.Format != D3DFMT_A8R8G8B8) return false;
        if (!readback_ || readbackWidth_ != desc.Width || readbackHeight_ != desc.Height) {
            readback_ = ComRef<IDirect3DSurface9>();
            if (FAILED(device_->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format,
                                                            D3DPOOL_SYSTEMMEM, readback_.Out(),
                                                            nullptr))) {
                return false;
            }
            readbackWidth_ = desc.Width;
            readbackHeight_ = desc.Height;
        }
        D3DLOCKED_RECT locked;
        if (FAILED(device_->GetRenderTargetData(back.get(), readback_.get())) ||
            FAILED(readback_->LockRect(&locked, nullptr, D3DLOCK_READONLY))) {
            return false;
        }
        int width = std::min<int>(target.width, desc.Width);
        int height = std::min<int>(target.height, desc.Height);
        for (int y = 0; y < height; ++y) {
            std::memcpy(target.pixels + size_t(y) * target.pitch,
                        static_cast<const uint8_t*>(locked.pBits) + size_t(y) * locked.Pitch,
                        size_t(width) * 4);
        }
        readback_->UnlockRect();
        return true;
    }

private:
    bool Usable() const { return !lost_ && !needsReset_; }

    // The device keeps nothing of its own in the default pool, so a reset has nothing to
    // invalidate first; managed textures come back by themselves.
    void Reset() {
        scene_.End(device_.get());
        HRESULT hr = device_->Reset(&params_);
        needsReset_ = FAILED(hr);
        lost_ = hr == D3DERR_DEVICELOST;
    }

    void SetFixedStates() {
        if (!Usable()) return;
        device_->SetRenderState(D3DRS_LIGHTING, FALSE);
        device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        device_->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
        device_->SetRenderState(D3DRS_ALPHAREF, 128);
        device_->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
        device_->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        device_->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        device_->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        device_->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        device_->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        device_->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        device_->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        device_->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        device_->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
        device_->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
        device_->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
    }

    D3D9Picture* Upload(TImage& image) {
        if (auto* cached = CachedPicture<D3D9Picture>(image, device_.get())) return cached;
        if (image.width > abilities_.maxTextureSide || image.height > abilities_.maxTextureSide) {
            return nullptr;
        }
        TextureLayout layout = LayoutTexture(image.width, image.height, abilities_.powerOfTwo);
        ComRef<IDirect3DTexture9> texture;
        if (FAILED(device_->CreateTexture(UINT(layout.width), UINT(layout.height), 1, 0,
                                          D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, texture.Out(),
                                          nullptr))) {
            return nullptr;
        }
        D3DLOCKED_RECT locked;
        if (FAILED(texture->LockRect(0, &locked, nullptr, 0))) return nullptr;
        CopyTexturePixels(image.pixels, layout, static_cast<uint8_t*>(locked.pBits),
                          size_t(locked.Pitch), true);
        texture->UnlockRect(0);
        image.driverPicture = std::make_unique<D3D9Picture>(std::move(texture), layout);
        image.driverPictureOwner = device_.get();
        return static_cast<D3D9Picture*>(image.driverPicture.get());
    }

    // The device lives on a window of its own and presents into the canvas, so that the
    // canvas takes no part of it until it is presented into directly.
    std::unique_ptr<HiddenWindow> deviceWindow_;
    ComRef<IDirect3DDevice9> device_;
    D3DPRESENT_PARAMETERS params_;
    HWND window_;
    D3D9Abilities abilities_;
    int width_ = 0, height_ = 0;
    LazyScene<IDirect3DDevice9> scene_;
    // Kept between frames for presenting through GDI; system memory outlives a reset.
    ComRef<IDirect3DSurface9> readback_;
    UINT readbackWidth_ = 0, readbackHeight_ = 0;
    GdiFrame gdiFrame_;
    bool lost_ = false;
    bool needsReset_ = false;
};

class D3D9Driver : public GraphicsDriver {
public:
    D3D9Driver(ComRef<IDirect3D9> d3d, D3D9Abilities abilities)
        : d3d_(std::move(d3d)), abilities_(abilities) {}

    std::unique_ptr<DriverSurface> Attach(HWND window) override {
        auto deviceWindow = std::make_unique<HiddenWindow>();
        if (!deviceWindow->Handle()) return nullptr;
        SIZE size = ClientSize(window);
        D3DPRESENT_PARAMETERS params{};
        params.Windowed = TRUE;
        params.SwapEffect = D3DSWAPEFFECT_DISCARD;
        params.BackBufferFormat = D3DFMT_X8R8G8B8;
        params.BackBufferWidth = UINT(std::max<LONG>(size.cx, 1));
        params.BackBufferHeight = UINT(std::max<LONG>(size.cy, 1));
        params.BackBufferCount = 1;
        params.hDeviceWindow = deviceWindow->Handle();
        params.PresentationInterval = D3DPRESENT_INTERVAL_ONE;
        ComRef<IDirect3DDevice9> device;
        if (FAILED(d3d_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, deviceWindow->Handle(),
                                      D3DCREATE_SOFTWARE_VERTEXPROCESSING | D3DCREATE_FPU_PRESERVE,
                                      &params, device.Out()))) {
            return nullptr;
        }
        return std::make_unique<D3D9Surface>(std::move(deviceWindow), std::move(device), params,
                                             window, abilities_);
    }

private:
    ComRef<IDirect3D9> d3d_;
    D3D9Abilities abilities_;
};

}  // namespace

std::unique_ptr<GraphicsDriver> CreateDirect3D9Driver() {
    ComRef<IDirect3D9> d3d(Direct3DCreate9(D3D_SDK_VERSION));
    if (!d3d || d3d->GetAdapterCount() == 0) return nullptr;
    D3DCAPS9 caps{};
    if (FAILED(d3d->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps))) return nullptr;
    D3D9Abilities abilities;
    abilities.powerOfTwo = (caps.TextureCaps & D3DPTEXTURECAPS_POW2) &&
                           !(caps.TextureCaps & D3DPTEXTURECAPS_NONPOW2CONDITIONAL);
    abilities.maxTextureSide = int(std::min(caps.MaxTextureWidth, caps.MaxTextureHeight));
    return std::make_unique<D3D9Driver>(std::move(d3d), abilities);
}

}  // namespace gfx::draw
