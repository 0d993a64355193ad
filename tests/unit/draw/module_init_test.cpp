// The module's own choice of driver, made once at start-up; alone in its program, since
// nothing may have chosen before it.
#include <gtest/gtest.h>

#include "graphics/draw/driver_selection.h"
#include "graphics/draw2d.h"

namespace {

TEST(InitGraphicsModule, ChoosesDirect3D9WhereItCanBeCreatedAndOnlyOnce) {
    EXPECT_FALSE(gfx::CurrentGraphicsDriverKind().has_value());
    gfx::InitGraphicsModule();
    ASSERT_TRUE(gfx::CurrentGraphicsDriverKind().has_value());
    EXPECT_EQ(*gfx::CurrentGraphicsDriverKind(), gfx::GraphicsDriverKind::Direct3D9);

    ASSERT_TRUE(gfx::UseGraphicsDriver(gfx::GraphicsDriverKind::OpenGL));
    gfx::InitGraphicsModule();
    EXPECT_EQ(*gfx::CurrentGraphicsDriverKind(), gfx::GraphicsDriverKind::OpenGL);
}

}  // namespace
