#!/usr/bin/env python3
"""Draws the program icon: the word 設定 in red on a white tile, at 32x32 and 16x16 in the
16 standard colours. Writes icon128.ico for Windows builds and icon128-32.png and
icon128-16.png for the Qt resources. ImageMagick rasterises the glyphs of the 32x32 image; the
16x16 one is drawn by hand below; the rest is plain Python so the files come out byte for byte
the same on every run.

Run from anywhere: python3 config/core/icon/make_icon.py
"""
import os
import struct
import subprocess
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
WORD = "設定"

# The standard 16-colour palette, in its usual order.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
GRAY, SILVER, RED, WHITE = 8, 7, 9, 15

# The 32x32 image: the point size of the glyphs and the band of rows they are drawn into, inside
# the frame (one pixel on the top and left, two on the bottom and right).
LAYOUT_32 = (14, 8, 16)

# The 16x16 image, drawn pixel by pixel: a font rasterised at this size loses half of 設, and a
# frame would leave too few columns. 設 takes eight columns (言 three, a gap, 殳 four), 定 the
# last seven, both ten rows high.
PIXELS_16 = [
    "................",
    "................",
    "................",
    ".#...##.....#...",
    "###..#.#.#######",
    ".....#.#.#.....#",
    "##..#..#..#####.",
    "............#...",
    "##..####..#.###.",
    ".....#.#..#.#...",
    "###...#...#.#...",
    "#.#..#.#.#.##...",
    "###.#..#.#...###",
    "................",
    "................",
    "................",
]


def glyph_mask(width, height, points):
    """The word rasterised black on white into width x height pixels, as rows of booleans."""
    pbm = subprocess.run(
        ["convert", "-background", "white", "-fill", "black", "-font", FONT,
         "-pointsize", str(points), "-size", f"{width}x{height}", "-gravity", "center",
         "label:" + WORD, "-threshold", "60%", "-compress", "none", "pbm:-"],
        check=True, capture_output=True).stdout.decode("ascii").split()
    assert pbm[0] == "P1" and pbm[1:3] == [str(width), str(height)], pbm[:3]
    bits = [b == "1" for b in pbm[3:]]
    return [bits[row * width:(row + 1) * width] for row in range(height)]


def draw_32():
    """The 32x32 icon as rows of palette indices."""
    size = 32
    points, top, band = LAYOUT_32
    pixels = [[WHITE] * size for _ in range(size)]
    for row, bits in enumerate(glyph_mask(size - 3, band, points)):
        for column, set_ in enumerate(bits):
            if set_:
                pixels[top + row][1 + column] = RED
    for i in range(size):
        pixels[0][i] = pixels[size - 1][i] = pixels[i][0] = pixels[i][size - 1] = GRAY
    for i in range(1, size - 1):
        pixels[size - 2][i] = pixels[i][size - 2] = SILVER
    return pixels


def draw_16():
    """The 16x16 icon as rows of palette indices."""
    return [[RED if pixel == "#" else WHITE for pixel in row] for row in PIXELS_16]


def pack_nibbles(row):
    padded = row + [0] * (len(row) % 2)
    return bytes(padded[i] << 4 | padded[i + 1] for i in range(0, len(padded), 2))


def pad4(data):
    return data + b"\0" * (-len(data) % 4)


def ico_image(pixels):
    size = len(pixels)
    xor = b"".join(pad4(pack_nibbles(row)) for row in reversed(pixels))
    mask = b"".join(pad4(bytes(size // 8)) for _ in range(size))  # every pixel opaque
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0, len(xor) + len(mask),
                         0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    return header + palette + xor + mask


def write_ico(path, images):
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries, data = b"", b""
    for pixels in images:
        image = ico_image(pixels)
        size = len(pixels)
        entries += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), offset)
        data += image
        offset += len(image)
    with open(path, "wb") as out:
        out.write(directory + entries + data)


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def write_png(path, pixels):
    size = len(pixels)
    raw = b"".join(b"\0" + pack_nibbles(row) for row in pixels)
    png = (b"\x89PNG\r\n\x1a\n"
           + png_chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0))
           + png_chunk(b"PLTE", b"".join(bytes(colour) for colour in PALETTE))
           + png_chunk(b"IDAT", zlib.compress(raw, 9))
           + png_chunk(b"IEND", b""))
    with open(path, "wb") as out:
        out.write(png)


def main():
    images = {32: draw_32(), 16: draw_16()}
    write_ico(os.path.join(HERE, "icon128.ico"), [images[32], images[16]])
    for size, pixels in images.items():
        write_png(os.path.join(HERE, f"icon128-{size}.png"), pixels)


if __name__ == "__main__":
    main()
