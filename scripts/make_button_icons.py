#!/usr/bin/env python3
"""Draws the button icon sets (content/sprites/buttons/<set>/<button>.png) and their list
(content/input/ControllerImages.json) from the glyphs and colours below.

Every picture is 16x16: a key cap of the set's shape and colour with a 5x5 glyph (or two, for
shoulder and trigger names) in the middle. Run it again after changing a glyph or a colour.
"""
import json
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "content"
SIZE = 16

GLYPHS = {
    "A": ".###.|#...#|#####|#...#|#...#",
    "B": "####.|#...#|####.|#...#|####.",
    "X": "#...#|.#.#.|..#..|.#.#.|#...#",
    "Y": "#...#|.#.#.|..#..|..#..|..#..",
    "L": "#....|#....|#....|#....|#####",
    "R": "####.|#...#|####.|#..#.|#...#",
    "T": "#####|..#..|..#..|..#..|..#..",
    "1": "..#..|.##..|..#..|..#..|.###.",
    "2": ".###.|....#|.###.|#....|#####",
    "up": "..#..|.###.|#.#.#|..#..|..#..",
    "down": "..#..|..#..|#.#.#|.###.|..#..",
    "left": "..#..|.#...|#####|.#...|..#..",
    "right": "..#..|...#.|#####|...#.|..#..",
    "start": "#####|.....|#####|.....|#####",
    "select": "##.##|##.##|.....|##.##|##.##",
    "cross": "#...#|.#.#.|..#..|.#.#.|#...#",
    "circle": ".###.|#...#|#...#|#...#|.###.",
    "square": "#####|#...#|#...#|#...#|#####",
    "triangle": "..#..|.#.#.|.#.#.|#...#|#####",
    "tap": ".....|.###.|.###.|.###.|.....",
    "back": "..#..|.##..|#####|.##.#|..#.#",
    "menu": "#.#.#|.....|#.#.#|.....|#.#.#",
    "hand": "..#..|.###.|#####|.###.|..#..",
}

# Per set: the cap (round or square), its colour, and each button's glyphs and glyph colour.
WHITE, DARK = (250, 246, 236), (40, 36, 48)
FACE = {"confirm": ("A",), "cancel": ("B",), "contextMenu": ("X",), "contextualAction": ("Y",)}
SHARED = {
    "rotateLeft": ("L", "T"), "rotateRight": ("R", "T"), "leftBumper": ("L", "B"), "rightBumper": ("R", "B"),
    "up": ("up",), "down": ("down",), "left": ("left",), "right": ("right",),
    "start": ("start",), "select": ("select",),
}
SETS = [
    ("Touch", "touch", "square", (214, 196, 160), {
        "confirm": ("tap",), "cancel": ("back",), "contextMenu": ("menu",), "contextualAction": ("hand",), **SHARED}, {}),
    ("Pad", "pad", "round", (92, 92, 104), {**FACE, **SHARED}, {}),
    ("XInput", "xinput", "round", (36, 36, 40), {**FACE, **SHARED},
     {"confirm": (96, 200, 72), "cancel": (224, 64, 56), "contextMenu": (64, 120, 232), "contextualAction": (240, 196, 40)}),
    ("DualShock", "dualshock", "round", (28, 32, 56),
     {"confirm": ("cross",), "cancel": ("circle",), "contextMenu": ("square",), "contextualAction": ("triangle",),
      **{k: v for k, v in SHARED.items() if k not in ("rotateLeft", "rotateRight", "leftBumper", "rightBumper")},
      "rotateLeft": ("L", "2"), "rotateRight": ("R", "2"), "leftBumper": ("L", "1"), "rightBumper": ("R", "1")},
     {"confirm": (120, 160, 240), "cancel": (232, 88, 96), "contextMenu": (224, 120, 200), "contextualAction": (72, 200, 176)}),
]


def cap(shape, colour):
    px = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    edge = tuple(max(0, c - 40) for c in colour) + (255,)
    for y in range(SIZE):
        for x in range(SIZE):
            if shape == "round":
                d = ((x - 7.5) ** 2 + (y - 7.5) ** 2) ** 0.5
                inside, border = d <= 7.5, d > 6.5
            else:
                corner = (x in (0, 15)) and (y in (0, 15))
                inside, border = not corner, x in (0, 15) or y in (0, 15)
            if inside:
                px[y][x] = edge if border else tuple(colour) + (255,)
    return px


def stamp(px, glyph, left, top, colour):
    for gy, row in enumerate(GLYPHS[glyph].split("|")):
        for gx, c in enumerate(row):
            if c == "#":
                px[top + gy][left + gx] = tuple(colour) + (255,)


def png(px):
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in px)
    chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    listing = []
    for label, folder, shape, colour, buttons, tints in SETS:
        entries = []
        for name, glyphs in buttons.items():
            px = cap(shape, colour)
            ink = tints.get(name, WHITE if sum(colour) < 500 else DARK)
            width = 5 * len(glyphs) + (len(glyphs) - 1)
            for i, g in enumerate(glyphs):
                stamp(px, g, (SIZE - width) // 2 + 6 * i, 5, ink)
            path = ROOT / "sprites" / "buttons" / folder / f"{name}.png"
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(png(px))
            entries.append({"name": name, "sprite": f"sprites/buttons/{folder}/{name}.png"})
        listing.append({"controlName": label, "buttonImages": entries})
    (ROOT / "input" / "ControllerImages.json").write_text(json.dumps(listing, indent=2) + "\n")


if __name__ == "__main__":
    main()
