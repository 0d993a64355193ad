"""A throw-away folder holding a copy of a program beside a settings folder made by the test."""
import shutil
import tempfile
from pathlib import Path

from .png import write_png
from .wine import WineProcess


class RunFolder:
    def __init__(self, build, exe_name):
        self.build = build
        self.root = Path(tempfile.mkdtemp(prefix="overlay-e2e-"))
        self.app_dir = self.root / "app"
        self.settings_dir = self.app_dir / "settings"
        self.settings_dir.mkdir(parents=True)
        self.exe = self.app_dir / exe_name
        shutil.copy2(build.program(exe_name), self.exe)
        self._processes = []

    def write_settings(self, name, lines):
        """The settings file, one line per entry, each ended by a line feed."""
        (self.settings_dir / name).write_bytes(b"".join(line.encode("latin-1") + b"\n" for line in lines))

    def write_picture(self, name, width, height, pixel):
        write_png(self.settings_dir / name, width, height, pixel)

    def start(self, cwd=None, args=()):
        """Starts the program, by default from its own folder; cwd may name another."""
        work_dir = Path(cwd) if cwd else self.app_dir
        work_dir.mkdir(parents=True, exist_ok=True)
        process = WineProcess(self.build, self.exe, work_dir, self.root / f"output-{len(self._processes)}.log",
                              args)
        self._processes.append(process)
        return process

    def remove(self):
        """Ends what this folder started that still runs, then deletes the folder."""
        for process in self._processes:
            process.end()
        shutil.rmtree(self.root, ignore_errors=True)
