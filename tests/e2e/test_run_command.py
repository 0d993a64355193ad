"""The run command's last step on a display of the person's: it starts the program from the
build's run folder and exits with the program's own status."""
import os
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from harness import x_input  # noqa: E402
from harness.case import EndToEndCase  # noqa: E402
from harness.programs import CHART, TEMPLATE  # noqa: E402
from harness.waiting import WaitTimeout  # noqa: E402

RUN_OVERLAY = Path(__file__).resolve().parents[2] / "scripts" / "run_overlay.py"


class RunCommand(EndToEndCase):
    def start(self, build_dir, which):
        """run_overlay.py in a session of its own, so that what it started ends with it."""
        output = tempfile.TemporaryFile()
        self.addCleanup(output.close)
        process = subprocess.Popen([sys.executable, str(RUN_OVERLAY), str(build_dir), which],
                                   env=self.build.env(), stdin=subprocess.DEVNULL, stdout=output,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        self.addCleanup(self.end, process)
        return process, output

    @staticmethod
    def end(process):
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait(timeout=10)

    def wait_exit(self, process, output, timeout=30):
        try:
            return process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            output.seek(0)
            raise WaitTimeout(f"the run command still runs after {timeout} s; it printed:\n"
                              f"{output.read().decode('utf-8', 'replace')}") from None

    def test_exits_with_status_0_after_escape(self):
        for which, program in (("template", TEMPLATE), ("chart", CHART)):
            with self.subTest(program.exe):
                process, output = self.start(self.build.path, which)
                self.probe.wait_window(program.title)
                x_input.press(self.build, program.title, "Escape")
                self.assertEqual(self.wait_exit(process, output), 0)

    def test_exits_non_zero_when_the_program_cannot_start(self):
        with tempfile.TemporaryDirectory(prefix="overlay-e2e-") as folder:
            build_dir = Path(folder)
            (build_dir / "run" / "template").mkdir(parents=True)
            (build_dir / "wineprefix").symlink_to(self.build.path / "wineprefix")
            process, output = self.start(build_dir, "template")
            self.assertNotEqual(self.wait_exit(process, output), 0)
            self.assertEqual(self.probe.find(TEMPLATE.title)["count"], 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
