"""A frame that is the same as the one on the screen is not drawn again; what the screen
shows stays as it was. After each kind of change the whole client area is read and must be
the current frame, in both programs: an arrow key, Enter and the status line with them
(template); a digit key that loads the same file again, now holding another picture; a
resize; another window over the overlay and gone again; a minimise and a restore."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from harness.case import EndToEndCase  # noqa: E402
from harness.overlay import BLACK, BLUE, YELLOW, RunningOverlay, STATUS_LINE_CELLS, two_halves  # noqa: E402
from harness.font import GLYPH_HEIGHT, GLYPH_WIDTH  # noqa: E402
from harness.programs import CHART, TEMPLATE  # noqa: E402
from harness.waiting import wait_until  # noqa: E402

# Rotation step 10, size unchanged (512 by 512).
SETTINGS = ["", "", "", "", "", "", "9"]
WS_MINIMIZE = 0x20000000
STATUS_LEFT = STATUS_TOP = 20


class Frame:
    """The whole client area of width x height: black, with the 64x32 picture of two halves
    (left and right) about the centre, upright or turned a quarter clockwise (the left half
    on top); the status line's cells, where the program has one, are read apart."""

    def __init__(self, width, height, left=BLUE, right=YELLOW, turned=False):
        self.width, self.height = width, height
        cx, cy = width // 2, height // 2
        half_across, half_down = (16, 32) if turned else (32, 16)
        rows = []
        for y in range(height):
            row = bytearray(bytes(BLACK) * width)
            if cy - half_down <= y < cy + half_down:
                for x in range(cx - half_across, cx + half_across):
                    first_half = y < cy if turned else x < cx
                    row[3 * x:3 * x + 3] = bytes(left if first_half else right)
            rows.append(bytes(row))
        self.rows = rows

    def mismatches(self, shot, status_cells):
        """The client pixels of shot that differ from the frame, outside the status line."""
        wrong = []
        stride = 3 * self.width
        status_right = STATUS_LEFT + status_cells * GLYPH_WIDTH
        for y, expected in enumerate(self.rows):
            seen = shot.data[y * stride:(y + 1) * stride]
            if seen == expected:
                continue
            for x in range(self.width):
                if STATUS_TOP <= y < STATUS_TOP + GLYPH_HEIGHT and STATUS_LEFT <= x < status_right:
                    continue
                if seen[3 * x:3 * x + 3] != expected[3 * x:3 * x + 3]:
                    wrong.append((x, y, tuple(seen[3 * x:3 * x + 3])))
        return wrong


class FramesCase(EndToEndCase):
    def start(self, program):
        self.program = program
        overlay = RunningOverlay(self, program, settings=SETTINGS, pictures={program.pictures[0]: two_halves()})
        self.assertEqual(overlay.client(), [40, 40, 552, 552])
        return overlay

    def wait_whole(self, overlay, frame, status=None, what=""):
        """Waits until the client area shows frame whole, and the status line status."""
        status_cells = STATUS_LINE_CELLS if self.program is TEMPLATE else 0
        seen = []

        def shows():
            shot = overlay.shot()
            if (shot.width, shot.height) != (frame.width, frame.height):
                seen.append(f"a client area of {shot.width}x{shot.height}")
                return False
            wrong = frame.mismatches(shot, status_cells)
            seen.append(f"{len(wrong)} pixels wrong, first {wrong[:5]}")
            return not wrong
        try:
            wait_until(shows, 10, f"the whole frame {what}", interval=0.1)
        except AssertionError:
            raise AssertionError(f"after {what}: {seen[-1]}") from None
        if status is not None and self.program is TEMPLATE:
            overlay.wait_status_line(status)

    def check_keys(self, overlay):
        if self.program is TEMPLATE:
            overlay.press(*["Right"] * 9)
            self.wait_whole(overlay, Frame(512, 512, turned=True), "deg=90 step=10", "nine arrow keys")
            overlay.press("Up")
            self.wait_whole(overlay, Frame(512, 512, turned=True), "deg=90 step=11", "a step larger")
            overlay.press("Down", "Return")
            self.wait_whole(overlay, Frame(512, 512), "deg=0 step=10", "Enter")
        else:
            overlay.press("Right", "Up", "Return")
            self.wait_whole(overlay, Frame(512, 512), what="keys that change nothing here")
        # The same file loaded again, each time holding the other picture: a new picture each
        # time, which may well lie where the one before it lay.
        for left, right in ((YELLOW, BLUE), (BLUE, YELLOW)) * 3:
            overlay.folder.write_picture(self.program.pictures[0], *two_halves(left, right))
            overlay.press("1")
            self.wait_whole(overlay, Frame(512, 512, left, right), "deg=0 step=10", "the picture loaded again")

    def check_current_after(self, overlay, width, height, what):
        """The frame after the system's change, and one key later."""
        self.wait_whole(overlay, Frame(width, height), "deg=0 step=10", what)
        overlay.folder.write_picture(self.program.pictures[0], *two_halves(YELLOW, BLUE))
        overlay.press("1")
        self.wait_whole(overlay, Frame(width, height, YELLOW, BLUE), "deg=0 step=10", f"a key after {what}")
        overlay.folder.write_picture(self.program.pictures[0], *two_halves())
        overlay.press("1")
        self.wait_whole(overlay, Frame(width, height), "deg=0 step=10", f"another key after {what}")

    def check_covered_and_uncovered(self, overlay):
        result = self.probe.cover(overlay.hwnd, 2000)
        self.assertGreaterEqual(result["overtaken_ms"], 0, "the overlay came back above the cover")
        self.check_current_after(overlay, 512, 512, "another window over it")

    def check_minimised_and_restored(self, overlay):
        self.assertTrue(self.probe.minimize(overlay.hwnd))
        wait_until(lambda: overlay.state()["style"] & WS_MINIMIZE, 10, "the window to be minimised")
        self.assertTrue(self.probe.restore(overlay.hwnd))
        wait_until(lambda: not overlay.state()["style"] & WS_MINIMIZE and overlay.client() == [40, 40, 552, 552],
                   10, "the window to be restored")
        self.check_current_after(overlay, 512, 512, "a minimise and a restore")

    def check_resized(self, overlay):
        self.assertTrue(self.probe.place(overlay.hwnd, 40, 40, 400, 300))
        wait_until(lambda: overlay.client() == [40, 40, 440, 340], 10, "a client area of 400x300")
        self.check_current_after(overlay, 400, 300, "a resize")

    def run_all(self, program):
        overlay = self.start(program)
        self.wait_whole(overlay, Frame(512, 512), "deg=0 step=10", "the start")
        for name, check in (("keys", self.check_keys), ("covered", self.check_covered_and_uncovered),
                            ("minimised", self.check_minimised_and_restored), ("resized", self.check_resized)):
            with self.subTest(name):
                check(overlay)
        overlay.press("Escape")
        self.assertEqual(overlay.wait_exit(), 0)


class TemplateFrames(FramesCase):
    def test_every_change_shows_whole_on_the_next_frames(self):
        self.run_all(TEMPLATE)


class ChartFrames(FramesCase):
    def test_every_change_shows_whole_on_the_next_frames(self):
        self.run_all(CHART)


if __name__ == "__main__":
    unittest.main(verbosity=2)
