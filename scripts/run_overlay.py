"""Runs an overlay from its run folder: on the person's display until they end it, or, with
no display, on a private Xvfb just long enough to take a screenshot of it, then ends it with
Escape. Exits with the program's own status.
Usage: run_overlay.py BUILD_DIR template|chart"""
import os
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))

from harness import screen, x_input  # noqa: E402
from harness.probe import Probe  # noqa: E402
from harness.programs import CHART, TEMPLATE  # noqa: E402
from harness.waiting import WaitTimeout, wait_until  # noqa: E402
from harness.wine import Build, WineProcess  # noqa: E402
from harness.xserver import PrivateDisplay  # noqa: E402

# What shows through where no window is, so that a drawn canvas can be told from none.
BACKDROP = (0, 96, 160)


def step(text):
    print(f"==> {text}", flush=True)


def run_on_persons_display(build, program, run_dir):
    step(f"starting {program.exe} on display {build.display()}: Escape or its close box ends it")
    status = subprocess.run(["wine", str(run_dir / program.exe)], cwd=run_dir, env=build.env(),
                            stdin=subprocess.DEVNULL).returncode
    step(f"{program.exe} ended with exit status {status}")
    return status


def has_drawn(build, client):
    left, top, right, bottom = client
    shot = screen.grab(build, left, top, right - left, bottom - top)
    return any(shot.data[i:i + 3] not in (b"\0\0\0", bytes(BACKDROP)) for i in range(0, len(shot.data), 3))


def screenshot_on_private_display(build_dir, program, run_dir):
    step("starting a private X display")
    display = PrivateDisplay()
    build = Build(build_dir, display=display.name)
    process = probe = None
    try:
        screen.paint_root(build, BACKDROP)
        step(f"starting {program.exe} on display {display.name}")
        process = WineProcess(build, run_dir / program.exe, run_dir, run_dir.parent / f"{run_dir.name}-output.log")
        probe = Probe(build)
        try:
            hwnd = probe.wait_window(program.title, timeout=60, process=process)
        except AssertionError as failure:
            print(failure, file=sys.stderr)
            print(f"what the program printed: {process.log_path}", file=sys.stderr)
            return process.process.returncode or 1
        step("waiting for the first frame")
        client = probe.state(hwnd)["client"]
        try:
            wait_until(lambda: has_drawn(build, client), 30, "the first frame", interval=0.2)
        except WaitTimeout as late:
            print(f"{late}; the window stays black while picture 1 is missing or cannot be read")
        shot = run_dir.parent / f"{run_dir.name}-screenshot.png"
        screen.save_png(build, shot)
        step(f"screenshot saved: {shot}")
        step(f"ending {program.exe} with Escape")
        x_input.press(build, program.title, "Escape")
        try:
            status = process.wait_exit(15)
        except WaitTimeout as late:
            print(late, file=sys.stderr)
            return 1
        step(f"{program.exe} ended with exit status {status}")
        return status
    finally:
        if probe:
            probe.end()
        if process:
            process.end()
        display.end()


def main():
    build_dir, which = Path(sys.argv[1]).resolve(), sys.argv[2]
    program = {"template": TEMPLATE, "chart": CHART}[which]
    run_dir = build_dir / "run" / which
    if os.environ.get("DISPLAY"):
        return run_on_persons_display(Build(build_dir, display=os.environ["DISPLAY"]), program, run_dir)
    return screenshot_on_private_display(build_dir, program, run_dir)


if __name__ == "__main__":
    sys.exit(main())
