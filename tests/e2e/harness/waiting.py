"""Waiting on conditions, each with a time-out."""
import time


class WaitTimeout(AssertionError):
    pass


def wait_until(condition, timeout, what, interval=0.02):
    """Returns the first true value of condition(), polled until timeout seconds have passed."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise WaitTimeout(f"gave up after {timeout} s waiting for {what}")
        time.sleep(interval)
