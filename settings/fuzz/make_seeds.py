#!/usr/bin/env python3
"""Writes the small seed corpora of the fuzz targets; run it again after changing a seed."""
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
SAMPLE = (ROOT / "sample-game" / "Bren.cfg").read_bytes()

# Files in the shapes the game's configuration takes, and the oddities the reader must survive.
FILES = {
    "sample": SAMPLE,
    "every-spelling": b"FullScreen=TRUE\r\n  GDIText : true # c\r\nBULLETCASE = FALSE\n"
    b"Trriger ( SHOT ) = ( 12 , SPACE )\r\nTrriger( JUMP ) = ( 7 , 'x' )\r\n"
    b"\tTrriger( CAMERA )\t= ( -1 , 'A' )\r\nTrriger( TURN_LEFT ) = ( '-5' , 'tab' )\r\n"
    b"Trriger( TURN_RIGHT ) = ( 0x10 , 'Shift' ) # x\r\nTrigger( SHOT ) = ( 1 , 'A' )\r\n",
    "unclosed-quote": b"Title = 'abc\r\nFullScreen = TRUE\r\nit's 0x1Fg 1.5.2 .5 12ab\r\n",
    "lone-cr-and-nul": b"a\rb\r\r\nStencilDepth16bit = TRUE\x00junk\r\nForce16bit = TRUE\r",
    "shift-jis": "ボタン=1 # 設定\r\n\tPlayerName = 'ブレン'\r\n".encode("cp932") + b"\x81\r\n\x9f",
    "end-mark-inside": b"FullScreen = TRUE\r\n\x1aGDIText = TRUE\r\nbinary\x00\x1a\xff",
    "end-mark-last": b"BULLETCASE = TRUE\r\n\x1a",
    "long-line": b"FullScreen = TRUE " + b"x" * 2100 + b"\r\n" + b"y" * 2040 + b"GDIText = TRUE\r\n",
    "cr-line-ends": b"FullScreen = TRUE\rGDIText = TRUE\r\r \rTrriger( SHOT ) = ( 3 , 'X' )\rtail\r\n"
    b"GDIText = TRUE " + b"x" * 2100 + b"\rkept\r\n",
    "empty": b"",
}

# Records for the save target: five switches, five joystick numbers, five key codes.
RECORDS = [
    bytes([1, 0, 2, 0, 1, 0, 1, 6, 5, 4, 25, 23, 3, 18, 0]),
    bytes([0, 1, 0, 1, 0, 31, 0xFF, 0x80, 0x7F, 40, 29, 0xFF, 30, 26, 27]),
]


def write(folder: Path, name: str, data: bytes) -> None:
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def main() -> None:
    here = Path(__file__).resolve().parent
    for name, data in FILES.items():
        write(here / "corpus" / "load", name, data)
        for index, record in enumerate(RECORDS):
            write(here / "corpus" / "save", f"{name}-{index}", record + data)
        # Buffer sizes 2, 3, 9 and 2048 (two little-endian bytes less 2).
        for size in (2, 3, 9, 2048):
            write(ROOT / "lineread" / "fuzz" / "corpus", f"{name}-{size}",
                  (size - 2).to_bytes(2, "little") + data)


if __name__ == "__main__":
    main()
