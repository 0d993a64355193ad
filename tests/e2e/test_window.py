"""The overlay's window as Win32 sees it: place, size, styles, layering, z-order, focus,
and the canvas with the key sink beneath it, in both programs."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from harness.case import EndToEndCase  # noqa: E402
from harness.overlay import RunningOverlay  # noqa: E402
from harness.programs import BOTH, CHART, TEMPLATE  # noqa: E402
from harness.waiting import wait_until  # noqa: E402

WS_OVERLAPPEDWINDOW = 0x00CF0000
WS_VISIBLE, WS_CLIPSIBLINGS, WS_CLIPCHILDREN = 0x10000000, 0x04000000, 0x02000000
WS_EX_TOPMOST, WS_EX_TRANSPARENT, WS_EX_TOOLWINDOW, WS_EX_LAYERED = 0x8, 0x20, 0x80, 0x80000
COLOUR_KEY_RED, ALPHA = 0x0000FF, 128


class WindowAtDefaultSize(EndToEndCase):
    """One start of each program in turn (two overlays at once would take the top from each
    other), with a settings file that changes neither size nor step."""

    def test_template_window(self):
        self.check_window(TEMPLATE)

    def test_chart_window(self):
        self.check_window(CHART)

    def check_window(self, program):
        overlay = RunningOverlay(self, program)
        state = wait_until(lambda: (s := overlay.state())["exstyle"] & WS_EX_TOPMOST and s, 5,
                           "the window to be topmost")
        canvas, sink = overlay.gadgets(state)
        with self.subTest("client area at 40, 40 and 512 by 512"):
            self.assertEqual(state["client"], [40, 40, 552, 552])
        with self.subTest("the build's title, one window"):
            self.assertEqual(state["title"], program.title)
            self.assertEqual(self.probe.find(program.title)["count"], 1)
            self.assertEqual(self.probe.find("Spinning Applet")["count"], 0)
        with self.subTest("an overlapped window with no owner"):
            self.assertEqual(state["style"], WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN)
            self.assertEqual(state["owner"], 0)
            self.assertEqual(state["exstyle"] & (WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT), 0)
        with self.subTest("layered, pure red keyed out, alpha 128"):
            self.assertTrue(state["exstyle"] & WS_EX_LAYERED)
            self.assertEqual(state["layered"],
                             {"known": True, "key": COLOUR_KEY_RED, "alpha": ALPHA, "flags": program.layered_flags})
        with self.subTest("the canvas fills the client area, above the key sink"):
            self.assertEqual(canvas["rect"], [40, 40, 552, 552])
            self.assertEqual(sink["rect"], [40, 64, 552, 552])
            self.assertLess(canvas["z"], sink["z"])
            self.assertTrue(canvas["visible"] and sink["visible"])
        with self.subTest("the key sink holds the focus and no text"):
            self.assertEqual(state["focus"], sink["hwnd"])
            self.assertEqual(sink["textlen"], 0)
        with self.subTest("back on top after another topmost window covers it"):
            result = self.probe.cover(overlay.hwnd, 2000)
            self.assertTrue(result["placed"], "the cover was put at the top of the topmost band")
            self.assertGreaterEqual(result["overtaken_ms"], 0, "the overlay came back on top")
            self.assertLess(result["overtaken_ms"], 1000)
        with self.subTest("a click on the canvas, and the focus is back in the key sink"):
            overlay.click(300, 300)
            wait_until(lambda: overlay.state()["focus"] == sink["hwnd"], 5, "the key sink to hold the focus")
        overlay.press("Escape")
        self.assertEqual(overlay.wait_exit(), 0)


class WindowMovedAndResized(EndToEndCase):
    def test_canvas_and_key_sink_follow_the_client_area(self):
        for program in BOTH:
            for width, height in ((640, 300), (300, 100)):
                with self.subTest(program=program.exe, size=(width, height)):
                    overlay = RunningOverlay(self, program)
                    client = [100, 80, 100 + width, 80 + height]
                    self.assertTrue(self.probe.place(overlay.hwnd, 100, 80, width, height))
                    state = wait_until(lambda: (s := overlay.state())["client"] == client and s, 5,
                                       f"a client area of {width}x{height} at 100, 80")
                    canvas, sink = overlay.gadgets(state)
                    self.assertEqual(canvas["rect"], client)
                    self.assertEqual(sink["rect"], [100, 104, 100 + width, 80 + height])
                    # It raises itself again and again, and keeps the place it was given by hand.
                    self.assertGreaterEqual(self.probe.cover(overlay.hwnd, 2000)["overtaken_ms"], 0)
                    self.assertEqual(overlay.client(), client)
                    overlay.press("Escape")
                    self.assertEqual(overlay.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
