/*
 * Runs gui::LayOutSpan over a table of cases, each giving two locks, a recorded span, the parent's
 * size at that time and its size now. Position and size are checked separately, with the case's
 * text in the failure message.
 */
#include <gtest/gtest.h>

#include "gui/gadget.h"
#include "gui/layout.h"

namespace {

struct SpanCase {
    const char* what;
    int lowLock, highLock;
    gui::Span recorded;
    int recordedParent, parentNow;
    gui::Span expected;
};

class LayOutSpanTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(LayOutSpanTest, PlacesTheSpan) {
    const SpanCase& c = GetParam();
    const gui::Span got = gui::LayOutSpan(c.lowLock, c.highLock, c.recorded, c.recordedParent,
                                          c.parentNow);
    EXPECT_EQ(got.pos, c.expected.pos) << c.what;
    EXPECT_EQ(got.size, c.expected.size) << c.what;
}

constexpr int A = gui::LayoutAligned;
constexpr int F = gui::LayoutFree;

// With both locks the margins stay: 200 - 24 leaves 176, while 10 - 24 is negative and gives 0.
// With only the high lock the gap 100 - 10 - 40 = 50 stays, so pos is 300 - 50 - 40 = 210. With
// neither, pos moves by half the growth: 10 + 200 / 2 = 110.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayOutSpanTest,
    ::testing::Values(
        SpanCase{"canvas grows with its parent", A, A, {0, 512}, 512, 800, {0, 800}},
        SpanCase{"canvas shrinks with its parent", A, A, {0, 512}, 512, 300, {0, 300}},
        SpanCase{"key sink keeps 24 above it", A, A, {24, 488}, 512, 200, {24, 176}},
        SpanCase{"key sink below a short parent has no size", A, A, {24, 488}, 512, 10, {24, 0}},
        SpanCase{"unchanged parent changes nothing", A, A, {5, 50}, 100, 100, {5, 50}},
        SpanCase{"left lock keeps place and size", A, F, {10, 40}, 100, 300, {10, 40}},
        SpanCase{"right lock follows the right edge", F, A, {10, 40}, 100, 300, {210, 40}},
        SpanCase{"no lock keeps place to the centre", F, F, {10, 40}, 100, 300, {110, 40}}),
    [](const ::testing::TestParamInfo<SpanCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
