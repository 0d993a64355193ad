"""The build's private Wine prefix and test display, and Windows programs started in them."""
import os
import signal
import subprocess
from pathlib import Path

from .waiting import WaitTimeout


class Build:
    """A build folder with its programs, Wine prefix and (when up) the tests' X display."""

    def __init__(self, path=None, display=None):
        self.path = Path(path or os.environ["OVERLAY_BUILD_DIR"]).resolve()
        self._display = display

    def program(self, name):
        path = self.path / "bin" / name
        if not path.is_file():
            raise FileNotFoundError(f"{path} is not built")
        return path

    def display(self):
        if self._display is not None:
            return self._display
        marker = self.path / "test-env" / "display"
        if marker.is_file():
            return ":" + marker.read_text().strip()
        return os.environ.get("DISPLAY", "")

    def env(self):
        env = dict(os.environ)
        env.update(
            WINEPREFIX=str(self.path / "wineprefix"),
            WINEDEBUG="-all",
            WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
            DISPLAY=self.display(),
            # Mesa's software renderer otherwise keeps a thread per core and wakes them all
            # for every small frame; drawing on the calling thread does the same for half the CPU.
            LP_NUM_THREADS="0",
        )
        env.pop("WINELOADERNOEXEC", None)
        return env


class WineProcess:
    """One Windows program started through Wine; ended only through its own process id."""

    def __init__(self, build, exe, cwd, log_path, args=()):
        self._log = open(log_path, "wb")
        self.log_path = Path(log_path)
        self.process = subprocess.Popen(
            ["wine", str(exe), *args], cwd=str(cwd), env=build.env(),
            stdin=subprocess.DEVNULL, stdout=self._log, stderr=subprocess.STDOUT)

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout):
        """The exit status (the Windows exit code's low 8 bits), waiting up to timeout seconds."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise WaitTimeout(f"{self.process.args[1]} still running after {timeout} s") from None

    def end(self):
        """Kills the program if it still runs; safe to call twice."""
        if self.running():
            os.kill(self.pid, signal.SIGKILL)
            self.process.wait(timeout=10)
        self._log.close()

    def output(self):
        return self.log_path.read_bytes().decode("utf-8", "replace")

