"""A private Xvfb display, for running an overlay where the person has none."""
import os
import selectors
import subprocess

from .waiting import WaitTimeout


class PrivateDisplay:
    def __init__(self, width=1280, height=1024, timeout=20):
        read_end, write_end = os.pipe()
        try:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write_end)
            self.name = ":" + self._read_number(read_end, timeout)
        finally:
            os.close(read_end)

    def _read_number(self, fd, timeout):
        with selectors.DefaultSelector() as selector:
            selector.register(fd, selectors.EVENT_READ)
            text = b""
            while b"\n" not in text:
                if not selector.select(timeout=timeout):
                    self.end()
                    raise WaitTimeout(f"Xvfb gave no display number within {timeout} s")
                chunk = os.read(fd, 64)
                if not chunk:
                    self.end()
                    raise AssertionError("Xvfb ended before it gave a display number")
                text += chunk
        return text.decode().strip()

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)
