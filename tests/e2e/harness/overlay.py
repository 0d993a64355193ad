"""A running overlay, started from a run folder made for the test, and what its window shows."""
from . import font, screen, x_input
from .waiting import wait_until

# Win32 class names ignore case; Wine registers "RichEdit50W".
RICH_EDIT_CLASSES = ("richedit50w", "richedit20w")
STATUS_LINE_CELLS = 16

# A settings file whose lines end in no digit: it changes neither the size nor the step.
NEUTRAL_SETTINGS = ["width", "", "x", "height", "-", "?", "step"]

# What a window's hit test answers over its caption's close button.
HTCLOSE = 20

BLUE, YELLOW, RED, WHITE, BLACK = (0, 0, 255), (255, 255, 0), (255, 0, 0), (255, 255, 255), (0, 0, 0)


def two_halves(left=BLUE, right=YELLOW):
    """A 64x32 picture, its left half one colour and its right half another, all opaque."""
    return 64, 32, lambda x, y: (left if x < 32 else right) + (255,)


class RunningOverlay:
    def __init__(self, case, program, settings=NEUTRAL_SETTINGS, pictures=None, cwd=None):
        """Starts the program from a folder of its own with this settings file (lines, the
        file's bytes, or None for none) and these pictures ({name: (width, height, pixel
        function) or the file's bytes}); cwd, when given, is a function of the folder that
        gives the working directory."""
        self.case, self.program, self.build, self.probe = case, program, case.build, case.probe
        self.folder = case.run_folder(program.exe)
        if isinstance(settings, bytes):
            (self.folder.settings_dir / program.settings_file).write_bytes(settings)
        elif settings is not None:
            self.folder.write_settings(program.settings_file, settings)
        if pictures is None:
            pictures = {program.pictures[0]: two_halves()}
        for name, picture in pictures.items():
            if isinstance(picture, bytes):
                (self.folder.settings_dir / name).write_bytes(picture)
            else:
                self.folder.write_picture(name, *picture)
        self.process = self.folder.start(cwd=cwd(self.folder) if cwd else None)
        self.hwnd = self.probe.wait_window(program.title, process=self.process)

    def state(self):
        return self.probe.state(self.hwnd)

    def gadgets(self, state=None):
        """The canvas and the key sink: the rich edit and the sibling it shares a parent with."""
        children = (state or self.state())["children"]
        sinks = [c for c in children if c["class"].lower() in RICH_EDIT_CLASSES]
        self.case.assertEqual(len(sinks), 1, f"one rich edit among {children}")
        sink = sinks[0]
        siblings = [c for c in children if c["parent"] == sink["parent"] and c is not sink]
        self.case.assertEqual(len(siblings), 1, f"one sibling of the key sink among {children}")
        return siblings[0], sink

    def client(self):
        return self.state()["client"]

    def shot(self):
        left, top, right, bottom = self.client()
        return screen.grab(self.build, left, top, right - left, bottom - top)

    def press(self, *keys):
        x_input.press(self.build, self.program.title, *keys)

    def hold(self, key):
        x_input.hold(self.build, self.program.title, key)
        self.case.addCleanup(x_input.release, self.build, key)

    def release(self, key):
        x_input.release(self.build, key)

    def click(self, x, y):
        """A left click at client position x, y."""
        left, top = self.client()[:2]
        x_input.click(self.build, left + x, top + y)

    def click_close_box(self):
        """A real left click on the close button that Wine draws in the caption."""
        button = self.probe.close_button(self.hwnd)
        self.case.assertEqual(button["hit"], HTCLOSE, f"the window's hit test at {button}")
        x_input.click(self.build, button["x"], button["y"])

    def status_line(self):
        left, top = self.client()[:2]
        shot = screen.grab(self.build, left + 20, top + 20, STATUS_LINE_CELLS * font.GLYPH_WIDTH, font.GLYPH_HEIGHT)
        return font.read_text(shot, left + 20, top + 20, STATUS_LINE_CELLS)

    def wait_status_line(self, expected, timeout=10):
        self.wait_status(lambda text: text == expected, f"'{expected}'", timeout)

    def wait_status(self, condition, what, timeout=10):
        """Waits until condition(the status line's text) holds."""
        seen = []

        def shows():
            seen.append(self.status_line())
            return condition(seen[-1])
        try:
            wait_until(shows, timeout, f"the status line {what}", interval=0.05)
        except AssertionError:
            raise AssertionError(f"status line is '{seen[-1]}', not {what}") from None

    def wait_pixel(self, x, y, expected, timeout=10):
        """Waits until the client pixel at x, y has the colour expected."""
        left, top = self.client()[:2]
        seen = []

        def shows():
            seen.append(screen.grab(self.build, left + x, top + y, 1, 1).pixel(left + x, top + y))
            return seen[-1] == expected
        try:
            wait_until(shows, timeout, f"client pixel {x},{y} to be {expected}", interval=0.05)
        except AssertionError:
            raise AssertionError(f"client pixel {x},{y} is {seen[-1]}, not {expected}") from None

    def wait_exit(self, timeout=15):
        return self.process.wait_exit(timeout)
