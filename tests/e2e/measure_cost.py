"""Measures what each overlay costs while it runs with a 1024x1024 picture: CPU time of its
process and of the X server over 10 s, and its working set, beside the floor that any
overlay pays here (timer-floor: one window and a 100 Hz multimedia timer). Not a test: it
prints figures. Usage: OVERLAY_BUILD_DIR=build python3 tests/e2e/measure_cost.py [seconds]"""
import os
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from harness.overlay import NEUTRAL_SETTINGS  # noqa: E402
from harness.probe import Probe  # noqa: E402
from harness.programs import CHART, TEMPLATE  # noqa: E402
from harness.run_folder import RunFolder  # noqa: E402
from harness.wine import Build  # noqa: E402
from harness.xserver import PrivateDisplay  # noqa: E402

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
SETTLE_SECONDS = 2


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def memory_kib(pid, key):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(key + ":"):
            return int(line.split()[1])
    return 0


def gradient(x, y):
    return (x // 4, y // 4, (x + y) // 8, 128 + (x ^ y) % 128)


def measure(build, probe, display, exe, title, settings_file, picture, seconds):
    folder = RunFolder(build, exe)
    try:
        if settings_file:
            folder.write_settings(settings_file, NEUTRAL_SETTINGS)
        if picture:
            folder.write_picture(picture, 1024, 1024, gradient)
        process = folder.start()
        probe.wait_window(title, timeout=60, process=process)
        time.sleep(SETTLE_SECONDS)  # start-up's own work is not what is measured
        start = time.monotonic()
        own, server = cpu_seconds(process.pid), cpu_seconds(display.process.pid)
        time.sleep(seconds)  # the measuring interval itself
        elapsed = time.monotonic() - start
        own = cpu_seconds(process.pid) - own
        server = cpu_seconds(display.process.pid) - server
        return {"cpu %": 100 * own / elapsed, "X server cpu %": 100 * server / elapsed,
                "working set MiB": memory_kib(process.pid, "VmRSS") / 1024,
                "peak MiB": memory_kib(process.pid, "VmHWM") / 1024,
                "running": process.running()}
    finally:
        folder.remove()


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 10
    display = PrivateDisplay()
    build = Build(display=display.name)
    probe = Probe(build)
    try:
        rows = {
            "timer-floor": measure(build, probe, display, "timer-floor.exe", "Timer Floor", None, None, seconds),
            TEMPLATE.exe: measure(build, probe, display, TEMPLATE.exe, TEMPLATE.title, TEMPLATE.settings_file,
                                  TEMPLATE.pictures[0], seconds),
            CHART.exe: measure(build, probe, display, CHART.exe, CHART.title, CHART.settings_file,
                               CHART.pictures[0], seconds),
        }
    finally:
        probe.end()
        display.end()
    print(f"over {seconds:g} s, after {SETTLE_SECONDS} s to settle; cpu % of one core")
    columns = list(next(iter(rows.values())))
    print(f"{'program':24}" + "".join(f"{c:>18}" for c in columns))
    for name, row in rows.items():
        print(f"{name:24}" + "".join(f"{row[c]:>18.1f}" if isinstance(row[c], float) else f"{str(row[c]):>18}"
                                     for c in columns))


if __name__ == "__main__":
    main()
