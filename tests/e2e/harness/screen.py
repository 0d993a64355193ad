"""Pixels of the tests' X display, read from a screenshot of its root window."""
import subprocess


class Shot:
    """An RGB screenshot of a rectangle of the screen, addressed in screen coordinates."""

    def __init__(self, left, top, width, height, data):
        self.left, self.top, self.width, self.height = left, top, width, height
        self.data = data

    def pixel(self, x, y):
        i = ((y - self.top) * self.width + (x - self.left)) * 3
        return tuple(self.data[i:i + 3])

    def region(self, left, top, width, height):
        """The pixels of a sub-rectangle, row by row, as one tuple of (r, g, b)."""
        return tuple(self.pixel(x, y) for y in range(top, top + height) for x in range(left, left + width))


def grab(build, left, top, width, height):
    data = subprocess.run(
        ["import", "-silent", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}",
         "-depth", "8", "rgb:-"],
        env=build.env(), check=True, capture_output=True, timeout=30).stdout
    if len(data) != width * height * 3:
        raise AssertionError(f"screenshot of {width}x{height} gave {len(data)} bytes")
    return Shot(left, top, width, height, data)


def save_png(build, path):
    subprocess.run(["import", "-silent", "-window", "root", str(path)],
                   env=build.env(), check=True, capture_output=True, timeout=30)


def paint_root(build, rgb):
    """Fills the root window, which shows through wherever no window covers the screen."""
    subprocess.run(["xsetroot", "-solid", "#%02x%02x%02x" % rgb],
                   env=build.env(), check=True, capture_output=True, timeout=30)
