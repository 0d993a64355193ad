/*
 * Paints simple shapes into an RGBA picture with hard edges. Every shape comes down to Fill, which
 * walks a box clipped to the picture and asks two callables whether a pixel's centre is inside and
 * what colour it gets. Disc and Ring are sectors of a full turn, and the shades take their colours
 * from Mix. Rows grow downwards, which is why the angle formulas turn the usual y terms round.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace samples {

namespace {

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

auto Flat(Colour colour) {
    return [colour](double, double) { return colour; };
}

auto Everywhere() {
    return [](double, double) { return true; };
}

// The colour a fraction t of the way from a to b.
Colour Mix(Colour a, Colour b, double t) {
    // Fill rounds its box outwards, so a centre can lie just outside a shade; without the clamp a
    // channel could then leave the range of a byte.
    const double s = std::clamp(t, 0.0, 1.0);
    auto channel = [s](uint8_t from, uint8_t to) { return static_cast<uint8_t>(std::lround(from + (to - from) * s)); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

}  // namespace

Point Polar(Point centre, double radius, double degrees) {
    // Sine goes with x, and y is subtracted, so 0 degrees points up and 90 right: radius 100 at 90
    // degrees about (200, 200) gives (300, 200).
    return {centre.x + radius * std::sin(Radians(degrees)), centre.y - radius * std::cos(Radians(degrees))};
}

Raster::Raster(int width, int height, Colour background) : picture_(width, height) {
    Rect(0, 0, width, height, background);
}

template <class Inside, class ColourAt>
void Raster::Fill(double x0, double y0, double x1, double y1, Inside inside, ColourAt colourAt) {
    // Rounding outwards takes in pixels the box merely touches: 10.4 to 12.2 covers 10, 11 and 12.
    // Clamping to the picture lets shapes reach past its edges.
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int top = std::max(0, static_cast<int>(std::floor(y0)));
    const int right = std::min(picture_.width, static_cast<int>(std::ceil(x1)));
    const int bottom = std::min(picture_.height, static_cast<int>(std::ceil(y1)));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (!inside(x + 0.5, y + 0.5)) continue;
            const Colour colour = colourAt(x + 0.5, y + 0.5);
            uint8_t* p = picture_.At(x, y);
            p[0] = colour.r, p[1] = colour.g, p[2] = colour.b, p[3] = colour.a;
        }
    }
}

void Raster::Rect(double x0, double y0, double x1, double y1, Colour colour) {
    Fill(x0, y0, x1, y1, Everywhere(), Flat(colour));
}

void Raster::Disc(Point centre, double radius, Colour colour) { Sector(centre, 0, radius, 0, 360, colour); }

void Raster::Ring(Point centre, double inner, double outer, Colour colour) {
    Sector(centre, inner, outer, 0, 360, colour);
}

void Raster::Sector(Point centre, double inner, double outer, double fromDegrees, double toDegrees, Colour colour) {
    Fill(centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer, [&](double x, double y) {
        const double d = std::hypot(x - centre.x, y - centre.y);
        if (d < inner || d > outer) return false;
        // Clockwise from the first angle, in 0..360.
        const double angle = std::atan2(x - centre.x, centre.y - y) * 180.0 / std::numbers::pi;
        // The 720 keeps fmod's argument positive for starts such as -90. From -90 to 90, a centre
        // at 45 gives 135, below 180 and inside; one at -100 gives 350 and is outside. The end
        // angle itself is excluded, so neighbouring sectors do not overlap, while a full turn
        // accepts any angle.
        return std::fmod(angle - fromDegrees + 720.0, 360.0) < toDegrees - fromDegrees;
    }, Flat(colour));
}

void Raster::Line(Point from, Point to, double width, Colour colour) {
    const double half = width / 2;
    const double dx = to.x - from.x, dy = to.y - from.y;
    // Keeps the division below defined when both ends coincide; the line is then a dot.
    const double length2 = std::max(dx * dx + dy * dy, 1e-9);
    Fill(std::min(from.x, to.x) - half, std::min(from.y, to.y) - half, std::max(from.x, to.x) + half,
         std::max(from.y, to.y) + half, [&](double x, double y) {
             // t is the nearest place along the segment, held to its ends, which gives the line
             // round caps.
             const double t = std::clamp(((x - from.x) * dx + (y - from.y) * dy) / length2, 0.0, 1.0);
             return std::hypot(x - (from.x + t * dx), y - (from.y + t * dy)) <= half;
         }, Flat(colour));
}

void Raster::Triangle(Point a, Point b, Point c, Colour colour) {
    auto side = [](Point p, Point q, double x, double y) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
    Fill(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}),
         [&](double x, double y) {
             // Each value tells on which side of an edge the centre lies. Accepting either sign,
             // as long as all three agree, lets the corners come in either turning order.
             const double s1 = side(a, b, x, y), s2 = side(b, c, x, y), s3 = side(c, a, x, y);
             return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
         }, Flat(colour));
}

void Raster::VerticalGradient(double x0, double y0, double x1, double y1, Colour top, Colour bottom) {
    Fill(x0, y0, x1, y1, Everywhere(), [&](double, double y) { return Mix(top, bottom, (y - y0) / (y1 - y0)); });
}

void Raster::ShadedDisc(Point centre, double radius, Colour light, Colour dark) {
    const Point highlight{centre.x - radius * 0.35, centre.y - radius * 0.35};
    // From the highlight to the far side of the rim.
    const double reach = radius * (1 + 0.35 * std::numbers::sqrt2);
    Fill(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius,
         [&](double x, double y) { return std::hypot(x - centre.x, y - centre.y) <= radius; },
         [&](double x, double y) { return Mix(light, dark, std::hypot(x - highlight.x, y - highlight.y) / reach); });
}

}  // namespace samples
