"""A fault that nothing catches reaches the last-chance handler: a message box titled
"Windows exception" names it, owned by the faulting thread's active window, and the program
ends with status 0 once the box is closed."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from harness.case import EndToEndCase  # noqa: E402

BOX_TITLE = "Windows exception"
# The window that the fault program shows on its main thread when asked to.
ACTIVE_WINDOW_TITLE = "Active when faulting"
IDOK = 1


class LastChanceFaultHandler(EndToEndCase):
    def test_the_box_names_the_fault_and_closing_it_ends_with_status_0(self):
        # Arguments, the box's text, and whether the active window owns the box.
        cases = {
            "write through null on the main thread": ((), "EXCEPTION_ACCESS_VIOLATION", False),
            "write through null on another thread": (("thread",), "EXCEPTION_ACCESS_VIOLATION", False),
            "a code the handler does not know": (("unknown",), "EXCEPTION_UNKNOWN", False),
            "the stack overflowing": (("overflow",), "EXCEPTION_STACK_OVERFLOW", False),
            "a fault while a window is active, which owns the box": (("window",), "EXCEPTION_ACCESS_VIOLATION", True),
            # The window is the main thread's: the faulting thread has no active window.
            "a fault on another thread while the main thread's window is active":
                (("window", "thread"), "EXCEPTION_ACCESS_VIOLATION", False),
            # A thread of the handler's own shows the box: the faulting one has no stack left.
            "the stack overflowing while a window is active": (("window", "overflow"), "EXCEPTION_STACK_OVERFLOW", False),
        }
        for name, (args, text, owned) in cases.items():
            with self.subTest(name):
                folder = self.run_folder("fault-program.exe")
                process = folder.start(args=args)
                box = self.probe.wait_window(BOX_TITLE, process=process)
                # All is read before the box is closed, and checked after: a box left open
                # would be the next case's.
                state = self.probe.state(box)
                window = self.probe.find(ACTIVE_WINDOW_TITLE)["hwnd"]
                waited = process.running()
                closed = self.probe.command(box, IDOK)
                status = process.wait_exit(15)
                self.assertIn(text, [child["text"] for child in state["children"]])
                self.assertEqual(window != 0, "window" in args, "the program's own window is there when asked for")
                self.assertEqual(state["owner"], window if owned else 0, f"the box's owner; the program's window is {window}")
                self.assertTrue(waited, "the program waits for the box to be closed")
                self.assertTrue(closed)
                self.assertEqual(status, 0)
                self.assertEqual(self.probe.find(BOX_TITLE)["count"], 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
