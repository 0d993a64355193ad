// The Direct3D 9 driver: one device per window, made on a hidden window of its own and
// presenting into the canvas; pre-transformed vertices; pictures in managed textures,
// which the runtime restores itself after a device reset.
#include <d3d9.h>

#include <algorithm>
#include <cstring>

#include "graphics/draw/direct3d_common.h"
#include "graphics/draw/driver_failure.h"
#include "graphics/draw/hidden_window.h"
#include "graphics/draw2d.h"

namespace gfx::draw {

namespace {

// Draws textured polygons through a Direct3D 9 device and presents them into a window the device
// does not own. CreateDirect3D9Driver checks the runtime and reads the texture limits, Attach
// makes the device, and the resulting surface does the rest. A frame runs from MakeCurrent, which
// settles size, loss and reset, through Clear and FillPolygon to Present or CopyFrame. Two flags,
// lost_ and needsReset_, link these steps: while either is set, drawing and presenting do nothing,
// and MakeCurrent is where recovery is tried again.
constexpr char kDriverName[] = "Direct3D 9";
constexpr DWORD kVertexFormat = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

using D3D9Picture = TexturePicture<IDirect3DTexture9>;

// In windowed mode Direct3D reads a zero side as "take the device window's client size", which
// here is the hidden window's. A canvas of 0 by 300 therefore asks for 1 by 300.
UINT BackBufferSide(int side) { return UINT(std::max(side, 1)); }

// Owns the device and its hidden window, and carries the reset state from one frame to the next.
class D3D9Surface : public DriverSurface {
public:
    D3D9Surface(std::unique_ptr<HiddenWindow> deviceWindow, ComRef<IDirect3DDevice9> device,
                const D3DPRESENT_PARAMETERS& params, HWND window, TextureLimits limits)
        : deviceWindow_(std::move(deviceWindow)), device_(std::move(device)), params_(params),
          window_(window), limits_(limits) {}

    bool MakeCurrent(int width, int height, bool throughGdi) override {
        // The wanted sides go through BackBufferSide before the comparison, so a canvas staying at
        // zero size matches the stored 1 and does not reset each frame.
        if (BackBufferSide(width) != params_.BackBufferWidth ||
            BackBufferSide(height) != params_.BackBufferHeight) {
            params_.BackBufferWidth = BackBufferSide(width);
            params_.BackBufferHeight = BackBufferSide(height);
            needsReset_ = true;
        }
        if (lost_) {
            // A lost device comes back only through a reset, once the system allows one.
            HRESULT state = device_->TestCooperativeLevel();
            // While the system still withholds the device, the state is neither of these two,
            // lost_ stays set and the frame is skipped. Once it answers D3DERR_DEVICENOTRESET, the
            // Reset below clears both flags if it succeeds.
            if (state == D3DERR_DEVICENOTRESET) needsReset_ = true;
            if (SUCCEEDED(state)) lost_ = false;
        }
        if (needsReset_) Reset();
        // Must follow the reset, which puts every render, stage and sampler state back to its
        // default.
        SetFixedStates();
        return throughGdi;
    }

    int MaxTextureSide() const override { return limits_.maxSide; }

    void Clear(Rgba8 c) override {
        if (!Usable()) return;
        device_->Clear(0, nullptr, D3DCLEAR_TARGET, D3DCOLOR_ARGB(c.a, c.r, c.g, c.b), 1.0f, 0);
    }

    void FillPolygon(TImage& image, const Polygon& polygon, int blend, Rgba8 c) override {
        if (!Usable()) return;
        D3D9Picture* picture = Upload(image);
        // The scene is begun only once there is a texture to draw, so a failed upload leaves it
        // unopened.
        if (!picture || !scene_.Begin(device_.get())) return;
        bool alpha = blend == gfx::AlphaBlend;
        // Both flags are set on every draw, as the previous polygon may have used another mode. A
        // mode that is neither AlphaBlend nor MaskBlend turns both off, and the polygon overwrites
        // what is below it.
        device_->SetRenderState(D3DRS_ALPHABLENDENABLE, alpha);
        device_->SetRenderState(D3DRS_ALPHATESTENABLE, blend == gfx::MaskBlend);
        DWORD filter = (image.flags & FilteredPicture) ? D3DTEXF_LINEAR : D3DTEXF_POINT;
        device_->SetSamplerState(0, D3DSAMP_MINFILTER, filter);
        device_->SetSamplerState(0, D3DSAMP_MAGFILTER, filter);
        device_->SetTexture(0, picture->Get());
        // polygon.count must not exceed kMaxPolygonVertices, since the conversion writes one entry
        // for each polygon vertex.
        TransformedVertex vertices[kMaxPolygonVertices];
        ToTransformedVertices(polygon, picture->Layout(), c, vertices);
        device_->SetFVF(kVertexFormat);
        // A fan of n vertices makes n - 2 triangles: a whole rectangle gives 2, one clipped to
        // five corners gives 3. The polygon needs at least three vertices.
        device_->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, UINT(polygon.count - 2), vertices,
                                 sizeof(TransformedVertex));
    }

    bool Present(bool waitForRetrace) override {
        scene_.End(device_.get());
        UINT interval = waitForRetrace ? D3DPRESENT_INTERVAL_ONE : D3DPRESENT_INTERVAL_IMMEDIATE;
        // Tested before Usable, because the reset it causes may change the answer.
        if (interval != params_.PresentationInterval) ResetKeepingTheFrame(interval);
        if (!Usable()) return false;
        // The third argument redirects the picture from the hidden window to the canvas. The
        // rectangles stay null, as D3DSWAPEFFECT_DISCARD requires. That swap effect also leaves
        // the back buffer undefined afterwards, so a frame has to be read before it is presented.
        HRESULT hr = device_->Present(nullptr, nullptr, window_, nullptr);
        // The loss is only noted here; the next MakeCurrent asks the system about it.
        if (hr == D3DERR_DEVICELOST) lost_ = true;
        return SUCCEEDED(hr);
    }

    bool CopyFrame(const BgraView& target) override {
        if (!ReadBackBuffer()) return false;
        D3DLOCKED_RECT locked;
        if (FAILED(readback_->LockRect(&locked, nullptr, D3DLOCK_READONLY))) return false;
        // Copies the top left part both sides share. With a target of 800 by 600 and a back buffer
        // of 640 by 480, the target's remaining pixels stay as they were.
        int width = std::min<int>(target.width, readbackWidth_);
        int height = std::min<int>(target.height, readbackHeight_);
        for (int y = 0; y < height; ++y) {
            // The two pitches are applied separately, because a locked surface may pad its rows
            // beyond width * 4 bytes.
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
        // A reset must not fall inside an open scene. Ending it also clears the flag in scene_, so
        // the next draw begins a new one.
        scene_.End(device_.get());
        HRESULT hr = device_->Reset(&params_);
        // A failed reset leaves the request standing, and the next MakeCurrent tries again with
        // the same params_.
        needsReset_ = FAILED(hr);
        lost_ = hr == D3DERR_DEVICELOST;
    }

    // The present interval is the swap chain's, so a new one takes a reset, which loses the
    // back buffer: the frame waits it out in system memory and is put back to be presented.
    void ResetKeepingTheFrame(UINT interval) {
        // Has to come before the reset. If the read fails, the interval still changes, but the
        // frame's content is gone.
        bool kept = ReadBackBuffer();
        params_.PresentationInterval = interval;
        Reset();
        SetFixedStates();
        if (!kept || !Usable()) return;
        ComRef<IDirect3DSurface9> back;
        if (SUCCEEDED(device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, back.Out()))) {
            // UpdateSurface copies from system memory to the default pool and needs equal formats;
            // readback_ was created with the back buffer's own format and size.
            device_->UpdateSurface(readback_.get(), nullptr, back.get(), nullptr);
        }
    }

    // The frame drawn so far, into the system-memory surface readback_.
    bool ReadBackBuffer() {
        if (!Usable()) return false;
        // Drawing may go on after a read: the next FillPolygon opens another scene.
        scene_.End(device_.get());
        ComRef<IDirect3DSurface9> back;
        if (FAILED(device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, back.Out()))) return false;
        D3DSURFACE_DESC desc;
        back->GetDesc(&desc);
        // CopyFrame moves four bytes a pixel in blue, green, red order, which both of these
        // formats have.
        if (desc.Format != D3DFMT_X8R8G8B8 && desc.Format != D3DFMT_A8R8G8B8) return false;
        if (!readback_ || readbackWidth_ != desc.Width || readbackHeight_ != desc.Height) {
            // Emptied first, so that after a failed creation the null test above forces a new
            // attempt, whatever the stored sides say.
            readback_ = ComRef<IDirect3DSurface9>();
            if (FAILED(device_->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format,
                                                            D3DPOOL_SYSTEMMEM, readback_.Out(),
                                                            nullptr))) {
                return false;
            }
            readbackWidth_ = desc.Width;
            readbackHeight_ = desc.Height;
        }
        // Waits for the graphics processor to finish the frame, so it is costly.
        return SUCCEEDED(device_->GetRenderTargetData(back.get(), readback_.get()));
    }

    void SetFixedStates() {
        if (!Usable()) return;
        device_->SetRenderState(D3DRS_LIGHTING, FALSE);
        // Polygons are drawn whichever way their vertices run.
        device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        device_->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
        // For MaskBlend: a pixel of alpha 128 is drawn, one of 127 dropped. The alpha tested is
        // already multiplied by the drawing colour's, so an opaque picture drawn with alpha 100
        // vanishes entirely.
        device_->SetRenderState(D3DRS_ALPHAREF, 128);
        device_->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
        device_->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        device_->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        ModulateTextureByVertexColor(*device_.get());
        // The default, wrapping, would let linear filtering mix the opposite edge into a picture's
        // border.
        device_->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
        device_->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
        device_->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
    }

    D3D9Picture* Upload(TImage& image) {
        return UploadedPicture<D3D9Picture>(
            image, device_.get(), limits_,
            [&](const TextureLayout& layout) -> std::unique_ptr<D3D9Picture> {
                ComRef<IDirect3DTexture9> texture;
                // One mip level is enough, since SetFixedStates turns mip filtering off. A null
                // result here makes FillPolygon skip the polygon.
                if (FAILED(device_->CreateTexture(UINT(layout.width), UINT(layout.height), 1, 0,
                                                  D3DFMT_A8R8G8B8, D3DPOOL_MANAGED,
                                                  texture.Out(), nullptr))) {
                    return nullptr;
                }
                D3DLOCKED_RECT locked;
                if (FAILED(texture->LockRect(0, &locked, nullptr, 0))) return nullptr;
                CopyTexturePixels(image.pixels, layout, static_cast<uint8_t*>(locked.pBits),
                                  size_t(locked.Pitch), true);
                texture->UnlockRect(0);
                return std::make_unique<D3D9Picture>(std::move(texture), layout);
            });
    }

    // The device lives on a window of its own and presents into the canvas, so that the
    // canvas takes no part of it until it is presented into directly.
    std::unique_ptr<HiddenWindow> deviceWindow_;
    // Declared after deviceWindow_, so it is destroyed before the window it was created on.
    ComRef<IDirect3DDevice9> device_;
    // Describes the swap chain as last requested; MakeCurrent and Present compare against it to
    // decide whether a reset is due.
    D3DPRESENT_PARAMETERS params_;
    HWND window_;
    TextureLimits limits_;
    LazyScene<IDirect3DDevice9> scene_;
    // Kept between frames for presenting through GDI; system memory outlives a reset.
    ComRef<IDirect3DSurface9> readback_;
    // Meaningful only while readback_ holds a surface.
    UINT readbackWidth_ = 0, readbackHeight_ = 0;
    bool lost_ = false;
    bool needsReset_ = false;
};

class D3D9Driver : public GraphicsDriver {
public:
    D3D9Driver(ComRef<IDirect3D9> d3d, TextureLimits limits)
        : d3d_(std::move(d3d)), limits_(limits) {}

    SizeMeasured Measuring() const override { return SizeMeasured::WhenMadeCurrent; }

    std::unique_ptr<DriverSurface> Attach(void* window, int width, int height) override {
        auto deviceWindow = std::make_unique<HiddenWindow>();
        if (!deviceWindow->Handle()) {
            ReportDriverFailure(kDriverName, "CreateWindowExW", LastErrorResult());
            return nullptr;
        }
        // Zeroed fields matter: no multisampling, which GetRenderTargetData would refuse, and no
        // depth buffer.
        D3DPRESENT_PARAMETERS params{};
        params.Windowed = TRUE;
        params.SwapEffect = D3DSWAPEFFECT_DISCARD;
        params.BackBufferFormat = D3DFMT_X8R8G8B8;
        params.BackBufferWidth = BackBufferSide(width);
        params.BackBufferHeight = BackBufferSide(height);
        params.BackBufferCount = 1;
        params.hDeviceWindow = deviceWindow->Handle();
        // The first Present that waits for the retrace needs no reset; the first that does not
        // wait costs one.
        params.PresentationInterval = D3DPRESENT_INTERVAL_ONE;
        ComRef<IDirect3DDevice9> device;
        // Without D3DCREATE_FPU_PRESERVE the runtime may switch the calling thread's
        // floating-point unit to single precision, which would degrade double arithmetic elsewhere
        // in the program.
        HRESULT hr = d3d_->CreateDevice(
            D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, deviceWindow->Handle(),
            D3DCREATE_SOFTWARE_VERTEXPROCESSING | D3DCREATE_FPU_PRESERVE, &params, device.Out());
        if (FAILED(hr)) {
            ReportDriverFailure(kDriverName, "CreateDevice", hr);
            return nullptr;
        }
        return std::make_unique<D3D9Surface>(std::move(deviceWindow), std::move(device), params,
                                             static_cast<HWND>(window), limits_);
    }

private:
    ComRef<IDirect3D9> d3d_;
    TextureLimits limits_;
};

}  // namespace

std::unique_ptr<GraphicsDriver> CreateDirect3D9Driver() {
    ComRef<IDirect3D9> d3d(Direct3DCreate9(D3D_SDK_VERSION));
    if (!d3d) {
        // It gives no reason.
        ReportDriverFailure(kDriverName, "Direct3DCreate9", E_FAIL);
        return nullptr;
    }
    if (d3d->GetAdapterCount() == 0) {
        ReportDriverFailure(kDriverName, "GetAdapterCount (no adapter)", E_FAIL);
        return nullptr;
    }
    D3DCAPS9 caps{};
    HRESULT hr = d3d->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps);
    if (FAILED(hr)) {
        ReportDriverFailure(kDriverName, "GetDeviceCaps", hr);
        return nullptr;
    }
    TextureLimits limits;
    // With both flags set, the card takes other sizes provided that coordinates are clamped and
    // mipmaps unused, as SetFixedStates arranges. Only the first flag alone forces powers of two.
    limits.powerOfTwo = (caps.TextureCaps & D3DPTEXTURECAPS_POW2) &&
                        !(caps.TextureCaps & D3DPTEXTURECAPS_NONPOW2CONDITIONAL);
    // One limit serves both directions: 4096 by 2048 gives 2048.
    limits.maxSide = int(std::min(caps.MaxTextureWidth, caps.MaxTextureHeight));
    return std::make_unique<D3D9Driver>(std::move(d3d), limits);
}

}  // namespace gfx::draw
