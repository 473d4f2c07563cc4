"""The game folders of the end-to-end tests, and what they must hold afterwards.

Values are in the game's terms, in its action order SHOT, JUMP, CAMERA, TURN_LEFT, TURN_RIGHT;
the dialog's two lower columns are crossed against their captions, so the lists that show them
are listed here in that order too.
"""
import collections
import os
import stat

Values = collections.namedtuple("Values", "switches buttons keys")

ACTIONS = ("SHOT", "JUMP", "CAMERA", "TURN_LEFT", "TURN_RIGHT")
SWITCH_BOXES = (1003, 1004, 1005, 1006, 1007)
JOYSTICK_LISTS = (1009, 1010, 1011, 1018, 1020)
KEY_LISTS = (1012, 1013, 1014, 1026, 1027)
JOYSTICK_ENTRIES = [str(n) for n in range(32)]
KEY_ENTRIES = [chr(c) for c in range(ord("A"), ord("Z") + 1)] + ["TAB", "SHIFT", "CONTROL",
                                                                  "SPACE"]

LOADED = Values((False, True, False, True, False), (3, 2, 7, 9, 12), ("Q", "TAB", "SPACE", "S", "A"))
DEFAULTS = Values((True, False, False, False, True), (0, 1, 6, 5, 4), ("Z", "X", "D", "S", "A"))
NOTHING_LOADED = Values((False,) * 5, (0,) * 5, ("A",) * 5)
# LOADED after detecting button 31 for SHOT and button 7 for TURN_RIGHT.
DETECTED = LOADED._replace(buttons=(31, 2, 7, 9, 7))

# Keyword and indent of each switch line as the program writes it.
SWITCH_LINES = (("FullScreen", "\t"), ("StencilDepth16bit", "\t"), ("Force16bit", "\t"),
                ("GDIText", "\t"), ("BULLETCASE", ""))
TRIGGER_COMMENTS = ("ショット", "ジャンプ", "カメラ移動", "回転（左）", "回転（右）")


def sjis(text):
    return text.encode("cp932")


def switch_lines(values, as_saved):
    lines = b""
    for (keyword, indent), on in zip(SWITCH_LINES, values.switches):
        value = b"TRUE" if on else b"FALSE"
        if as_saved:
            lines += indent.encode() + keyword.encode() + b" = " + value + b"\r\n"
        else:
            lines += keyword.encode() + b"=" + value + b"   # " + sjis("切り替え") + b"\r\n"
    return lines


def trigger_lines(values, as_saved):
    lines = b""
    for action, button, key, comment in zip(ACTIONS, values.buttons, values.keys,
                                            TRIGGER_COMMENTS):
        if as_saved:
            lines += b"\tTrriger( %-10s )\t= ( %d , '%s' )\t\t\t# %s\r\n" % (
                action.encode(), button, key.encode(), sjis(comment))
        else:
            lines += b"Trriger(%s)=(%d,'%s')\r\n" % (action.encode(), button, key.encode())
    return lines


def bren_cfg(values, as_saved):
    """Bren.cfg with the given values; its settings lines as the program saves them, or in a
    form of the game's own that loads the same."""
    return (b"# " + sjis("Brennick 設定ファイル") + b"\r\n" + b"\tScreenWidth = 640\r\n" +
            switch_lines(values, as_saved) + b"\r\n" + trigger_lines(values, as_saved) +
            b"\tPlayerName = '" + sjis("ブレン") + b"'\r\n" +
            b"\tLastLine = 1")  # no line end: it stays without one


# Trail bytes 0x5C ("ソ", "表") must come through unchanged.
CITY_CFG = b"# " + sjis("街の設定") + b"\r\n\tMapFile = 'city01.map'\r\n\tTitle = '" + sjis(
    "ソ表") + b"'\r\n"


class GameFolder:
    """File names and their bytes; names whose bytes are None may or may not be there."""

    def __init__(self, files, read_only=()):
        self.files = files
        self.read_only = read_only

    def write(self, folder):
        for name, content in self.files.items():
            path = os.path.join(folder, name)
            with open(path, "wb") as out:
                out.write(content)
            if name in self.read_only:
                os.chmod(path, stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)

    def expect_in(self, folder):
        present = sorted(os.listdir(folder))
        required = sorted(n for n, content in self.files.items() if content is not None)
        unexpected = [n for n in present if n not in self.files]
        missing = [n for n in required if n not in present]
        if unexpected or missing:
            raise AssertionError("game folder holds %s; unexpected %s, missing %s" %
                                 (present, unexpected, missing))
        for name in required:
            with open(os.path.join(folder, name), "rb") as file:
                content = file.read()
            if content != self.files[name]:
                raise AssertionError("%s differs:\n%r\nexpected:\n%r" %
                                     (name, content, self.files[name]))


def game_folder(values=LOADED, as_saved=True, city=True):
    files = {"Bren.cfg": bren_cfg(values, as_saved)}
    if city:
        files["City.cfg"] = CITY_CFG
    return GameFolder(files)


# A button beyond the lists: the list shows no selection, and a save keeps the line's number.
OUT_OF_RANGE = LOADED._replace(buttons=(40,) + LOADED.buttons[1:])

# LOADED after picking SPACE for SHOT and TAB for CAMERA with the keyboard.
KEYS_PICKED = LOADED._replace(keys=("SPACE", "TAB", "TAB", "S", "A"))

AS_SAVED = game_folder()
KEYS_PICKED_SAVED = game_folder(KEYS_PICKED)
OUT_OF_RANGE_SAVED = game_folder(OUT_OF_RANGE)
AS_THE_GAME_WRITES = game_folder(as_saved=False)
DEFAULTS_SAVED = game_folder(DEFAULTS)
DETECTED_SAVED = game_folder(DETECTED)
WITHOUT_CITY = game_folder(city=False)
# A save that cannot write Bren.cfg may leave its work copy behind.
READ_ONLY = GameFolder(dict(AS_SAVED.files), read_only=("Bren.cfg",))
READ_ONLY_AFTER = GameFolder(dict(AS_SAVED.files, **{"Bren.cfg.work": None}))
