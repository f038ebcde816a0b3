#!/usr/bin/env python3
# Prints the widths of the letters of a line of text in an area of a PNG, left to right, one
# line "W1 W2 ...": columns that hold ink, parted by columns without. Ink is a pixel nearer in
# brightness to the darkest of the area than to its commonest (the background), so that the
# smoothed edges that join two letters do not count. Usage: letter_widths.py PNG X Y WIDTH HEIGHT
import subprocess
import sys
from collections import Counter


def brightness(colour):
    # "#RRGGBB" or "#RRGGBBAA"
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return 299 * r + 587 * g + 114 * b


def main():
    png, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:6])
    text = subprocess.run(["convert", png, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "txt:-"],
                          check=True, capture_output=True, text=True).stdout
    pixels = {}
    for line in text.splitlines()[1:]:
        where, rest = line.split(":", 1)
        px, py = map(int, where.split(","))
        pixels[px, py] = brightness(rest.split()[1])
    background = Counter(pixels.values()).most_common(1)[0][0]
    darkest = min(pixels.values())
    middle = (background + darkest) / 2
    inked = [any(pixels.get((px, py), background) < middle for py in range(h)) for px in range(w)]
    widths, run = [], 0
    for ink in inked + [False]:
        if ink:
            run += 1
        elif run:
            widths.append(run)
            run = 0
    print(" ".join(map(str, widths)))


if __name__ == "__main__":
    main()
