"""Real key presses through the X server reach the key filter: what they change shows on the
screen (the template's status line, the picture at the centre), and nothing is typed."""
import re
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from harness.case import EndToEndCase  # noqa: E402
from harness.overlay import BLACK, BLUE, WHITE, YELLOW, RunningOverlay, two_halves  # noqa: E402
from harness.programs import CHART, TEMPLATE  # noqa: E402

# The 512x512 canvas's centre is 256, 256; the 64x32 pictures cover 224..287 by 240..271.
LEFT_HALF = (240, 256)


def pictures(program):
    """Pictures 1, 2 and 9 told apart by their left half; picture 3 is missing."""
    return {program.pictures[0]: two_halves(BLUE, YELLOW),
            program.pictures[1]: two_halves(WHITE, WHITE),
            program.pictures[8]: two_halves(YELLOW, BLUE)}


class TemplateKeys(EndToEndCase):
    def test_arrows_enter_and_modifiers_change_the_status_line(self):
        overlay = RunningOverlay(self, TEMPLATE, pictures=pictures(TEMPLATE))
        overlay.wait_status_line("deg=0 step=1")
        steps = [
            (["Right"], "deg=1 step=1"),
            (["Left", "Left"], "deg=359 step=1"),
            (["Right"], "deg=360 step=1"),
            (["Right"], "deg=1 step=1"),
            (["Up", "Up"], "deg=1 step=3"),
            (["Left"], "deg=358 step=3"),
            (["Down"], "deg=358 step=2"),
            (["shift+Right"], "deg=360 step=2"),
            (["ctrl+Right"], "deg=2 step=2"),
            (["Return"], "deg=0 step=2"),
            (["Right"], "deg=2 step=2"),
            (["KP_Enter"], "deg=0 step=2"),
            (["Down", "Down", "Down"], "deg=0 step=0"),
            (["Right", "Up"], "deg=0 step=1"),
            # Alt held: the keys never reach the filter; the next plain key shows they were lost.
            (["alt+Right", "alt+Up", "alt+Return", "Right"], "deg=1 step=1"),
            (["shift+Left", "ctrl+Up"], "deg=0 step=2"),
        ]
        for keys, expected in steps:
            with self.subTest(keys=keys):
                overlay.press(*keys)
                overlay.wait_status_line(expected)

    def test_a_held_arrow_turns_on_with_the_keyboard_repeat(self):
        overlay = RunningOverlay(self, TEMPLATE, settings=["", "", "", "", "", "", "9"])
        overlay.wait_status_line("deg=0 step=10")
        overlay.hold("Right")
        overlay.wait_status(lambda text: re.fullmatch(r"deg=([5-9]\d|[1-3]\d\d) step=10", text),
                            "past deg=40 with step=10")
        overlay.release("Right")
        overlay.press("Return")
        overlay.wait_status_line("deg=0 step=10")

    def test_digits_choose_the_picture_and_nothing_is_typed(self):
        overlay = RunningOverlay(self, TEMPLATE, pictures=pictures(TEMPLATE))
        overlay.wait_pixel(*LEFT_HALF, BLUE)
        steps = [
            (["2"], WHITE),
            (["9"], YELLOW),
            (["1"], BLUE),
            (["shift+9"], YELLOW),
            (["ctrl+2"], WHITE),
            (["3"], BLACK),  # missing: no picture, the canvas stays black and the program runs on
            (["1"], BLUE),
            (["0", "alt+2", "a", "space", "9"], YELLOW),
        ]
        for keys, expected in steps:
            with self.subTest(keys=keys):
                overlay.press(*keys)
                overlay.wait_pixel(*LEFT_HALF, expected)
        overlay.wait_status_line("deg=0 step=1")
        _, sink = overlay.gadgets()
        self.assertEqual(sink["textlen"], 0)
        overlay.press("Escape")
        self.assertEqual(overlay.wait_exit(), 0)


class TemplateStepFromSettings(EndToEndCase):
    def test_launched_from_another_folder_the_step_comes_from_the_file_beside_the_program(self):
        overlay = RunningOverlay(self, TEMPLATE, settings=["", "", "", "", "", "", "4"],
                                 cwd=lambda folder: folder.root / "elsewhere")
        overlay.wait_status_line("deg=0 step=5")
        overlay.press("Right")
        overlay.wait_status_line("deg=5 step=5")


class ChartKeys(EndToEndCase):
    def test_arrows_change_nothing_and_digits_choose_the_picture(self):
        overlay = RunningOverlay(self, CHART, pictures=pictures(CHART))
        overlay.wait_pixel(*LEFT_HALF, BLUE)
        overlay.press("Right", "Right", "Up", "Left", "Down", "Right", "2")
        overlay.wait_pixel(*LEFT_HALF, WHITE)
        overlay.press("1")
        overlay.wait_pixel(*LEFT_HALF, BLUE)
        shot = overlay.shot()
        left, top = overlay.client()[:2]
        corners = {(224, 240): BLUE, (287, 240): YELLOW, (224, 271): BLUE, (287, 271): YELLOW,
                   (223, 240): BLACK, (288, 271): BLACK, (224, 239): BLACK, (287, 272): BLACK}
        for (x, y), colour in corners.items():
            self.assertEqual(shot.pixel(left + x, top + y), colour, f"client pixel {x},{y}: still upright")
        steps = [(["9"], YELLOW), (["3"], BLACK), (["shift+1"], BLUE), (["Return", "a", "0", "ctrl+2"], WHITE)]
        for keys, expected in steps:
            with self.subTest(keys=keys):
                overlay.press(*keys)
                overlay.wait_pixel(*LEFT_HALF, expected)
        _, sink = overlay.gadgets()
        self.assertEqual(sink["textlen"], 0)
        overlay.press("Escape")
        self.assertEqual(overlay.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
