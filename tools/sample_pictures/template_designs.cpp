/*
 * Draws nine dials, reticles and scales centred on a 400 by 400 raster that starts fully clear. A
 * design may combine a band from DrawScale, an inside of key red and lines of its own, and each
 * ends with DrawZeroArrow. Later shapes replace earlier pixels outright, so moving a red disc
 * behind the lines or the arrow would wipe them out. What no shape covers keeps alpha 0, such as
 * the corners outside a round scale.
 */
#include <cmath>

#include "raster.h"
#include "sample_designs.h"

namespace samples {

namespace {

constexpr int kSide = 400;
constexpr Point kCentre{kSide / 2.0, kSide / 2.0};

struct Scale {
    double inner, outer;  // the ring that carries the marks
    int fromDegrees, toDegrees;
    int markEvery;  // degrees between the smallest marks
    Colour ring, marks;
};

// Marks grow at every 5 and every 10 degrees, and once more at every 90.
void DrawScale(Raster& raster, const Scale& s) {
    // The half degree at each end carries the band under the outermost marks; from 0 to 359 it
    // closes to a full turn.
    raster.Sector(kCentre, s.inner, s.outer, s.fromDegrees - 0.5, s.toDegrees + 0.5, s.ring);
    // markEvery must be positive, or the loop does not end.
    for (int degrees = s.fromDegrees; degrees <= s.toDegrees; degrees += s.markEvery) {
        // Brings negative angles into 0 to 359: -85 becomes 275, a multiple of 5 but not of 10,
        // and gets the 0.25 length.
        const int at = ((degrees % 360) + 360) % 360;
        const double length = at % 90 == 0 ? 0.45 : at % 10 == 0 ? 0.35 : at % 5 == 0 ? 0.25 : 0.15;
        const double width = at % 90 == 0 ? 3 : at % 10 == 0 ? 2 : 1;
        const double band = s.outer - s.inner;
        // The length counts double, so marks reach 0.9, 0.7, 0.5 or 0.3 of the band inwards from
        // the outer rim. On a band of 45 that is 40.5 pixels at a right angle and 13.5 for a
        // single degree.
        raster.Line(Polar(kCentre, s.outer, degrees), Polar(kCentre, s.outer - band * length * 2, degrees), width,
                    s.marks);
    }
}

// From the centre to the scale at 0 degrees, so that the picture's turn can be read off.
void DrawZeroArrow(Raster& raster, double reach, Colour colour) {
    // The shaft stops 18 short of the tip and the head starts 22 short of it, so the two overlap
    // and leave no gap.
    raster.Line(kCentre, Polar(kCentre, reach - 18, 0), 4, colour);
    raster.Triangle(Polar(kCentre, reach, 0), {kCentre.x - 10, kCentre.y - reach + 22},
                    {kCentre.x + 10, kCentre.y - reach + 22}, colour);
    raster.Disc(kCentre, 6, colour);
}

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kNavy{20, 30, 80};
constexpr Colour kYellow{250, 210, 40};
constexpr Colour kGreen{40, 220, 90};
constexpr Colour kCyan{40, 200, 230};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kOrange{250, 140, 30};
constexpr Colour kSkyTop{10, 20, 60};
constexpr Colour kSkyBottom{90, 150, 200};
constexpr Colour kBrassLight{255, 240, 180};
constexpr Colour kBrassDark{110, 80, 30};

}  // namespace

picture_writers::Picture TemplatePicture(int number) {
    Raster raster(kSide, kSide, kClear);
    switch (number) {
        case 1:  // full protractor, one mark for each degree
            DrawScale(raster, {150, 195, 0, 359, 1, kNavy, kWhite});
            raster.Disc(kCentre, 150, kKeyRed);
            DrawZeroArrow(raster, 150, kGreen);
            break;
        case 2:  // half protractor over the top
            DrawScale(raster, {130, 190, -90, 90, 1, kYellow, kBlack});
            raster.Sector(kCentre, 0, 130, -90, 90, kKeyRed);
            // Closes the half circle just below its centre line, and comes before the arrow so
            // that the hub stays whole.
            raster.Rect(10, kSide / 2.0, kSide - 10, kSide / 2.0 + 12, kYellow);
            DrawZeroArrow(raster, 130, kNavy);
            break;
        case 3:  // reticle with cross-hairs
            raster.Ring(kCentre, 170, 176, kGreen);
            raster.Ring(kCentre, 100, 104, kGreen);
            raster.Disc(kCentre, 100, kKeyRed);
            // The cross-hairs come after the red disc, which would otherwise cover them inside
            // radius 100.
            raster.Line({kCentre.x, 10}, {kCentre.x, kSide - 10.0}, 2, kGreen);
            raster.Line({10, kCentre.y}, {kSide - 10.0, kCentre.y}, 2, kGreen);
            DrawScale(raster, {176, 196, 0, 350, 10, kBlack, kGreen});
            DrawZeroArrow(raster, 170, kYellow);
            break;
        case 4:  // compass rose
            DrawScale(raster, {160, 195, 0, 355, 5, kWhite, kNavy});
            raster.Disc(kCentre, 160, kKeyRed);
            for (int degrees = 45; degrees < 360; degrees += 90) {
                // At 45 degrees the tip lies at radius 110 and the base corners at 0 and 90
                // degrees, radius 20, so neighbouring points share a corner near the hub.
                raster.Triangle(Polar(kCentre, 110, degrees), Polar(kCentre, 20, degrees - 45),
                                Polar(kCentre, 20, degrees + 45), kNavy);
            }
            DrawZeroArrow(raster, 160, kOrange);
            break;
        case 5:  // a shaded brass dial on an evening sky, like a photograph: no see-through part
            // Covers every cleared pixel, and the shapes after it are opaque too, so no alpha 0
            // remains.
            raster.VerticalGradient(0, 0, kSide, kSide, kSkyTop, kSkyBottom);
            raster.ShadedDisc(kCentre, 165, kBrassLight, kBrassDark);
            for (double r : {60.0, 110.0}) raster.Ring(kCentre, r - 3, r, kNavy);
            DrawScale(raster, {165, 195, 0, 350, 10, kNavy, kCyan});
            DrawZeroArrow(raster, 160, kWhite);
            break;
        case 6:  // sectors of fifteen degrees
            for (int degrees = 0; degrees < 360; degrees += 15) {
                // Multiples of 30 are navy and the sectors between them white. The red disc that
                // follows leaves them as a band from 120 to 190.
                raster.Sector(kCentre, 0, 190, degrees, degrees + 15, degrees % 30 ? kWhite : kNavy);
            }
            raster.Disc(kCentre, 120, kKeyRed);
            DrawZeroArrow(raster, 190, kOrange);
            break;
        case 7:  // clock face: heavy marks every thirty degrees
            raster.Ring(kCentre, 180, 192, kOrange);
            raster.Disc(kCentre, 180, kKeyRed);
            for (int degrees = 0; degrees < 360; degrees += 30) {
                raster.Line(Polar(kCentre, 178, degrees), Polar(kCentre, 140, degrees), 8, kOrange);
            }
            DrawZeroArrow(raster, 140, kWhite);
            break;
        case 8:  // fine protractor on a wide band
            DrawScale(raster, {120, 195, 0, 359, 1, kCyan, kNavy});
            raster.Disc(kCentre, 120, kKeyRed);
            DrawZeroArrow(raster, 120, kNavy);
            break;
        default:  // square grid inside a circular scale
            raster.Disc(kCentre, 150, kKeyRed);
            for (int i = -140; i <= 140; i += 35) {
                // Half the chord at distance i from the centre, so that the lines end on the
                // circle: 150 at 0, about 53.9 at 140. i must stay within 150, or the root would
                // be of a negative number.
                const double h = std::sqrt(150.0 * 150.0 - i * i);
                raster.Line({kCentre.x + i, kCentre.y - h}, {kCentre.x + i, kCentre.y + h}, 1, kWhite);
                raster.Line({kCentre.x - h, kCentre.y + i}, {kCentre.x + h, kCentre.y + i}, 1, kWhite);
            }
            DrawScale(raster, {150, 190, 0, 355, 5, kNavy, kYellow});
            DrawZeroArrow(raster, 150, kGreen);
    }
    return raster.picture();
}

}  // namespace samples
