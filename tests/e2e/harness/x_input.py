"""Real key presses and clicks through the X server, into the Wine X window of a Windows window."""
import subprocess


def _xdotool(build, *args):
    return subprocess.run(["xdotool", *args], env=build.env(), check=True,
                          capture_output=True, text=True, timeout=30).stdout


def x_window(build, title):
    """The X window that Wine made for the visible top-level window with this title."""
    ids = _xdotool(build, "search", "--onlyvisible", "--name", "^" + _regex_quote(title) + "$").split()
    if not ids:
        raise AssertionError(f"no X window is named '{title}'")
    return ids[0]


def focus(build, title):
    """Gives the X input focus to the window's X window, as a click on another program would."""
    _xdotool(build, "windowfocus", "--sync", x_window(build, title))


def type_keys(build, *keys):
    """Presses and releases each key into whatever window holds the X input focus."""
    _xdotool(build, "key", "--delay", "40", *keys)


def press(build, title, *keys):
    """Focuses the window's X window, then presses and releases each key (xdotool key names)."""
    focus(build, title)
    type_keys(build, *keys)


def hold(build, title, key):
    """Focuses the window's X window and presses the key without releasing it."""
    focus(build, title)
    _xdotool(build, "keydown", key)


def release(build, key):
    _xdotool(build, "keyup", key)


def click(build, x, y):
    """A left click at screen position x, y."""
    _xdotool(build, "mousemove", str(x), str(y), "click", "1")


def _regex_quote(text):
    return "".join("\\" + c if c in ".^$*+?()[]{}|\\" else c for c in text)
