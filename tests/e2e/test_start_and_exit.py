"""Each program starts, shows its window, and ends with status 0 however the person ends it."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from harness.case import EndToEndCase  # noqa: E402
from harness.overlay import RunningOverlay  # noqa: E402
from harness.programs import BOTH  # noqa: E402

WAYS_TO_END = {
    "Escape": lambda overlay: overlay.press("Escape"),
    "Alt+F4": lambda overlay: overlay.press("alt+F4"),
    "WM_CLOSE": lambda overlay: overlay.probe.close(overlay.hwnd),
    "close box": lambda overlay: overlay.click_close_box(),
    "AppTerminate": lambda overlay: overlay.probe.terminate(overlay.hwnd),
}


class StartAndExit(EndToEndCase):
    def test_every_way_to_end_gives_status_0(self):
        for program in BOTH:
            for way, end in WAYS_TO_END.items():
                with self.subTest(program=program.exe, way=way):
                    overlay = RunningOverlay(self, program)
                    self.assertTrue(overlay.process.running())
                    end(overlay)
                    self.assertEqual(overlay.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
