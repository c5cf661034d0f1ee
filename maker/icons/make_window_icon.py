#!/usr/bin/env python3
"""Draws the editor's 32 x 32 window icon, a question paper with four answers and the right
one ticked, and writes it as tallowick.xpm beside this script."""
from pathlib import Path

SIZE = 32
COLOURS = {" ": "None", ".": "#202020", "+": "#FFFFFF", "@": "#A0A0A0", "b": "#2850B4",
           "g": "#1E9632", "s": "#D0D0D0"}
QUESTION_MARK = [" bbb ", "b   b", "    b", "   b ", "  b  ", "  b  ", "     ", "  b  "]


def draw():
    grid = [[" "] * SIZE for _ in range(SIZE)]

    def put(x, y, c):
        grid[y][x] = c

    left, top, right, bottom, fold = 5, 1, 26, 30, 6
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            if y < top + fold and x > right - fold + (y - top):
                continue
            edge = x in (left, right) or y in (top, bottom) or (
                y < top + fold and x == right - fold + (y - top))
            put(x, y, "." if edge else "+")
    for i in range(fold):
        put(right - fold + i, top + fold, ".")
        put(right - fold, top + i, ".")
    for y in range(top + 1, top + fold):
        for x in range(right - fold + 1, right - fold + 1 + (y - top) - 1):
            put(x, y, "s")
    for dy, row in enumerate(QUESTION_MARK):
        for dx, c in enumerate(row):
            if c != " ":
                put(8 + dx, 4 + dy, c)
                put(9 + dx, 4 + dy, c)
    for k in range(4):
        y = 14 + 4 * k
        for dx in range(3):
            for dy in range(3):
                put(8 + dx, y + dy, "g" if k == 1 else "@")
        for x in range(13, 24):
            put(x, y + 1, "@")
    for x, y in [(20, 19), (21, 18), (22, 17), (23, 16), (19, 20), (18, 19), (17, 18)]:
        put(x, y, "g")
    return grid


def main():
    grid = draw()
    lines = ['"%d %d %d 1",' % (SIZE, SIZE, len(COLOURS))]
    lines += ['"%s c %s",' % (c, v) for c, v in COLOURS.items()]
    lines += ['"%s",' % "".join(row) for row in grid]
    lines[-1] = lines[-1].rstrip(",")
    text = "/* XPM */\nstatic const char* const tallowick_xpm[] = {\n" + "\n".join(lines) + "};\n"
    Path(__file__).with_name("tallowick.xpm").write_text(text)


if __name__ == "__main__":
    main()
