// Where the corners of a picture land on the surface: placing a rectangle of a picture
// about its handle (turned and scaled), and cutting the result to the viewport. Done
// here once for every driver, so that all three place and clip pixel for pixel alike.
#pragma once

namespace gfx::draw {

// x, y in surface pixels (0, 0 the top-left corner of the top-left pixel); u, v across
// the picture, 0 to 1.
struct Vertex {
    float x, y, u, v;
};

// A convex polygon: a rectangle cut by four edges has at most eight corners.
constexpr int kMaxPolygonVertices = 8;
struct Polygon {
    Vertex vertices[kMaxPolygonVertices];
    int count = 0;
};

struct Placement {
    // The point, in drawing coordinates, that the rectangle's offsets are measured from.
    float x = 0, y = 0;
    float rotationDegrees = 0;
    float scaleX = 1, scaleY = 1;
    // Surface pixels per drawing unit, from the virtual resolution.
    float pixelsPerUnitX = 1, pixelsPerUnitY = 1;
};

struct Rect {
    float left, top, right, bottom;
};

// The rectangle at offsets rect (in the picture's own pixels, from the placement's point)
// with the part of the picture tex, placed as told: scaled, then turned clockwise on the
// surface about the point, then mapped to surface pixels.
Polygon PlaceRect(const Placement& placement, const Rect& rect, const Rect& tex);

// The part of polygon inside clip (surface pixels), its u, v carried along.
Polygon ClipPolygon(const Polygon& polygon, const Rect& clip);

}  // namespace gfx::draw
