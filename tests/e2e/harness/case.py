"""The base of the end-to-end test cases: one probe per test class, every program ended."""
import unittest

from . import screen
from .probe import Probe
from .run_folder import RunFolder
from .wine import Build

# The root window's colour during the tests: whatever shows it is a hole in the windows above.
ROOT_COLOUR = (0, 255, 0)


class EndToEndCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.build = Build()
        screen.paint_root(cls.build, ROOT_COLOUR)
        cls.probe = Probe(cls.build)

    @classmethod
    def tearDownClass(cls):
        cls.probe.end()

    def run_folder(self, exe_name):
        """A run folder removed, with what it started, after this test."""
        folder = RunFolder(self.build, exe_name)
        self.addCleanup(folder.remove)
        return folder
