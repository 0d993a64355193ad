"""The window probe: a Windows console program of ours that answers questions about windows."""
import json
import os
import selectors
import subprocess

from .waiting import WaitTimeout, wait_until


class Probe:
    def __init__(self, build):
        self.process = subprocess.Popen(
            ["wine", str(build.program("probe.exe"))], env=build.env(),
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self._pending = b""
        self._selector = selectors.DefaultSelector()
        self._selector.register(self.process.stdout, selectors.EVENT_READ)

    def ask(self, line, timeout=20):
        self.process.stdin.write(line.encode("utf-8") + b"\n")
        self.process.stdin.flush()
        return json.loads(self._read_line(timeout))

    def _read_line(self, timeout):
        def line_ready():
            if b"\n" in self._pending:
                return True
            if self._selector.select(timeout=0.05):
                chunk = os.read(self.process.stdout.fileno(), 65536)
                if not chunk:
                    raise AssertionError("the probe ended")
                self._pending += chunk
            return b"\n" in self._pending
        wait_until(line_ready, timeout, "the probe's answer", interval=0)
        line, self._pending = self._pending.split(b"\n", 1)
        return line.decode("utf-8")

    def find(self, title):
        return self.ask(f"find {title}")

    def wait_window(self, title, timeout=30, process=None):
        """The handle of the top-level window with this title, once it is visible."""
        def found():
            if process is not None and not process.running():
                raise AssertionError(f"the program ended with status {process.process.returncode} "
                                     f"before its window '{title}' appeared; output:\n{process.output()}")
            hwnd = self.find(title)["hwnd"]
            return hwnd if hwnd and self.state(hwnd).get("visible") else 0
        return wait_until(found, timeout, f"a window titled '{title}'", interval=0.05)

    def state(self, hwnd):
        return self.ask(f"state {hwnd}")

    def close(self, hwnd):
        return self.ask(f"close {hwnd}")["ok"]

    def close_box(self, hwnd):
        return self.ask(f"closebox {hwnd}")["ok"]

    def close_button(self, hwnd):
        """The screen point at the centre of the caption's close button, and the window's hit test there."""
        return self.ask(f"closebutton {hwnd}")

    def terminate(self, hwnd):
        return self.ask(f"terminate {hwnd}")["ok"]

    def command(self, hwnd, control_id):
        return self.ask(f"command {hwnd} {control_id}")["ok"]

    def place(self, hwnd, left, top, width, height):
        """Moves and sizes the window as a person would: its client area to width x height at left, top."""
        return self.ask(f"place {hwnd} {left} {top} {width} {height}")["ok"]

    def minimize(self, hwnd):
        return self.ask(f"minimize {hwnd}")["ok"]

    def restore(self, hwnd):
        return self.ask(f"restore {hwnd}")["ok"]

    def cover(self, hwnd, timeout_ms):
        return self.ask(f"cover {hwnd} {timeout_ms}", timeout=timeout_ms / 1000 + 20)

    def end(self):
        if self.process.poll() is None:
            try:
                self.ask("quit", timeout=10)
                self.process.wait(timeout=10)
            except (WaitTimeout, AssertionError, subprocess.TimeoutExpired, BrokenPipeError):
                self.process.kill()
                self.process.wait(timeout=10)
        self._selector.close()
        self.process.stdin.close()
        self.process.stdout.close()
