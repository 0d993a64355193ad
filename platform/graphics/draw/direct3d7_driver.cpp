// The Direct3D 7 driver: DirectDraw 7 with an IDirect3DDevice7 drawing into an offscreen
// surface per window, which presenting copies to the primary surface through a clipper
// for the window. Its frames take the window's size as it presents, so that the size
// follows every resize.
#include <windows.h>
#include <ddraw.h>
#include <d3d.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "graphics/draw/direct3d_common.h"
#include "graphics/draw/driver_failure.h"
#include "graphics/draw2d.h"

namespace gfx::draw {

namespace {

constexpr char kDriverName[] = "Direct3D 7";
// Vertices arrive in screen coordinates with a colour and one pair of texture coordinates, so the
// device transforms nothing. The format has to match the layout of TransformedVertex.
constexpr DWORD kVertexFormat = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

// Which call made a window's surface fail, and what it returned: said only when attaching,
// not again for every frame that finds the surface still missing.
struct FailedCall {
    const char* call;
    HRESULT result;
};

struct HalDevice {
    bool found = false;
    TextureLimits limits;
};

HRESULT CALLBACK FindHalDevice(char*, char*, D3DDEVICEDESC7* desc, void* context) {
    auto* hal = static_cast<HalDevice*>(context);
    // Any other device lets the enumeration go on. Cancelling at the HAL device is no error for
    // EnumDevices, so found is the only sign that there was one.
    if (desc->deviceGUID != IID_IDirect3DHALDevice) return D3DENUMRET_OK;
    hal->found = true;
    // Old hardware often wants powers of two; pad whenever the device says so.
    hal->limits.powerOfTwo = (desc->dpcTriCaps.dwTextureCaps & D3DPTEXTURECAPS_POW2) != 0;
    // The smaller limit holds for both sides: 2048 by 1024 gives 1024.
    hal->limits.maxSide = int(std::min(desc->dwMaxTextureWidth, desc->dwMaxTextureHeight));
    return D3DENUMRET_CANCEL;
}

using SharedDevice = std::shared_ptr<IDirect3DDevice7>;

// What all windows of the driver share: pictures live in the DirectDraw object, there is
// one primary surface, and one device that draws into each window's surface in turn
// (some DirectDraw implementations, Wine's among them, allow one device only). The device
// lasts while a window's surface holds it, so that a window that could not be drawn into
// leaves none behind.
struct D3D7Shared {
    ComRef<IDirectDraw7> ddraw;
    ComRef<IDirect3D7> d3d;
    ComRef<IDirectDrawSurface7> primary;
    std::weak_ptr<IDirect3DDevice7> device;
    TextureLimits limits;
};

using D3D7Picture = TexturePicture<IDirectDrawSurface7>;

// One 8-bit channel of a pixel under mask.
uint8_t Channel(DWORD pixel, DWORD mask) {
    // A channel that the format lacks reads as full. The loop below also needs at least one set
    // bit in mask to come to an end.
    if (mask == 0) return 255;
    int shift = 0;
    while (!(mask & (1u << shift))) ++shift;
    // For a 16-bit format's red mask 0xF800 the shift is 11 and max is 31, so a field of 16 gives
    // 16 * 255 / 31, cut to 131, and 31 gives 255.
    DWORD max = mask >> shift;
    return uint8_t(((pixel & mask) >> shift) * 255 / max);
}

// The drawing target of one window. Build makes it, MakeCurrent points the shared device at it,
// Clear and FillPolygon draw into it, and Present or CopyFrame ends the scene and reads it. Build
// sets or clears target_ and device_ together, so a test of device_ covers both.
class D3D7Surface : public DriverSurface {
public:
    D3D7Surface(std::shared_ptr<D3D7Shared> shared, ComRef<IDirectDrawClipper> clipper,
                HWND window)
        : shared_(std::move(shared)), clipper_(std::move(clipper)), window_(window) {}

    // Makes the offscreen surface for width x height, and the device where no window holds
    // one yet, and points the device at the surface; nothing is kept when that fails, and
    // the call that failed is given.
    std::optional<FailedCall> Build(int width, int height) {
        width_ = width;
        height_ = height;
        // Gives up this window's target and its hold on the device. If no other window holds the
        // device, it is released here and made anew below.
        target_ = ComRef<IDirectDrawSurface7>();
        device_ = nullptr;
        DDSURFACEDESC2 desc{};
        desc.dwSize = sizeof(desc);
        desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
        desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE | DDSCAPS_VIDEOMEMORY;
        desc.dwWidth = DWORD(std::max(width, 1));
        // A surface needs at least one pixel each way, so a request for 0 by 0 makes it 1 by 1.
        // width_ and height_ keep the 0, so MakeCurrent does not take the difference for a resize.
        desc.dwHeight = DWORD(std::max(height, 1));
        // Stays local until there is a device as well, so that an early return leaves target_
        // empty.
        ComRef<IDirectDrawSurface7> target;
        HRESULT hr = shared_->ddraw->CreateSurface(&desc, target.Out(), nullptr);
        if (FAILED(hr)) return FailedCall{"CreateSurface", hr};
        SharedDevice device = shared_->device.lock();
        if (!device) {
            IDirect3DDevice7* made = nullptr;
            hr = shared_->d3d->CreateDevice(IID_IDirect3DHALDevice, target.get(), &made);
            if (FAILED(hr)) return FailedCall{"CreateDevice", hr};
            // A COM object must be given back with Release, not delete, so the shared pointer gets
            // its own deleter.
            device = SharedDevice(made, [](IDirect3DDevice7* d) { d->Release(); });
        }
        target_ = std::move(target);
        targetWidth_ = int(desc.dwWidth);
        targetHeight_ = int(desc.dwHeight);
        device_ = std::move(device);
        // A device taken over from another window still points at that window's surface.
        hr = Bind();
        if (FAILED(hr)) {
            target_ = ComRef<IDirectDrawSurface7>();
            device_ = nullptr;
            return FailedCall{"SetRenderTarget", hr};
        }
        // Made known to other windows only after it has accepted a target. The pointer is weak and
        // adds no hold of its own.
        shared_->device = device_;
        return std::nullopt;
    }

    // Readies the surface for drawing. It binds every time, since another window may have pointed
    // the shared device elsewhere. The result merely repeats throughGdi; without a device the
    // drawing calls do nothing, and Present and CopyFrame answer false.
    bool MakeCurrent(int width, int height, bool throughGdi) override {
        // A window whose surface cannot be made anew stays blank until it can.
        if (!device_ || width != width_ || height != height_) Build(width, height);
        // These states belong to the device, and Build may just have made a new one, so setting
        // them once would not do.
        if (device_ && SUCCEEDED(Bind())) SetFixedStates();
        return throughGdi;
    }

    int MaxTextureSide() const override { return shared_->limits.maxSide; }

    void Clear(Rgba8 c) override {
        // No rectangles means the whole viewport. Depth 1.0 and stencil 0 have no effect, as only
        // the colour target is named.
        if (device_) device_->Clear(0, nullptr, D3DCLEAR_TARGET, RGBA_MAKE(c.r, c.g, c.b, c.a), 1.0f, 0);
    }

    void FillPolygon(TImage& image, const Polygon& polygon, int blend, Rgba8 c) override {
        if (!device_) return;
        D3D7Picture* picture = Upload(image);
        // If the texture or the scene is not to be had, this polygon is left out and the frame
        // goes on.
        if (!picture || !scene_.Begin(device_.get())) return;
        // Alpha blending mixes by the source's alpha, while mask blending keeps or drops whole
        // pixels by the alpha test. Any other mode switches both off and draws opaque.
        device_->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, blend == gfx::AlphaBlend);
        device_->SetRenderState(D3DRENDERSTATE_ALPHATESTENABLE, blend == gfx::MaskBlend);
        bool filtered = image.flags & FilteredPicture;
        device_->SetTextureStageState(0, D3DTSS_MAGFILTER, filtered ? D3DTFG_LINEAR : D3DTFG_POINT);
        device_->SetTextureStageState(0, D3DTSS_MINFILTER, filtered ? D3DTFN_LINEAR : D3DTFN_POINT);
        device_->SetTexture(0, picture->Get());
        // The array is fixed, so polygon.count must not exceed kMaxPolygonVertices. A fan of n
        // vertices makes n - 2 triangles: 4 vertices give 2.
        TransformedVertex vertices[kMaxPolygonVertices];
        ToTransformedVertices(polygon, picture->Layout(), c, vertices);
        device_->DrawPrimitive(D3DPT_TRIANGLEFAN, kVertexFormat, vertices, DWORD(polygon.count), 0);
    }

    bool Present(bool waitForRetrace) override {
        scene_.End(device_.get());
        if (!device_) return false;
        POINT origin{0, 0};
        // The primary surface is the screen, so the copy needs screen coordinates: a client area
        // at 300, 200 with a 512 by 512 target gives the rectangle 300, 200, 812, 712.
        ClientToScreen(window_, &origin);
        RECT target{origin.x, origin.y, origin.x + targetWidth_, origin.y + targetHeight_};
        // All windows share the primary surface, so each sets its own clipper before it copies;
        // otherwise the frame could be cut to another window's visible region.
        shared_->primary->SetClipper(clipper_.get());
        if (waitForRetrace) shared_->ddraw->WaitForVerticalBlank(DDWAITVB_BLOCKBEGIN, nullptr);
        HRESULT hr = shared_->primary->Blt(&target, target_.get(), nullptr, DDBLT_WAIT, nullptr);
        // Restoring brings back the memory but not the pixels, so this frame still counts as
        // failed and a later one has to draw the content again.
        if (hr == DDERR_SURFACELOST) shared_->ddraw->RestoreAllSurfaces();
        return SUCCEEDED(hr);
    }

    bool CopyFrame(const BgraView& target) override {
        if (!device_) return false;
        // Ending the scene first makes sure that the polygons drawn so far belong to the frame
        // before it is locked.
        scene_.End(device_.get());
        DDSURFACEDESC2 desc{};
        desc.dwSize = sizeof(desc);
        if (FAILED(target_->Lock(nullptr, &desc, DDLOCK_WAIT | DDLOCK_READONLY, nullptr))) return false;
        const DDPIXELFORMAT& format = desc.ddpfPixelFormat;
        int bytes = int(format.dwRGBBitCount / 8);
        // This is the byte order of BgraView, so rows can be copied whole, their unused byte
        // included. The conversion further down leaves that byte of the output as it was.
        bool bgrx = bytes == 4 && format.dwRBitMask == 0xFF0000 && format.dwGBitMask == 0xFF00 &&
                    format.dwBBitMask == 0xFF;
        // The view and the target may differ in size. Only the part they share is written, and the
        // rest of the view stays untouched.
        int width = std::min<int>(target.width, desc.dwWidth);
        int height = std::min<int>(target.height, desc.dwHeight);
        // With a pixel size other than 2 or 4 bytes no row is copied, and the result at the end is
        // false.
        for (int y = 0; y < height && (bytes == 2 || bytes == 4); ++y) {
            // Rows lie lPitch bytes apart, which can be more than the width times the pixel size.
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
        // Every path after a successful Lock comes through here; a surface left locked could not
        // be copied to the screen.
        target_->Unlock(nullptr);
        return bytes == 2 || bytes == 4;
    }

private:
    // Points the shared device at this window's surface.
    HRESULT Bind() {
        HRESULT hr = device_->SetRenderTarget(target_.get(), 0);
        if (FAILED(hr)) return hr;
        // The viewport has to fit the target just set, because windows of different sizes share
        // the device. It covers the whole target.
        D3DVIEWPORT7 viewport{0, 0, DWORD(targetWidth_), DWORD(targetHeight_), 0.0f, 1.0f};
        device_->SetViewport(&viewport);
        return hr;
    }

    void SetFixedStates() {
        device_->SetRenderState(D3DRENDERSTATE_LIGHTING, FALSE);
        device_->SetRenderState(D3DRENDERSTATE_CULLMODE, D3DCULL_NONE);
        // The target has no depth buffer, so what is drawn later lies on top.
        device_->SetRenderState(D3DRENDERSTATE_ZENABLE, D3DZB_FALSE);
        // With the comparison below, an alpha of 128 passes and 127 is dropped. This counts only
        // while FillPolygon has the alpha test on.
        device_->SetRenderState(D3DRENDERSTATE_ALPHAREF, 128);
        device_->SetRenderState(D3DRENDERSTATE_ALPHAFUNC, D3DCMP_GREATEREQUAL);
        // The result is source * alpha + target * (1 - alpha), so an alpha of 255 replaces the
        // target and 0 leaves it.
        device_->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
        device_->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);
        ModulateTextureByVertexColor(*device_);
        // Clamping keeps linear filtering at a picture's edge from mixing in texels of the
        // opposite edge.
        device_->SetTextureStageState(0, D3DTSS_ADDRESS, D3DTADDRESS_CLAMP);
        device_->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_NONE);
    }

    // The callback makes a texture surface, locks it, copies the pixels in and wraps it with its
    // layout. It answers null when creating or locking fails, and ComRef then releases whatever
    // was made.
    D3D7Picture* Upload(TImage& image) {
        return UploadedPicture<D3D7Picture>(
            image, shared_->ddraw.get(), shared_->limits,
            [&](const TextureLayout& layout) -> std::unique_ptr<D3D7Picture> {
                DDSURFACEDESC2 desc{};
                desc.dwSize = sizeof(desc);
                desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
                desc.ddsCaps.dwCaps = DDSCAPS_TEXTURE;
                // Managed textures keep a copy in system memory, from which Direct3D can fill
                // video memory again after a loss.
                desc.ddsCaps.dwCaps2 = DDSCAPS2_TEXTUREMANAGE;
                desc.dwWidth = DWORD(layout.width);
                desc.dwHeight = DWORD(layout.height);
                // The nested structure carries a size of its own, which DirectDraw checks apart
                // from the outer one.
                desc.ddpfPixelFormat.dwSize = sizeof(DDPIXELFORMAT);
                desc.ddpfPixelFormat.dwFlags = DDPF_RGB | DDPF_ALPHAPIXELS;
                desc.ddpfPixelFormat.dwRGBBitCount = 32;
                desc.ddpfPixelFormat.dwRBitMask = 0x00FF0000;
                desc.ddpfPixelFormat.dwGBitMask = 0x0000FF00;
                desc.ddpfPixelFormat.dwBBitMask = 0x000000FF;
                desc.ddpfPixelFormat.dwRGBAlphaBitMask = 0xFF000000;
                ComRef<IDirectDrawSurface7> texture;
                if (FAILED(shared_->ddraw->CreateSurface(&desc, texture.Out(), nullptr))) {
                    return nullptr;
                }
                DDSURFACEDESC2 locked{};
                locked.dwSize = sizeof(locked);
                if (FAILED(texture->Lock(nullptr, &locked, DDLOCK_WAIT | DDLOCK_WRITEONLY,
                                         nullptr))) {
                    return nullptr;
                }
                CopyTexturePixels(image.pixels, layout, static_cast<uint8_t*>(locked.lpSurface),
                                  size_t(locked.lPitch), true);
                texture->Unlock(nullptr);
                return std::make_unique<D3D7Picture>(std::move(texture), layout);
            });
    }

    std::shared_ptr<D3D7Shared> shared_;
    ComRef<IDirectDrawClipper> clipper_;
    // Not owned; Present uses it to find where the client area lies on the screen.
    HWND window_;
    ComRef<IDirectDrawSurface7> target_;
    SharedDevice device_;
    // The size asked for, and the surface's (never empty).
    int width_ = 0, height_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    LazyScene<IDirect3DDevice7> scene_;
};

// Gives each window its own surface and clipper. The surfaces share ownership of D3D7Shared, so
// the DirectDraw objects last until the driver and its last surface are gone.
class D3D7Driver : public GraphicsDriver {
public:
    explicit D3D7Driver(std::shared_ptr<D3D7Shared> shared) : shared_(std::move(shared)) {}

    SizeMeasured Measuring() const override { return SizeMeasured::WhenPresented; }

    std::unique_ptr<DriverSurface> Attach(void* window, int width, int height) override {
        HWND hwnd = static_cast<HWND>(window);
        ComRef<IDirectDrawClipper> clipper;
        HRESULT hr = shared_->ddraw->CreateClipper(0, clipper.Out(), nullptr);
        if (FAILED(hr)) {
            ReportDriverFailure(kDriverName, "CreateClipper", hr);
            return nullptr;
        }
        // The clipper follows the window's visible region by itself, so Present need not work out
        // which parts other windows cover.
        hr = clipper->SetHWnd(0, hwnd);
        if (FAILED(hr)) {
            ReportDriverFailure(kDriverName, "IDirectDrawClipper::SetHWnd", hr);
            return nullptr;
        }
        auto surface = std::make_unique<D3D7Surface>(shared_, std::move(clipper), hwnd);
        if (auto failed = surface->Build(width, height)) {
            ReportDriverFailure(kDriverName, failed->call, failed->result);
            return nullptr;
        }
        return surface;
    }

private:
    std::shared_ptr<D3D7Shared> shared_;
};

// Reports a failed call of creation; true when it failed.
bool CreationFailed(const char* call, HRESULT hr) {
    if (SUCCEEDED(hr)) return false;
    ReportDriverFailure(kDriverName, call, hr);
    return true;
}

}  // namespace

std::unique_ptr<GraphicsDriver> CreateDirect3D7Driver() {
    auto shared = std::make_shared<D3D7Shared>();
    HalDevice hal;
    // The order counts, and || stops at the first failure: ddraw must exist before it is asked for
    // d3d, and d3d before devices are enumerated. On failure the references already filled in are
    // released with shared.
    if (CreationFailed("DirectDrawCreateEx",
                       DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(shared->ddraw.Out()),
                                          IID_IDirectDraw7, nullptr)) ||
        CreationFailed("SetCooperativeLevel",
                       shared->ddraw->SetCooperativeLevel(nullptr, DDSCL_NORMAL)) ||
        CreationFailed("QueryInterface(IDirect3D7)",
                       shared->ddraw->QueryInterface(
                           IID_IDirect3D7, reinterpret_cast<void**>(shared->d3d.Out()))) ||
        CreationFailed("EnumDevices", shared->d3d->EnumDevices(FindHalDevice, &hal)) ||
        CreationFailed("EnumDevices (no HAL device)", hal.found ? S_OK : E_FAIL)) {
        return nullptr;
    }
    shared->limits = hal.limits;
    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = DDSD_CAPS;
    // The primary surface takes its size and format from the display mode, so the capability flag
    // is all it needs. It also requires the cooperative level set above.
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    if (CreationFailed("CreateSurface (primary)",
                       shared->ddraw->CreateSurface(&desc, shared->primary.Out(), nullptr))) {
        return nullptr;
    }
    return std::make_unique<D3D7Driver>(std::move(shared));
}

}  // namespace gfx::draw
