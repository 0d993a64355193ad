"""The harness itself, on a plain window of our own: the probe, the screen and the keyboard
must see and do what a real window shows, or the overlays' tests prove nothing."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from harness import screen, x_input  # noqa: E402
from harness.case import ROOT_COLOUR, EndToEndCase  # noqa: E402
from harness.waiting import wait_until  # noqa: E402

TITLE = "Timer Floor"


class HarnessOnAPlainWindow(EndToEndCase):
    def start_floor(self):
        folder = self.run_folder("timer-floor.exe")
        process = folder.start()
        hwnd = self.probe.wait_window(TITLE, process=process)
        return process, hwnd

    def test_probe_reports_the_window_as_made(self):
        process, hwnd = self.start_floor()
        state = self.probe.state(hwnd)
        self.assertEqual(state["title"], TITLE)
        self.assertEqual(state["class"], "TimerFloor")
        self.assertEqual(state["window"][:2], [40, 40])
        self.assertEqual(state["window"][2] - state["window"][0], 512)
        left, top, right, bottom = state["client"]
        self.assertTrue(40 < left < right < 552 and 40 < top < bottom < 552, state["client"])
        self.assertFalse(state["topmost"])
        self.assertFalse(state["layered"]["known"])
        self.assertEqual(state["children"], [])
        self.assertEqual(self.probe.find("No Such Window")["count"], 0)

    def test_screen_shows_the_window_over_the_root(self):
        process, hwnd = self.start_floor()
        left, top, right, bottom = self.probe.state(hwnd)["client"]
        centre = ((left + right) // 2, (top + bottom) // 2)
        # The window is shown before its first paint: wait for its black background.
        shot = wait_until(lambda: (s := screen.grab(self.build, 0, 0, right + 20, bottom + 20)).pixel(*centre)
                          == (0, 0, 0) and s, 10, "the window's black client area")
        self.assertEqual(shot.pixel(5, 5), ROOT_COLOUR)
        self.assertEqual(shot.pixel(right + 10, bottom + 10), ROOT_COLOUR)

    def test_a_cover_stays_above_a_window_that_does_not_raise_itself(self):
        process, hwnd = self.start_floor()
        result = self.probe.cover(hwnd, 300)
        self.assertTrue(result["placed"])
        self.assertEqual(result["overtaken_ms"], -1)

    def test_exit_status_of_each_way_to_end(self):
        ways = {
            "WM_CLOSE": lambda hwnd: self.probe.close(hwnd),
            "close box": lambda hwnd: self.probe.close_box(hwnd),
            "Escape through X": lambda hwnd: x_input.press(self.build, TITLE, "Escape"),
        }
        for name, end in ways.items():
            with self.subTest(name):
                process, hwnd = self.start_floor()
                end(hwnd)
                self.assertEqual(process.wait_exit(15), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
