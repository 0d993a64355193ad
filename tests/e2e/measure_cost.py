"""Measures what each overlay costs with a 1024x1024 picture in its 512x512 window, beside
the floor (overlay-floor: the overlay's road for every frame, a paint asked for on each tick
of the same 100 Hz timer, the focus given back and the window raised after the tick and
after the paint, and nothing drawn). Each program's CPU is that of its own process, of the
wineserver that serves it and of the X server, over an interval at rest and over one while
the right arrow is held, which the X server repeats 100 times a second, so that every frame
of the template overlay turns its picture. Also its working set. The programs run one at a
time, each in turn, for several rounds, so that the spread of the figures shows.

Not a test: it prints figures. Usage:
  OVERLAY_BUILD_DIR=build python3 tests/e2e/measure_cost.py [--seconds S] [--rounds N] [--beside BUILD]
--beside measures the overlays of another build folder too, in the same run (a build of the
code before a change, say)."""
import argparse
import os
import statistics
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from harness import x_input  # noqa: E402
from harness.overlay import NEUTRAL_SETTINGS  # noqa: E402
from harness.probe import Probe  # noqa: E402
from harness.programs import CHART, TEMPLATE  # noqa: E402
from harness.run_folder import RunFolder  # noqa: E402
from harness.wine import Build  # noqa: E402
from harness.xserver import PrivateDisplay  # noqa: E402

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
# Start-up's own work, and the keyboard's repeat delay, are not what is measured.
SETTLE_SECONDS = 2
REPEAT_DELAY_MS, REPEAT_RATE_HZ = 250, 100
FLOOR_TITLE = "Overlay Floor"


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def memory_kib(pid, key):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(key + ":"):
            return int(line.split()[1])
    return 0


def wineserver_of(build):
    """The wineserver of the build's prefix, found by the prefix in its environment."""
    prefix = f"WINEPREFIX={build.path / 'wineprefix'}".encode()
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            command = (entry / "cmdline").read_bytes().split(b"\0")[0]
            if os.path.basename(command).startswith(b"wineserver") and \
                    prefix in (entry / "environ").read_bytes().split(b"\0"):
                return int(entry.name)
        except OSError:
            continue
    raise AssertionError(f"no wineserver runs for {build.path}")


def gradient(x, y):
    return (x // 4, y // 4, (x + y) // 8, 128 + (x ^ y) % 128)


class Subject:
    """One program of one build, with the probe and the wineserver of that build."""

    def __init__(self, name, build, probe, exe, title, settings_file=None, picture=None):
        self.name, self.build, self.probe = name, build, probe
        self.exe, self.title, self.settings_file, self.picture = exe, title, settings_file, picture


def cpu_over(pids, seconds):
    """Percent of one core that each of pids took over the next seconds."""
    start = time.monotonic()
    before = [cpu_seconds(pid) for pid in pids]
    time.sleep(seconds)  # the measuring interval itself
    elapsed = time.monotonic() - start
    return [100 * (cpu_seconds(pid) - was) / elapsed for pid, was in zip(pids, before)]


def measure(subject, display, seconds):
    folder = RunFolder(subject.build, subject.exe)
    try:
        if subject.settings_file:
            folder.write_settings(subject.settings_file, NEUTRAL_SETTINGS)
        if subject.picture:
            folder.write_picture(subject.picture, 1024, 1024, gradient)
        process = folder.start()
        subject.probe.wait_window(subject.title, timeout=60, process=process)
        pids = [process.pid, wineserver_of(subject.build), display.process.pid]
        time.sleep(SETTLE_SECONDS)
        rest = cpu_over(pids, seconds)
        working_set = memory_kib(process.pid, "VmRSS") / 1024
        x_input.hold(subject.build, subject.title, "Right")
        try:
            time.sleep(SETTLE_SECONDS)
            held = cpu_over(pids, seconds)
        finally:
            x_input.release(subject.build, "Right")
        return {"rest": rest, "held": held, "working set MiB": working_set,
                "peak MiB": memory_kib(process.pid, "VmHWM") / 1024, "running": process.running()}
    finally:
        folder.remove()


def subjects_of(build, probe, label):
    return [Subject(f"{TEMPLATE.exe}{label}", build, probe, TEMPLATE.exe, TEMPLATE.title,
                    TEMPLATE.settings_file, TEMPLATE.pictures[0]),
            Subject(f"{CHART.exe}{label}", build, probe, CHART.exe, CHART.title,
                    CHART.settings_file, CHART.pictures[0])]


def print_round(number, rows):
    print(f"round {number}: cpu % of one core, each as process + wineserver + X server = total")
    for name, row in rows.items():
        cells = "".join(f"  {phase} {' + '.join(f'{v:.1f}' for v in row[phase])} = {sum(row[phase]):5.1f}"
                        for phase in ("rest", "held"))
        print(f"  {name:34}{cells}  working set {row['working set MiB']:.1f} MiB"
              f" (peak {row['peak MiB']:.1f}){'' if row['running'] else '  ENDED EARLY'}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--beside", help="another build folder whose overlays are measured too")
    args = parser.parse_args()

    display = PrivateDisplay()
    subprocess.run(["xset", "-display", display.name, "r", "rate", str(REPEAT_DELAY_MS), str(REPEAT_RATE_HZ)],
                   check=True, capture_output=True, timeout=30)
    builds = [(Build(display=display.name), "")]
    if args.beside:
        builds.append((Build(args.beside, display=display.name), " (beside)"))
    probes = [Probe(build) for build, _ in builds]
    try:
        own_build, own_probe = builds[0][0], probes[0]
        subjects = [Subject("overlay-floor.exe", own_build, own_probe, "overlay-floor.exe", FLOOR_TITLE)]
        for (build, label), probe in zip(builds, probes):
            subjects += subjects_of(build, probe, label)
        totals = {subject.name: {"rest": [], "held": []} for subject in subjects}
        for number in range(1, args.rounds + 1):
            rows = {subject.name: measure(subject, display, args.seconds) for subject in subjects}
            print_round(number, rows)
            for name, row in rows.items():
                for phase in ("rest", "held"):
                    totals[name][phase].append(sum(row[phase]))
    finally:
        for probe in probes:
            probe.end()
        display.end()

    print(f"\nmedian of {args.rounds} rounds of {args.seconds:g} s (total cpu % of one core), and its ratio to the floor's")
    floor = {phase: statistics.median(totals["overlay-floor.exe"][phase]) for phase in ("rest", "held")}
    for name, phases in totals.items():
        cells = "".join(f"  {phase} {statistics.median(values):5.1f} ({statistics.median(values) / floor[phase]:.2f}x,"
                        f" {min(values):.1f} to {max(values):.1f})" for phase, values in phases.items())
        print(f"  {name:34}{cells}")


if __name__ == "__main__":
    main()
