"""The two overlays' fixed values, as the tests expect them."""
from dataclasses import dataclass


@dataclass(frozen=True)
class Program:
    exe: str
    title: str
    settings_file: str
    pictures: tuple
    layered_flags: int


def _pictures(stem):
    return (f"{stem}.png",) + tuple(f"{stem}{n}.png" for n in range(2, 10))


TEMPLATE = Program("template-overlay.exe", "Brisvale Template By Tolvane", "settings.txt",
                   _pictures("template"), 0x03)
CHART = Program("chart-overlay.exe", "Text & Charts By Tolvane", "charts.txt",
                _pictures("chart"), 0x27)
BOTH = (TEMPLATE, CHART)
