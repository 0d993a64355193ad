"""Runs an overlay from its run folder: on the person's display until they end it, or, with
no display, on a private Xvfb just long enough to take a screenshot of it.
Usage: run_overlay.py BUILD_DIR template|chart"""
import os
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))

from harness import screen  # noqa: E402
from harness.probe import Probe  # noqa: E402
from harness.programs import CHART, TEMPLATE  # noqa: E402
from harness.waiting import WaitTimeout, wait_until  # noqa: E402
from harness.wine import Build, WineProcess  # noqa: E402
from harness.xserver import PrivateDisplay  # noqa: E402

# What shows through where no window is, so that a drawn canvas can be told from none.
BACKDROP = (0, 96, 160)


def run_on_persons_display(build, program, run_dir):
    exe = run_dir / program.exe
    status = subprocess.run(["wine", str(exe)], cwd=run_dir, env=build.env(), stdin=subprocess.DEVNULL).returncode
    print(f"{program.exe} ended with exit status {status}")
    return 0


def has_drawn(build, client):
    left, top, right, bottom = client
    shot = screen.grab(build, left, top, right - left, bottom - top)
    return any(shot.data[i:i + 3] not in (b"\0\0\0", bytes(BACKDROP)) for i in range(0, len(shot.data), 3))


def screenshot_on_private_display(build_dir, program, run_dir):
    display = PrivateDisplay()
    build = Build(build_dir, display=display.name)
    process = probe = None
    try:
        screen.paint_root(build, BACKDROP)
        process = WineProcess(build, run_dir / program.exe, run_dir, run_dir.parent / f"{run_dir.name}-output.log")
        probe = Probe(build)
        try:
            hwnd = probe.wait_window(program.title, timeout=60, process=process)
        except AssertionError:
            if process.running():
                raise
            print(f"{program.exe} ended with exit status {process.process.returncode} before its window appeared")
            print(process.output(), end="")
            return 1
        client = probe.state(hwnd)["client"]
        try:
            wait_until(lambda: has_drawn(build, client), 30, "the first frame", interval=0.2)
        except WaitTimeout as late:
            print(f"{late}; the screenshot shows what there was")
        shot = run_dir.parent / f"{run_dir.name}-screenshot.png"
        screen.save_png(build, shot)
        print(shot)
        return 0
    finally:
        if probe:
            probe.end()
        if process:
            process.end()
        display.end()


def main():
    build_dir, which = Path(sys.argv[1]), sys.argv[2]
    program = {"template": TEMPLATE, "chart": CHART}[which]
    run_dir = build_dir / "run" / which
    if os.environ.get("DISPLAY"):
        return run_on_persons_display(Build(build_dir, display=os.environ["DISPLAY"]), program, run_dir)
    return screenshot_on_private_display(build_dir, program, run_dir)


if __name__ == "__main__":
    sys.exit(main())
