/*
 * Turns a rectangle of a picture into four surface corners and trims them to a clip rectangle.
 * PlaceRect scales, turns and moves each corner in double precision and rounds to float at the
 * end. ClipPolygon then cuts against one edge after another, feeding the result of each cut to the
 * next, so u and v stay matched to the corners they belong to.
 */
#include "graphics/draw/polygon.h"

#include <cmath>

namespace gfx::draw {

namespace {

// Whole quarter turns get exact values, so that 90 degrees lands pixel for pixel and 360
// draws as 0 does.
void CosSin(double degrees, double& cosine, double& sine) {
    // fmod keeps the sign, so -90 becomes 270 here and still meets the exact cases below.
    double turns = std::fmod(degrees, 360.0);
    if (turns < 0) turns += 360.0;
    if (turns == 0.0) { cosine = 1; sine = 0; return; }
    if (turns == 90.0) { cosine = 0; sine = 1; return; }
    if (turns == 180.0) { cosine = -1; sine = 0; return; }
    if (turns == 270.0) { cosine = 0; sine = -1; return; }
    double radians = turns * (3.14159265358979323846 / 180.0);
    cosine = std::cos(radians);
    sine = std::sin(radians);
}

// Signed distance of v inside one clip edge: edge 0 left, 1 right, 2 top, 3 bottom.
float Inside(const Vertex& v, const Rect& clip, int edge) {
    switch (edge) {
        case 0: return v.x - clip.left;
        case 1: return clip.right - v.x;
        case 2: return v.y - clip.top;
        default: return clip.bottom - v.y;
    }
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t,
            a.v + (b.v - a.v) * t};
}

// Walks the sides in order, keeping each start corner that lies inside and adding a point where a
// side crosses the edge. The order of corners is preserved, which the next cut relies on.
Polygon ClipEdge(const Polygon& in, const Rect& clip, int edge) {
    Polygon out;
    for (int i = 0; i < in.count; ++i) {
        const Vertex& a = in.vertices[i];
        const Vertex& b = in.vertices[(i + 1) % in.count];
        float da = Inside(a, clip, edge);
        float db = Inside(b, clip, edge);
        if (da >= 0 && out.count < kMaxPolygonVertices) out.vertices[out.count++] = a;
        // One distance is negative and the other is not, so da - db cannot be zero. With da 3 and
        // db -1, the crossing lies at 3 / 4 of the way from a to b.
        if ((da >= 0) != (db >= 0) && out.count < kMaxPolygonVertices) {
            out.vertices[out.count++] = Between(a, b, da / (da - db));
        }
    }
    return out;
}

}  // namespace

Polygon PlaceRect(const Placement& p, const Rect& rect, const Rect& tex) {
    double cosine, sine;
    CosSin(p.rotationDegrees, cosine, sine);
    // The corners go round the rectangle, since ClipEdge treats neighbours in the list as joined
    // by a side.
    const float corners[4][4] = {
        {rect.left, rect.top, tex.left, tex.top},
        {rect.right, rect.top, tex.right, tex.top},
        {rect.right, rect.bottom, tex.right, tex.bottom},
        {rect.left, rect.bottom, tex.left, tex.bottom},
    };
    Polygon out;
    for (const auto& c : corners) {
        double dx = double(c[0]) * p.scaleX;
        double dy = double(c[1]) * p.scaleY;
        double x = p.x + dx * cosine - dy * sine;
        double y = p.y + dx * sine + dy * cosine;
        out.vertices[out.count++] = {float(x * p.pixelsPerUnitX), float(y * p.pixelsPerUnitY),
                                     c[2], c[3]};
    }
    return out;
}

Polygon ClipPolygon(const Polygon& polygon, const Rect& clip) {
    Polygon out = polygon;
    // Written as a negation so that a clip bound that is not a number also gives an empty result.
    if (!(clip.right > clip.left && clip.bottom > clip.top)) out.count = 0;
    // A handle or a place that is no number (from a damaged picture, say) draws nothing.
    for (int i = 0; i < out.count; ++i) {
        const Vertex& v = out.vertices[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) out.count = 0;
    }
    for (int edge = 0; edge < 4 && out.count > 0; ++edge) out = ClipEdge(out, clip, edge);
    if (out.count < 3) out.count = 0;
    return out;
}

}  // namespace gfx::draw
