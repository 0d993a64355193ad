"""A fault that nothing catches reaches the last-chance handler: a message box titled
"Windows exception" names it, and the program ends with status 0 once the box is closed."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from harness.case import EndToEndCase  # noqa: E402

BOX_TITLE = "Windows exception"
IDOK = 1


class LastChanceFaultHandler(EndToEndCase):
    def test_the_box_names_the_fault_and_closing_it_ends_with_status_0(self):
        cases = {
            "write through null on the main thread": ((), "EXCEPTION_ACCESS_VIOLATION"),
            "write through null on another thread": (("thread",), "EXCEPTION_ACCESS_VIOLATION"),
            "a code the handler does not know": (("unknown",), "EXCEPTION_UNKNOWN"),
            "the stack overflowing": (("overflow",), "EXCEPTION_STACK_OVERFLOW"),
            "a fault while a window is active, which owns the box": (("window",), "EXCEPTION_ACCESS_VIOLATION"),
            "the stack overflowing while a window is active": (("window", "overflow"), "EXCEPTION_STACK_OVERFLOW"),
        }
        for name, (args, text) in cases.items():
            with self.subTest(name):
                folder = self.run_folder("fault-program.exe")
                process = folder.start(args=args)
                box = self.probe.wait_window(BOX_TITLE, process=process)
                texts = [child["text"] for child in self.probe.state(box)["children"]]
                self.assertIn(text, texts)
                self.assertTrue(process.running(), "the program waits for the box to be closed")
                self.assertTrue(self.probe.command(box, IDOK))
                self.assertEqual(process.wait_exit(15), 0)
                self.assertEqual(self.probe.find(BOX_TITLE)["count"], 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
