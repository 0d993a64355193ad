"""Drives the overlays end to end: Wine, the window probe, the X server's keyboard and screen."""
