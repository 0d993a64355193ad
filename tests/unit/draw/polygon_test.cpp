/*
 * Checks the geometry between a draw call and the driver. PlaceRect scales a rectangle, turns it
 * about a point and maps it to pixels; ClipPolygon then cuts the result to a rectangle and carries
 * the texture coordinates along. Expected corners are worked out by hand or by the turning
 * formula, and most clip tests feed the output of PlaceRect straight into ClipPolygon, in the
 * order drawing needs.
 */
#include "graphics/draw/polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using gfx::draw::ClipPolygon;
using gfx::draw::Placement;
using gfx::draw::PlaceRect;
using gfx::draw::Polygon;
using gfx::draw::Rect;

// Texture coordinates that span the whole picture.
const Rect kWhole{0, 0, 1, 1};

void ExpectCorner(const Polygon& p, int i, float x, float y) {
    EXPECT_NEAR(p.vertices[i].x, x, 1e-4) << "corner " << i;
    EXPECT_NEAR(p.vertices[i].y, y, 1e-4) << "corner " << i;
}

TEST(PlaceRect, TurnsClockwiseOnTheScreenAboutThePoint) {
    Placement p;
    p.x = 100;
    p.y = 50;
    struct Case {
        float degrees;
        float rightX, rightY;  // where the offset 10, 0 lands
    };
    // The y axis points down, so 90 degrees takes the offset 10, 0 to 0, 10 and the corner to 100,
    // 60. Angles outside one turn wrap: -90 lands like 270 and 450 like 90.
    for (Case c : {Case{0, 110, 50}, Case{90, 100, 60}, Case{180, 90, 50}, Case{270, 100, 40},
                   Case{360, 110, 50}, Case{-90, 100, 40}, Case{450, 100, 60}}) {
        p.rotationDegrees = c.degrees;
        // A rectangle without height: corner 0 lies on the turning point and must stay there,
        // corner 1 is the offset that turns.
        Polygon q = PlaceRect(p, {0, 0, 10, 0}, kWhole);
        SCOPED_TRACE(c.degrees);
        ExpectCorner(q, 0, 100, 50);
        // Whole quarter turns are exact, so pictures land pixel for pixel.
        EXPECT_EQ(q.vertices[1].x, c.rightX);
        EXPECT_EQ(q.vertices[1].y, c.rightY);
    }
}

TEST(PlaceRect, FollowsTheTurningFormulaAtAnyAngle) {
    Placement p;
    p.x = 7;
    p.y = 9;
    p.rotationDegrees = 30;
    Polygon q = PlaceRect(p, {-2, -3, 4, 5}, kWhole);
    const double c = 0.86602540378, s = 0.5;
    // The offset x, y turns to x * c - y * s, x * s + y * c. Corner 0 at -2, -3 lands near 6.77,
    // 5.40.
    ExpectCorner(q, 0, float(7 + -2 * c - -3 * s), float(9 + -2 * s + -3 * c));
    ExpectCorner(q, 2, float(7 + 4 * c - 5 * s), float(9 + 4 * s + 5 * c));
}

TEST(PlaceRect, ScalesBeforeTurningAndMapsToPixels) {
    Placement p;
    p.x = 10;
    p.y = 20;
    p.scaleX = 2;
    p.scaleY = 3;
    p.pixelsPerUnitX = 0.5f;
    p.pixelsPerUnitY = 2;
    Polygon q = PlaceRect(p, {1, 1, 2, 2}, {0.25f, 0.5f, 0.75f, 1});
    // The scale applies to the offset alone, the pixels per unit to position and offset together:
    // (10 + 1 * 2) * 0.5 = 6 and (20 + 1 * 3) * 2 = 46.
    ExpectCorner(q, 0, (10 + 2) * 0.5f, (20 + 3) * 2.0f);
    ExpectCorner(q, 2, (10 + 4) * 0.5f, (20 + 6) * 2.0f);
    EXPECT_EQ(q.vertices[0].u, 0.25f);
    EXPECT_EQ(q.vertices[2].v, 1.0f);
}

TEST(ClipPolygon, KeepsWhatLiesInsideAndCarriesTextureCoordinates) {
    Placement p;
    Polygon q = PlaceRect(p, {0, 0, 100, 100}, kWhole);
    Polygon clipped = ClipPolygon(q, {25, 50, 75, 200});
    ASSERT_EQ(clipped.count, 4);
    // Only the bounds are compared, so the test does not depend on which corner the clipped
    // polygon starts with.
    float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (int i = 0; i < clipped.count; ++i) {
        const auto& v = clipped.vertices[i];
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
        // The square maps 100 units to 0 to 1, so a corner cut at x = 25 must carry u = 0.25.
        EXPECT_NEAR(v.u, v.x / 100, 1e-6);
        EXPECT_NEAR(v.v, v.y / 100, 1e-6);
    }
    EXPECT_EQ(minX, 25);
    EXPECT_EQ(maxX, 75);
    EXPECT_EQ(minY, 50);
    // The clip reaches down to 200, but the square ends at 100 and must not be stretched to it.
    EXPECT_EQ(maxY, 100);
}

TEST(ClipPolygon, TurnedSquareCutByEveryEdgeHasEightCorners) {
    Placement p;
    p.x = 50;
    p.y = 50;
    p.rotationDegrees = 45;
    Polygon q = PlaceRect(p, {-40, -40, 40, 40}, kWhole);
    // The half diagonal is 40 * 1.414, about 56.6, so each corner of the square sticks out past a
    // clip edge 40 from the centre. Each edge replaces one corner by two.
    EXPECT_EQ(ClipPolygon(q, {10, 10, 90, 90}).count, 8);
}

TEST(ClipPolygon, NothingLeftOutsideTheClipOrOfAnEmptyClip) {
    Placement p;
    Polygon q = PlaceRect(p, {0, 0, 10, 10}, kWhole);
    EXPECT_EQ(ClipPolygon(q, {20, 20, 30, 30}).count, 0);
    EXPECT_EQ(ClipPolygon(q, {5, 5, 5, 5}).count, 0);
    EXPECT_EQ(ClipPolygon(q, {5, 5, std::nanf(""), 8}).count, 0);
}

TEST(ClipPolygon, CornersThatAreNoNumberDrawNothing) {
    Placement p;
    for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
        p.x = bad;
        EXPECT_EQ(ClipPolygon(PlaceRect(p, {0, 0, 10, 10}, kWhole), {0, 0, 100, 100}).count, 0);
        p.x = 0;
        // A bad left edge belongs to two of the four corners, yet the whole polygon must go.
        EXPECT_EQ(ClipPolygon(PlaceRect(p, {bad, 0, 10, 10}, kWhole), {0, 0, 100, 100}).count, 0);
    }
}

}  // namespace
