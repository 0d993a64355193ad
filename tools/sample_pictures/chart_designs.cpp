/*
 * Draws nine charts of fixed data on a 400 by 300 raster. ChartPicture lays the ground first, a
 * framed panel with axes for bars and lines or plain red with an outline for pies, and then has
 * Bars, Lines or Pie draw over it. What is painted later replaces what is there, so this order
 * must be kept. Bars and Lines place their values with ValueY, on the same scale as Panel's tick
 * marks.
 */
#include <algorithm>
#include <vector>

#include "raster.h"
#include "sample_designs.h"

namespace samples {

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
// The plot area inside the panel, in pixels.
constexpr double kLeft = 40, kRight = 380, kTop = 20, kBottom = 260;

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kPanelEdge{40, 40, 40};
// Bars and Lines index this directly by series, so they can take at most six; Pie wraps round.
const Colour kSeries[] = {{30, 110, 220}, {40, 180, 80}, {240, 170, 20}, {150, 60, 200}, {20, 190, 190},
                          {230, 90, 140}};

constexpr Colour kShadeTop{70, 80, 110};
constexpr Colour kShadeBottom{15, 20, 35};

enum class Backdrop { SeeThrough, Shaded };

// The panel with its frame and axes, values running from 0 to 100, inside it the see-through
// red or a shade from top to bottom.
Raster Panel(Backdrop backdrop) {
    Raster raster(kWidth, kHeight, kClear);
    raster.Rect(0, 0, kWidth, kHeight, kPanelEdge);
    if (backdrop == Backdrop::Shaded) {
        raster.VerticalGradient(6, 6, kWidth - 6, kHeight - 6, kShadeTop, kShadeBottom);
    } else {
        raster.Rect(6, 6, kWidth - 6, kHeight - 6, kKeyRed);
    }
    for (int value = 0; value <= 100; value += 20) {
        const double y = kBottom - (kBottom - kTop) * value / 100.0;
        raster.Line({kLeft - 6, y}, {kLeft, y}, 2, kWhite);
    }
    raster.Line({kLeft, kTop}, {kLeft, kBottom}, 3, kWhite);
    raster.Line({kLeft, kBottom}, {kRight, kBottom}, 3, kWhite);
    return raster;
}

// Rows count downwards, so 0 lands at 260, 50 at 140 and 100 at 20.
double ValueY(double value) { return kBottom - (kBottom - kTop) * value / 100.0; }

void Bars(Raster& raster, const std::vector<std::vector<double>>& groups) {
    // Four groups give slots of 85 pixels. The bars share the middle 70 percent, so three of them
    // get about 19.8 pixels each, less 2 for the gap between them.
    const double slot = (kRight - kLeft) / groups.size();
    for (size_t g = 0; g < groups.size(); ++g) {
        const double bar = slot * 0.7 / groups[g].size();
        for (size_t s = 0; s < groups[g].size(); ++s) {
            const double x = kLeft + g * slot + slot * 0.15 + s * bar;
            // Ending 2 pixels above kBottom keeps the bar off the axis line, which is 3 wide and
            // already drawn.
            raster.Rect(x, ValueY(groups[g][s]), x + bar - 2, kBottom - 2, kSeries[s]);
        }
    }
}

void Lines(Raster& raster, const std::vector<std::vector<double>>& series) {
    for (size_t s = 0; s < series.size(); ++s) {
        // Needs at least two values in a series, since the step divides by one less than their
        // number; eight values lie about 45.7 pixels apart.
        const double step = (kRight - kLeft - 20) / (series[s].size() - 1);
        for (size_t i = 0; i < series[s].size(); ++i) {
            const Point at{kLeft + 10 + i * step, ValueY(series[s][i])};
            if (i > 0) raster.Line({kLeft + 10 + (i - 1) * step, ValueY(series[s][i - 1])}, at, 3, kSeries[s]);
            raster.Disc(at, 5, kSeries[s]);
        }
    }
}

void Pie(Raster& raster, const std::vector<double>& shares, bool ring) {
    double total = 0;
    for (double share : shares) total += share;
    const Point centre{kWidth / 2.0, kHeight / 2.0};
    double from = 0;
    for (size_t i = 0; i < shares.size(); ++i) {
        // The last sector ends at exactly 360, so that rounding in the sums leaves no sliver open.
        // Shares of 40, 30, 20 and 10 end at 144, 252, 324 and 360.
        const double to = i + 1 == shares.size() ? 360.0 : from + 360.0 * shares[i] / total;
        raster.Sector(centre, 0, 120, from, to, kSeries[i % std::size(kSeries)]);
        from = to;
    }
    // The hole is painted over the finished sectors, in the red of the ground.
    if (ring) raster.Disc(centre, 55, kKeyRed);
}

}  // namespace

picture_writers::Picture ChartPicture(int number) {
    Raster raster = number <= 6 ? Panel(number == 3 ? Backdrop::Shaded : Backdrop::SeeThrough)
                                : Raster(kWidth, kHeight, kClear);
    if (number >= 7) {
        raster.Rect(0, 0, kWidth, kHeight, kKeyRed);
        raster.Ring({kWidth / 2.0, kHeight / 2.0}, 120, 126, kPanelEdge);
    }
    switch (number) {
        case 1: Bars(raster, {{35}, {60}, {45}, {80}, {70}, {95}}); break;
        case 2: Bars(raster, {{20, 40, 60}, {50, 30, 70}, {80, 60, 40}, {65, 85, 30}}); break;
        case 3: Bars(raster, {{90, 10}, {75, 25}, {55, 45}, {35, 65}, {15, 85}}); break;
        case 4: Lines(raster, {{10, 25, 20, 45, 60, 55, 80, 95}}); break;
        case 5: Lines(raster, {{70, 60, 65, 40, 35, 20}, {15, 30, 50, 45, 70, 90}}); break;
        case 6: Lines(raster, {{50, 55, 45, 60, 40, 65, 35, 70}, {20, 20, 30, 30, 40, 40, 50, 50}, {90, 80, 85, 70, 75, 60, 65, 50}}); break;
        case 7: Pie(raster, {40, 30, 20, 10}, false); break;
        case 8: Pie(raster, {25, 25, 15, 15, 10, 10}, true); break;
        default: Pie(raster, {60, 25, 15}, true);
    }
    return raster.picture();
}

}  // namespace samples
