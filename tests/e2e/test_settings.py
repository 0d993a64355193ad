"""The settings file comes from the settings folder beside the program, whatever the
working directory; a missing or bad settings or picture file never stops the program."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from harness.case import EndToEndCase  # noqa: E402
from harness.overlay import RunningOverlay, two_halves  # noqa: E402
from harness.png import png_bytes  # noqa: E402
from harness.programs import BOTH  # noqa: E402

# 320 by 240 and a step of 5, with Windows line ends.
SETTINGS_320_240_STEP_5 = b"3\r\n2\r\n0\r\n2\r\n4\r\n0\r\n4\r\n"


def elsewhere(folder):
    return folder.root / "elsewhere"


def truncated_png():
    whole = png_bytes(*two_halves())
    return whole[:len(whole) // 2]


class SettingsBesideTheProgram(EndToEndCase):
    def assert_runs_and_ends_with_status_0(self, overlay):
        """Still handling events: it takes the top back from a cover, then ends on Escape."""
        self.assertGreaterEqual(self.probe.cover(overlay.hwnd, 2000)["overtaken_ms"], 0)
        overlay.press("Escape")
        self.assertEqual(overlay.wait_exit(), 0)

    def test_the_client_size_comes_from_the_file_beside_the_program(self):
        cases = {"settings 320 by 240": (SETTINGS_320_240_STEP_5, [40, 40, 360, 280]),
                 "no settings file": (None, [40, 40, 552, 552])}
        for program in BOTH:
            for name, (settings, client) in cases.items():
                with self.subTest(program=program.exe, case=name):
                    overlay = RunningOverlay(self, program, settings=settings, cwd=elsewhere)
                    self.assertEqual(overlay.client(), client)
                    self.assert_runs_and_ends_with_status_0(overlay)

    def test_bad_files_leave_the_program_running(self):
        cases = {
            "truncated first picture": (None, truncated_png()),
            "first picture not a picture": (None, b"GIF89a" + bytes(range(256)) * 64),
            "empty first picture": (None, b""),
            "binary settings": (bytes(range(256)) * 4096 + b"\0\xff\n", None),
        }
        for program in BOTH:
            for name, (settings, first_picture) in cases.items():
                with self.subTest(program=program.exe, case=name):
                    pictures = None if first_picture is None else {program.pictures[0]: first_picture}
                    overlay = RunningOverlay(self, program, settings=settings, pictures=pictures)
                    self.assertEqual(overlay.client(), [40, 40, 552, 552])
                    self.assert_runs_and_ends_with_status_0(overlay)


if __name__ == "__main__":
    unittest.main(verbosity=2)
