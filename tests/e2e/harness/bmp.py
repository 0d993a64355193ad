"""Writes 24-bit BMP pictures, to show that the picture loader goes by content, not by name."""
import struct


def bmp_bytes(width, height, pixel):
    """A bottom-up 24-bit BMP whose pixel at x, y is pixel(x, y) = (r, g, b, a); alpha is dropped."""
    row_size = (width * 3 + 3) // 4 * 4
    rows = bytearray()
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b, _ = pixel(x, y)
            row.extend((b, g, r))
        rows.extend(row.ljust(row_size, b"\0"))
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(header) + len(rows), 0, 0, 14 + len(header)) + header + bytes(rows)
