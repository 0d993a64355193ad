"""What each program draws, read off the screen: the picture centred one pixel for one,
turned in the template build, cut at the canvas's edges, pure red keyed out to a hole,
alpha mixed (template) or masked at one half (chart), and a picture without alpha loaded
with its black made transparent and sampled with linear filtering."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from harness.bmp import bmp_bytes  # noqa: E402
from harness.case import ROOT_COLOUR, EndToEndCase  # noqa: E402
from harness.overlay import BLACK, BLUE, RED, WHITE, YELLOW, RunningOverlay, two_halves  # noqa: E402
from harness.programs import CHART, TEMPLATE  # noqa: E402
from harness.waiting import wait_until  # noqa: E402

# 513 by 401, rotation step 10.
SETTINGS = ["5", "1", "3", "4", "0", "1", "9"]


def upright(width, height):
    """The 64x32 two-halves picture upright with its handle at width // 2, height // 2: its
    corner pixels, and the black just outside them."""
    left, top = width // 2 - 32, height // 2 - 16
    right, bottom = left + 63, top + 31
    return {(left, top): BLUE, (left + 31, bottom): BLUE, (left + 32, top): YELLOW, (right, bottom): YELLOW,
            (left - 1, top): BLACK, (left, top - 1): BLACK, (right + 1, bottom): BLACK, (right, bottom + 1): BLACK}


# The handle goes to 513 // 2, 401 // 2 = 256, 200: the picture covers 224..287 by 184..215.
UPRIGHT = upright(513, 401)
# Turned by 90 degrees the right edge is at the bottom: 240..271 by 168..231, blue on top.
QUARTER_TURN = {(241, 169): BLUE, (270, 198): BLUE, (241, 201): YELLOW, (270, 230): YELLOW,
                (238, 200): BLACK, (273, 200): BLACK, (256, 166): BLACK, (256, 233): BLACK,
                (224, 184): BLACK, (287, 215): BLACK}
# Columns of 16 at x 224..287: opaque red, then white at alpha 127, 128 and 255.
ALPHA_COLUMNS = (RED + (255,), WHITE + (127,), WHITE + (128,), WHITE + (255,))
RED_X, ALPHA_127_X, ALPHA_128_X, OPAQUE_X = 232, 248, 264, 280


def swapped(expected):
    """The same pixels with blue and yellow changed round."""
    change = {BLUE: YELLOW, YELLOW: BLUE}
    return {xy: change.get(colour, colour) for xy, colour in expected.items()}


def big_halves():
    """600x600, larger than the canvas: blue left of x 300, yellow from it."""
    return 600, 600, lambda x, y: (BLUE if x < 300 else YELLOW) + (255,)


def dots():
    """41x21, 24-bit so without alpha: white dots on black left of x 20, black dots on white
    from it, a dot at every even x and y. Its odd size puts its handle, at 256, 256 on the
    512x512 canvas, on a half pixel: each canvas pixel samples the corner where four picture
    pixels meet, of which one is a dot."""
    def pixel(x, y):
        dot = x % 2 == 0 and y % 2 == 0
        return (WHITE if dot == (x < 20) else BLACK) + (255,)
    return bmp_bytes(41, 21, pixel)


# Canvas pixels whose corners lie well inside the white-dotted (one in four white) and the
# black-dotted (three in four) parts of the dots.
WHITE_DOTTED = [(x, y) for x in range(240, 244) for y in range(254, 258)]
BLACK_DOTTED = [(x, y) for x in range(266, 270) for y in range(254, 258)]
# Filtered, each canvas pixel mixes its four corners, black there with alpha 0: a quarter of
# white at alpha a quarter, three quarters at three quarters. Alpha mixing (template) puts
# 255 / 16 = 16 and 255 * 9 / 16 = 143 on the black; masked blending (chart) leaves alpha
# below a half undrawn and draws the rest opaque, 0 and 191. Unmasked, both builds show 64
# and 191; unfiltered, every pixel is 0 or 255.
DOTS_GREY = {TEMPLATE: (16, 143), CHART: (0, 191)}
# Each of the three drivers draws 16 and 145, 0 and 192 here: filtering rounds a few levels
# off, while the cases above lie 48 levels and more apart.
DOTS_TOLERANCE = 8


def pictures(program):
    """1: the two halves; 2: the alpha columns; 3: larger than the canvas; 4: the two halves
    swapped; 5: the two halves as a BMP file under the PNG name."""
    return {program.pictures[0]: two_halves(BLUE, YELLOW),
            program.pictures[1]: (64, 32, lambda x, y: ALPHA_COLUMNS[x // 16]),
            program.pictures[2]: big_halves(),
            program.pictures[3]: two_halves(YELLOW, BLUE),
            program.pictures[4]: bmp_bytes(*two_halves(BLUE, YELLOW))}


class DrawingCase(EndToEndCase):
    def assert_pixels(self, overlay, expected):
        shot = overlay.shot()
        left, top = shot.left, shot.top
        seen = {xy: shot.pixel(left + xy[0], top + xy[1]) for xy in expected}
        self.assertEqual(seen, expected)
        return shot

    def start(self, program):
        overlay = RunningOverlay(self, program, settings=SETTINGS, pictures=pictures(program))
        self.assertEqual(overlay.client(), [40, 40, 553, 441])
        overlay.wait_pixel(230, 200, BLUE)
        return overlay

    def check_resized(self, overlay):
        """Frames after a resize take the new client size for the centre, one pixel for one."""
        self.assertTrue(self.probe.place(overlay.hwnd, 40, 40, 400, 300))
        overlay.wait_pixel(190, 150, BLUE)
        shot = self.assert_pixels(overlay, upright(400, 300))
        # Nothing of the key sink (white, with a caret) shows anywhere below the status line.
        below_status_line = set(shot.region(shot.left, shot.top + 40, shot.width, shot.height - 40))
        self.assertLessEqual(below_status_line, {BLACK, BLUE, YELLOW})

    def check_masked_and_filtered(self, program):
        """Black in a picture without alpha is not drawn, and the picture is sampled filtered."""
        overlay = RunningOverlay(self, program, pictures={program.pictures[0]: dots()})
        left, top = overlay.client()[:2]

        def drawn():
            """A frame with the picture: where three in four are white, not all is black."""
            shot = overlay.shot()
            return shot if any(shot.pixel(left + x, top + y) != BLACK for x, y in BLACK_DOTTED) else None
        shot = wait_until(drawn, 10, "a frame with the dots")
        for name, places, grey in zip(("white-dotted", "black-dotted"), (WHITE_DOTTED, BLACK_DOTTED),
                                      DOTS_GREY[program]):
            with self.subTest(name):
                seen = [shot.pixel(left + x, top + y) for x, y in places]
                far = [colour for colour in seen if any(abs(c - grey) > DOTS_TOLERANCE for c in colour)]
                self.assertEqual(far, [], f"grey {grey} expected, {sorted(set(seen))} seen")

    def check_cut_at_the_edges(self, overlay):
        overlay.press("3")
        overlay.wait_pixel(256, 200, YELLOW)
        self.assert_pixels(overlay, {(0, 0): BLUE, (255, 200): BLUE, (256, 0): YELLOW, (512, 400): YELLOW})


class TemplateDrawing(DrawingCase):
    def test_centred_turned_mixed_and_keyed(self):
        overlay = self.start(TEMPLATE)
        overlay.wait_status_line("deg=0 step=10")
        self.assert_pixels(overlay, UPRIGHT)

        overlay.press(*["Right"] * 9)
        overlay.wait_status_line("deg=90 step=10")
        overlay.wait_pixel(256, 225, YELLOW)
        self.assert_pixels(overlay, QUARTER_TURN)

        overlay.press("Return")
        overlay.wait_status_line("deg=0 step=10")
        self.assert_pixels(overlay, UPRIGHT)

        # A picture chosen later is turned about its own centre too.
        overlay.press("4", *["Right"] * 9)
        overlay.wait_status_line("deg=90 step=10")
        overlay.wait_pixel(256, 225, BLUE)
        self.assert_pixels(overlay, swapped(QUARTER_TURN))
        overlay.press("Return", "5")
        overlay.wait_status_line("deg=0 step=10")
        overlay.wait_pixel(230, 200, BLUE)
        self.assert_pixels(overlay, UPRIGHT)

        overlay.press("2")
        overlay.wait_pixel(OPAQUE_X, 200, WHITE)
        shot = self.assert_pixels(overlay, {(RED_X, 200): ROOT_COLOUR, (OPAQUE_X, 200): WHITE,
                                            (100, 350): BLACK, (500, 10): BLACK})
        for x, alpha in ((ALPHA_127_X, 127), (ALPHA_128_X, 128)):
            with self.subTest(alpha=alpha):
                mixed = shot.pixel(shot.left + x, shot.top + 200)
                for channel in mixed:
                    self.assertAlmostEqual(channel, alpha, delta=3, msg=f"white at alpha {alpha} on black: {mixed}")

        self.check_cut_at_the_edges(overlay)
        overlay.press("1")
        self.check_resized(overlay)

    def test_a_picture_without_alpha_masked_and_filtered(self):
        self.check_masked_and_filtered(TEMPLATE)


class ChartDrawing(DrawingCase):
    def test_centred_upright_masked_and_keyed(self):
        overlay = self.start(CHART)
        self.assert_pixels(overlay, UPRIGHT)
        overlay.press(*["Right"] * 9)
        overlay.press("2")
        overlay.wait_pixel(OPAQUE_X, 200, WHITE)
        self.assert_pixels(overlay, {(RED_X, 200): ROOT_COLOUR, (ALPHA_127_X, 200): BLACK,
                                     (ALPHA_128_X, 200): WHITE, (OPAQUE_X, 200): WHITE,
                                     (100, 350): BLACK, (500, 10): BLACK})
        self.check_cut_at_the_edges(overlay)
        overlay.press("1")
        self.check_resized(overlay)

    def test_a_picture_without_alpha_masked_and_filtered(self):
        self.check_masked_and_filtered(CHART)


if __name__ == "__main__":
    unittest.main(verbosity=2)
