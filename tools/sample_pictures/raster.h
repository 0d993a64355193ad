// Just enough drawing for the sample pictures: shapes filled with one colour, each pixel
// overwritten (no blending), angles in degrees clockwise from the top as the overlay turns.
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

    const picture_writers::Picture& picture() const { return picture_; }

private:
    // Paints every pixel of the box whose centre the test accepts.
    template <class Inside>
    void Fill(double x0, double y0, double x1, double y1, Colour colour, Inside inside);

    picture_writers::Picture picture_;
};

}  // namespace samples
