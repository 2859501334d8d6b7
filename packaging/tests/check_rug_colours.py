#!/usr/bin/env python3
"""Checks from a picture of the window (binary PPM) that it shows a rug of the given colours.

Each --expect R,G,B:SHARE names a segment colour and the share of the weft it takes (its size in
percent); the rug's pixels of these colours must divide in about those shares. Each --absent
R,G,B names a colour that must not be in the rug, such as one of a design that was not asked for.
--layout tells what the colours must look like: "woven" (each colour spread in runs over the
whole rug, so it fills little of the box around it) or "panels" (each colour one solid panel of
a banner, filling the box around it).
"""
import argparse
import sys
from collections import Counter


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    if fields[0] != b"P6" or int(fields[3]) != 255:
        sys.exit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos:pos + width * height * 3]
    if len(pixels) != width * height * 3:
        sys.exit(f"{path}: picture data ends early")
    return width, height, pixels


def boxes(width, pixels, colours):
    """The box (left, top, right, bottom) around each colour's pixels."""
    found = {}
    for i in range(0, len(pixels), 3):
        colour = pixels[i:i + 3]
        if colour in colours:
            x, y = (i // 3) % width, (i // 3) // width
            box = found.get(colour)
            found[colour] = (x, y, x, y) if box is None else (
                min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y))
    return found


def rgb(text):
    return bytes(int(v) for v in text.split(","))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("picture")
    parser.add_argument("--expect", action="append", default=[], metavar="R,G,B:SHARE")
    parser.add_argument("--absent", action="append", default=[], metavar="R,G,B")
    parser.add_argument("--min-pixels", type=int, default=2000,
                        help="fewest rug pixels that count as a rug on the window")
    parser.add_argument("--layout", choices=["woven", "panels"])
    parser.add_argument("--tolerance", type=float, default=6.0,
                        help="how far a colour's share may be from its size, in percent points")
    args = parser.parse_args()

    width, height, pixels = read_ppm(args.picture)
    counts = Counter(pixels[i:i + 3] for i in range(0, len(pixels), 3))
    expected = [(rgb(c), float(s)) for c, s in (e.split(":") for e in args.expect)]
    total_share = sum(s for _, s in expected)
    rug_pixels = sum(counts[c] for c, _ in expected)
    print(f"{width} x {height} picture, {rug_pixels} pixels in the rug's colours")
    failures = 0
    if rug_pixels < args.min_pixels:
        print(f"FAIL: fewer than {args.min_pixels} pixels in the rug's colours")
        failures += 1
    for colour, share in expected:
        found = 100.0 * counts[colour] / rug_pixels if rug_pixels else 0.0
        want = 100.0 * share / total_share
        ok = abs(found - want) <= args.tolerance
        failures += not ok
        print(f"{'ok' if ok else 'FAIL'}: colour {tuple(colour)} takes {found:.1f}% of the rug, "
              f"its segment {want:.1f}%")
    if args.layout:
        for colour, box in boxes(width, pixels, {c for c, _ in expected}).items():
            area = (box[2] - box[0] + 1) * (box[3] - box[1] + 1)
            fill = counts[colour] / area
            ok = fill >= 0.98 if args.layout == "panels" else fill <= 0.9
            failures += not ok
            print(f"{'ok' if ok else 'FAIL'}: colour {tuple(colour)} fills {100 * fill:.0f}% of "
                  f"its box {box}, as {args.layout} should")
    for text in args.absent:
        colour = rgb(text)
        ok = counts[colour] == 0
        failures += not ok
        print(f"{'ok' if ok else 'FAIL'}: colour {tuple(colour)} {counts[colour]} pixels, none wanted")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
