// Just enough drawing for the sample pictures: shapes filled with one colour or a smooth
// shade, each pixel overwritten (no blending), angles in degrees clockwise from the top as the
// overlay turns.
#pragma once

#include <cstdint>

#include "picture_writers.h"

namespace samples {

struct Colour {
    uint8_t r, g, b, a = 255;
};

constexpr Colour kKeyRed{255, 0, 0};
constexpr Colour kClear{0, 0, 0, 0};

struct Point {
    double x, y;
};

// The point at radius and angle about centre.
Point Polar(Point centre, double radius, double degrees);

class Raster {
public:
    Raster(int width, int height, Colour background);

    void Rect(double x0, double y0, double x1, double y1, Colour colour);
    void Disc(Point centre, double radius, Colour colour);
    void Ring(Point centre, double inner, double outer, Colour colour);
    // The part of a ring between two angles, clockwise from the first.
    void Sector(Point centre, double inner, double outer, double fromDegrees, double toDegrees, Colour colour);
    void Line(Point from, Point to, double width, Colour colour);
    void Triangle(Point a, Point b, Point c, Colour colour);
    // A box shaded from one colour along its top edge to another along its bottom edge.
    void VerticalGradient(double x0, double y0, double x1, double y1, Colour top, Colour bottom);
    // A disc lit from its upper left: the light colour at the highlight, the dark one at the far rim.
    void ShadedDisc(Point centre, double radius, Colour light, Colour dark);

    const picture_writers::Picture& picture() const { return picture_; }

private:
    // Paints every pixel of the box whose centre the test accepts, in the colour given for
    // that centre.
    template <class Inside, class ColourAt>
    void Fill(double x0, double y0, double x1, double y1, Inside inside, ColourAt colourAt);

    picture_writers::Picture picture_;
};

}  // namespace samples
