"""The 2D module's built-in 8x16 font, read from its source, to read the status line off the screen."""
import re
from pathlib import Path

FONT_SOURCE = Path(__file__).resolve().parents[3] / "platform" / "graphics" / "draw" / "builtin_font.cpp"
GLYPH_WIDTH, GLYPH_HEIGHT = 8, 16
_ROW = re.compile(r"\{\s*((?:0x[0-9a-fA-F]{2}\s*,\s*){15}0x[0-9a-fA-F]{2})\s*\}\s*,?\s*//\s*(\d+)")


def glyphs():
    """{character: 16 rows of 8 bits, the leftmost pixel in the top bit}."""
    table = {}
    for rows, code in _ROW.findall(FONT_SOURCE.read_text()):
        table[chr(int(code))] = tuple(int(byte, 16) for byte in rows.split(","))
    if len(table) != 96:
        raise AssertionError(f"read {len(table)} glyphs from {FONT_SOURCE}, not 96")
    return table


def read_text(shot, left, top, cells):
    """The text drawn white on black in `cells` glyph cells from left, top of the screen;
    '?' for a cell that is no glyph, trailing blanks dropped."""
    by_rows = {}
    for char, rows in glyphs().items():
        by_rows.setdefault(rows, char)  # the blank glyphs read as a space
    text = ""
    for cell in range(cells):
        rows = []
        for y in range(top, top + GLYPH_HEIGHT):
            bits = 0
            for x in range(left + cell * GLYPH_WIDTH, left + (cell + 1) * GLYPH_WIDTH):
                colour = shot.pixel(x, y)
                if colour not in ((0, 0, 0), (255, 255, 255)):
                    bits = None
                    break
                bits = bits << 1 | (colour == (255, 255, 255))
            if bits is None:
                break
            rows.append(bits)
        text += by_rows.get(tuple(rows), "?")
    return text.rstrip(" ")
