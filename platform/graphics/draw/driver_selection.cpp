#include "graphics/draw/driver_selection.h"

#include <array>

#include "graphics/draw/window_surface.h"

namespace gfx {

namespace {

// In order of preference.
constexpr std::array<GraphicsDriverKind, 3> kDriverOrder{
    GraphicsDriverKind::Direct3D9, GraphicsDriverKind::Direct3D7, GraphicsDriverKind::OpenGL};

// Each kind's driver, once made: the one chosen, and any other that has had to draw.
std::array<std::unique_ptr<draw::GraphicsDriver>, kDriverOrder.size()> drivers;
std::optional<GraphicsDriverKind> chosen;
std::array<bool, kDriverOrder.size()> attachFails{};
draw::GraphicsDriver* testDriver = nullptr;

size_t Slot(GraphicsDriverKind kind) { return static_cast<size_t>(kind); }

std::unique_ptr<draw::GraphicsDriver> CreateDriver(GraphicsDriverKind kind) {
    switch (kind) {
        case GraphicsDriverKind::Direct3D9: return draw::CreateDirect3D9Driver();
        case GraphicsDriverKind::Direct3D7: return draw::CreateDirect3D7Driver();
        case GraphicsDriverKind::OpenGL: return draw::CreateOpenGLDriver();
    }
    return nullptr;
}

std::unique_ptr<draw::WindowSurface> TryAttach(GraphicsDriverKind kind, HWND window) {
    auto surface = draw::WindowSurface::Attach(kind, *drivers[Slot(kind)], window);
    // Failing only after the whole attach, so that all it made has to go again.
    if (attachFails[Slot(kind)]) surface.reset();
    return surface;
}

}  // namespace

bool UseGraphicsDriver(GraphicsDriverKind kind) {
    for (auto& driver : drivers) driver.reset();
    drivers[Slot(kind)] = CreateDriver(kind);
    chosen = drivers[Slot(kind)] ? std::optional(kind) : std::nullopt;
    return chosen.has_value();
}

std::optional<GraphicsDriverKind> CurrentGraphicsDriverKind() { return chosen; }

void FailAttachThrough(GraphicsDriverKind kind, bool fail) { attachFails[Slot(kind)] = fail; }

void DrawThrough(draw::GraphicsDriver* driver) { testDriver = driver; }

void InitGraphicsModule() {
    static bool done = false;
    if (done) return;
    done = true;
    for (GraphicsDriverKind kind : kDriverOrder) {
        if (UseGraphicsDriver(kind)) return;
    }
}

std::unique_ptr<draw::WindowSurface> draw::AttachSurface(void* window) {
    HWND hwnd = static_cast<HWND>(window);
    if (testDriver) return draw::WindowSurface::Attach(std::nullopt, *testDriver, hwnd);
    if (!chosen) return nullptr;
    if (auto surface = TryAttach(*chosen, hwnd)) return surface;
    // A driver that can be created may still find no device for a window (no 3D
    // acceleration, some remote sessions): the others get their turn, each made only now
    // and kept only when it draws.
    for (GraphicsDriverKind kind : kDriverOrder) {
        if (kind == *chosen) continue;
        auto& driver = drivers[Slot(kind)];
        const bool madeNow = !driver;
        if (madeNow) driver = CreateDriver(kind);
        if (!driver) continue;
        if (auto surface = TryAttach(kind, hwnd)) return surface;
        if (madeNow) driver.reset();
    }
    return nullptr;
}

}  // namespace gfx
