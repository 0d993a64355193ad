#include "graphics/draw/driver_selection.h"

namespace gfx {

namespace {

std::unique_ptr<draw::GraphicsDriver> driver;
GraphicsDriverKind driverKind = GraphicsDriverKind::Direct3D9;

std::unique_ptr<draw::GraphicsDriver> CreateDriver(GraphicsDriverKind kind) {
    switch (kind) {
        case GraphicsDriverKind::Direct3D9: return draw::CreateDirect3D9Driver();
        case GraphicsDriverKind::Direct3D7: return draw::CreateDirect3D7Driver();
        case GraphicsDriverKind::OpenGL: return draw::CreateOpenGLDriver();
    }
    return nullptr;
}

}  // namespace

draw::GraphicsDriver* draw::CurrentDriver() { return driver.get(); }

bool UseGraphicsDriver(GraphicsDriverKind kind) {
    driver.reset();
    driver = CreateDriver(kind);
    driverKind = kind;
    return driver != nullptr;
}

std::optional<GraphicsDriverKind> CurrentGraphicsDriverKind() {
    if (!driver) return std::nullopt;
    return driverKind;
}

void InitGraphicsModule() {
    static bool done = false;
    if (done) return;
    done = true;
    // In order of preference; the first that can be created wins.
    for (auto kind : {GraphicsDriverKind::Direct3D9, GraphicsDriverKind::Direct3D7,
                      GraphicsDriverKind::OpenGL}) {
        if (UseGraphicsDriver(kind)) return;
    }
}

}  // namespace gfx
