#!/usr/bin/env python3
# Draws the button faces and icon frames as 16-colour XPM text under src/resources/. Run it by
# hand after changing a drawing; the build only reads the .xpm files it writes.
import math
import os
import sys

# One character per colour of the old 16-colour desktop palette, plus '.' for transparency.
PALETTE = {
    ".": "None",
    "k": "#000000",  # black
    "r": "#800000",  # dark red
    "g": "#008000",  # dark green
    "y": "#808000",  # dark yellow
    "b": "#000080",  # dark blue
    "m": "#800080",  # dark magenta
    "c": "#008080",  # dark cyan
    "l": "#C0C0C0",  # light grey
    "d": "#808080",  # dark grey
    "R": "#FF0000",  # red
    "G": "#00FF00",  # green
    "Y": "#FFFF00",  # yellow
    "B": "#0000FF",  # blue
    "M": "#FF00FF",  # magenta
    "C": "#00FFFF",  # cyan
    "w": "#FFFFFF",  # white
}


class Canvas:
    def __init__(self, w, h, fill="."):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x]

    def hline(self, x0, x1, y, c):
        for x in range(x0, x1 + 1):
            self.set(x, y, c)

    def vline(self, x, y0, y1, c):
        for y in range(y0, y1 + 1):
            self.set(x, y, c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            self.hline(x0, x1, y, c)

    def frame(self, x0, y0, x1, y1, c):
        self.hline(x0, x1, y0, c)
        self.hline(x0, x1, y1, c)
        self.vline(x0, y0, y1, c)
        self.vline(x1, y0, y1, c)

    def line(self, x0, y0, x1, y1, c):
        # Bresenham, so that diagonal strokes stay one pixel thin and crisp.
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def stamp(self, x0, y0, rows, colours=None):
        # Copies a small drawing in; '.' leaves the canvas as it is.
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch != ".":
                    self.set(x0 + dx, y0 + dy, colours.get(ch, ch) if colours else ch)

    def shape(self, pred, c):
        for y in range(self.h):
            for x in range(self.w):
                if pred(x + 0.5, y + 0.5):
                    self.px[y][x] = c

    def xpm(self, name):
        used = sorted({ch for row in self.px for ch in row}, key=lambda ch: list(PALETTE).index(ch))
        out = ["/* XPM */", f"static const char* const {name}_xpm[] = {{"]
        out.append(f'    "{self.w} {self.h} {len(used)} 1",')
        for ch in used:
            out.append(f'    "{ch} c {PALETTE[ch]}",')
        rows = ["".join(row) for row in self.px]
        for i, row in enumerate(rows):
            out.append(f'    "{row}"' + ("," if i < len(rows) - 1 else ""))
        out.append("};")
        return "\n".join(out) + "\n"


# ---------------------------------------------------------------- button faces

def triangle_right(h):
    # A solid triangle pointing right, h rows tall (odd), (h + 1) / 2 columns wide.
    n = (h + 1) // 2
    return ["#" * min(i + 1, h - i) + "." * (n - min(i + 1, h - i)) for i in range(h)]


def mirror(rows):
    return [row[::-1] for row in rows]


def beside(*parts, gap=0):
    h = max(len(p) for p in parts)
    out = [""] * h
    for i, p in enumerate(parts):
        pw = len(p[0])
        top = (h - len(p)) // 2
        for y in range(h):
            row = p[y - top] if 0 <= y - top < len(p) else "." * pw
            out[y] += row + ("." * gap if i < len(parts) - 1 else "")
    return out


def bar(w, h):
    return ["#" * w] * h


TRI = triangle_right(11)
GLYPHS = {
    101: beside(bar(3, 11), bar(3, 11), gap=3),
    102: TRI,
    103: bar(9, 9),
    104: beside(bar(2, 11), mirror(TRI), gap=1),
    105: beside(mirror(TRI), mirror(TRI)),
    106: beside(TRI, TRI),
    107: beside(TRI, bar(2, 11), gap=1),
    # Eject: the triangle's rows grow by two, centred, over a flat bar.
    108: [("#" * (2 * i + 1)).center(11, ".") for i in range(6)] + ["." * 11] + bar(11, 2),
    109: mirror(triangle_right(7)),
    110: triangle_right(7),
    111: [".####.",
          "##..##",
          "##....",
          ".####.",
          "....##",
          "##..##",
          ".####."],
    112: ["#####.",
          "##..##",
          "##..##",
          "#####.",
          "##....",
          "##....",
          "##...."],
    113: ["#####.",
          "##..##",
          "##..##",
          "#####.",
          "##.##.",
          "##..##",
          "##..##"],
}


def face_size(bid):
    if bid <= 108:
        return 33, 29
    if bid <= 110:
        return 10, 29
    return 16, 27


def bevel(w, h, shadow, state):
    # A grey button face: its frame, highlight and shadow, or the sunken edge when pressed.
    c = Canvas(w, h, "l")
    # Black frame with the corner pixels left out for a slightly rounded edge.
    c.hline(1, w - 2, 0, "k")
    c.hline(1, w - 2, h - 1, "k")
    c.vline(0, 1, h - 2, "k")
    c.vline(w - 1, 1, h - 2, "k")
    if state == "pressed":
        for i in range(shadow):
            c.hline(1, w - 2, 1 + i, "d")
            c.vline(1 + i, 1, h - 2, "d")
    else:
        # The highlight runs under the bevelled inner edge of the shadow.
        c.hline(1, w - 1 - shadow, 1, "w")
        c.vline(1, 1, h - 1 - shadow, "w")
        for i in range(shadow):
            c.hline(1 + i, w - 2, h - 2 - i, "d")
            c.vline(w - 2 - i, 1 + i, h - 2, "d")
    return c


def focus_dots(c, fx0, fy0, fx1, fy1):
    for x in range(fx0, fx1 + 1):
        for y in range(fy0, fy1 + 1):
            on_edge = x in (fx0, fx1) or y in (fy0, fy1)
            if on_edge and (x + y) % 2 == 0:
                c.set(x, y, "k")


def draw_face(bid, state):
    w, h = face_size(bid)
    shadow = 2 if bid <= 108 else 1
    c = bevel(w, h, shadow, state)
    # The glyph sits in the middle of the face between highlight and shadow.
    rows = GLYPHS[bid]
    gw, gh = len(rows[0]), len(rows)
    inner_x0, inner_x1 = 2, w - 1 - shadow  # half-open
    inner_y0, inner_y1 = 2, h - 1 - shadow
    gx = inner_x0 + (inner_x1 - inner_x0 - gw) // 2
    gy = inner_y0 + (inner_y1 - inner_y0 - gh) // 2
    shift = 1 if state == "pressed" else 0
    colour = {"#": "k"}
    c.stamp(gx + shift, gy + shift, rows, colour)
    if state == "focused":
        if bid <= 108:
            fx0, fy0, fx1, fy1 = 5, 5, w - 7, h - 7
        elif bid <= 110:
            fx0, fy0, fx1, fy1 = 2, gy - 3, w - 3, gy + gh + 2
        else:
            fx0, fy0, fx1, fy1 = gx - 2, gy - 3, gx + gw + 1, gy + gh + 2
        focus_dots(c, fx0, fy0, fx1, fy1)
    return c


# ---------------------------------------------------------------- dialog button faces

# A small upright letter set for the words under the dialog buttons' pictures, 5 rows of
# capitals' height with two more for descenders.
LETTERS = {
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###.", ".....", "....."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#", ".....", "....."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###.", ".....", "....."],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#", ".....", "....."],
    "S": [".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###.", ".....", "....."],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#..", ".....", "....."],
    "N": ["#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#", ".....", "....."],
    "o": [".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###.", ".....", "....."],
    "s": [".....", ".....", ".####", "#....", ".###.", "....#", "####.", ".....", "....."],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####", ".....", "....."],
    "c": [".....", ".....", ".###.", "#....", "#....", "#....", ".###.", ".....", "....."],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###.", ".....", "....."],
    "l": ["##.", ".#.", ".#.", ".#.", ".#.", ".#.", "###", "...", "..."],
    "n": [".....", ".....", "####.", "#...#", "#...#", "#...#", "#...#", ".....", "....."],
    "p": [".....", ".....", "####.", "#...#", "#...#", "#...#", "####.", "#....", "#...."],
    "v": [".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#..", ".....", "....."],
}


def word(text):
    rows = [""] * 9
    for i, ch in enumerate(text):
        for y in range(9):
            rows[y] += LETTERS[ch][y] + ("." if i < len(text) - 1 else "")
    return rows


CHECK = [
    "..........##",
    ".........###",
    "........###.",
    ".......###..",
    "##....###...",
    "###..###....",
    ".######.....",
    "..####......",
    "...##.......",
]
CROSS = [
    "##......##",
    "###....###",
    ".###..###.",
    "..######..",
    "...####...",
    "..######..",
    ".###..###.",
    "###....###",
    "##......##",
]
QUESTION = [
    "..####..",
    ".##..##.",
    ".##..##.",
    ".....##.",
    "....##..",
    "...##...",
    "...##...",
    "........",
    "...##...",
]
# A round sign with a tick across: agreeing, the pair of the No sign below.
NOD = [
    "...#####...",
    ".#######w#.",
    "#######ww##",
    "#w####ww###",
    "#ww##ww####",
    "##wwww#####",
    ".##ww#####.",
    "...#####...",
    "...........",
]
# A round sign with a bar across: refusing.
NO_ENTRY = [
    "...#####...",
    ".#########.",
    "###########",
    "#wwwwwwwww#",
    "#wwwwwwwww#",
    "###########",
    ".#########.",
    "...#####...",
    "...........",
]
# An arrow pointing right at a diskette.
SAVE_PICTURE = [
    "...............kkkkkkkkkkkkk.",
    "...............kbbwwwwwwwbbk.",
    "...............kbbwwwwwwwbbk.",
    ".......R.......kbbwwwwwwwbbk.",
    ".......RR......kbbwwwwwwwbbk.",
    ".......RRR.....kbbbbbbbbbbbk.",
    "RRRRRRRRRRR....kbbbbbbbbbbbk.",
    "RRRRRRRRRRRR...kbbbllllllbbk.",
    "RRRRRRRRRRR....kbbbllkkllbbk.",
    ".......RRR.....kbbbllkkllbbk.",
    ".......RR......kbbbllllllbbk.",
    ".......R.......kkkkkkkkkkkkk.",
]


def doubled(rows):
    # Each pixel as a 2 x 2 block: the pictures of the larger dialog faces stay crisp.
    return ["".join(ch * 2 for ch in row) for row in rows for _ in range(2)]


def dialog_face(w, h, picture, colours, label, state, shadow=2, mnemonic=False):
    # A picture over a word, centred on a button face; focus is a dotted box round both.
    c = bevel(w, h, shadow, state)
    text = word(label)
    pw, ph = len(picture[0]), len(picture)
    tw = len(text[0])
    gap = 3
    total = ph + gap + 7  # descenders may hang below the box
    x0, x1 = 2, w - 1 - shadow
    y0, y1 = 2, h - 1 - shadow
    top = y0 + (y1 - y0 - total) // 2
    shift = 1 if state == "pressed" else 0
    px = x0 + (x1 - x0 - pw) // 2
    tx = x0 + (x1 - x0 - tw) // 2
    c.stamp(px + shift, top + shift, picture, colours)
    c.stamp(tx + shift, top + ph + gap + shift, text, {"#": "k"})
    if mnemonic:
        # The first letter's key presses the button: it is underlined, as in a text label.
        c.hline(tx + shift, tx + shift + len(LETTERS[label[0]][0]) - 1, top + ph + gap + 8 + shift, "k")
    if state == "focused":
        left = min(px, tx) - 3
        right = max(px + pw, tx + tw) + 2
        focus_dots(c, left, top - 2, right, top + total + 3)
    return c


# The toolkit's own faces, for the buttons of 32 x 20 and 33 x 21 dialog units in the system
# font (8 x 16 pixel base units), and the program's Save faces. Yes and No are the message box's.
TOOLKIT_FACES = {
    "ok": (CHECK, {"#": "g"}, "OK"),
    "cancel": (CROSS, {"#": "R"}, "Cancel"),
    "help": (QUESTION, {"#": "b"}, "Help"),
    "yes": (NOD, {"#": "g", "w": "w"}, "Yes"),
    "no": (NO_ENTRY, {"#": "R", "w": "w"}, "No"),
}
TOOLKIT_FACE_SIZES = {"32x20": (64, 40), "33x21": (66, 42)}


# ---------------------------------------------------------------- icons

def paint_disc(c, cx, cy, scale, start, grooves=False):
    # The disc emblem at any size: its radii are those of the 32-pixel icon times scale.
    def angle_in(a, a0, span):
        return (a - a0) % (2 * math.pi) < span

    reach = math.ceil(15.2 * scale) + 1
    for y in range(math.floor(cy) - reach, math.ceil(cy) + reach):
        for x in range(math.floor(cx) - reach, math.ceil(cx) + reach):
            px, py = x + 0.5 - cx, y + 0.5 - cy
            r = math.hypot(px, py) / scale
            a = math.atan2(py, px)
            if r > 15.2:
                continue
            if r > 14.2:
                ch = "k"
            elif r < 2.6:
                continue  # the hole
            elif r < 3.6:
                ch = "k"
            elif r < 5.8:
                ch = "w" if r < 4.7 else "d"  # clear hub and its ring
            else:
                ch = "l"
                if angle_in(a, start, 0.9):
                    ch = "C" if r < 9.5 else ("M" if r < 12 else "Y")
                elif angle_in(a, start + 0.9, 0.35):
                    ch = "w"
                elif angle_in(a, start + math.pi + 0.3, 0.3):
                    ch = "w"
                elif px + py > 12 * scale and r > 12.5:
                    ch = "d"  # a little weight on the lower right rim
                elif grooves and abs(r * scale - round(r * scale / 6) * 6) < 0.5 and (x + y) % 2:
                    ch = "d"  # the spiral of music, seen as faint rings on a large disc
            c.set(x, y, ch)


def disc(frame):
    c = Canvas(32, 32)
    paint_disc(c, 16.0, 16.0, 1, -math.pi / 2 + frame * math.pi / 2)  # a quarter turn a frame
    return c


def inside(poly, x, y):
    # Even-odd rule against the polygon's edges, sampled at pixel centres.
    hit = False
    for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            hit = not hit
    return hit


def cd_rom(frame):
    c = Canvas(32, 32)
    # A drive seen from the front and a little above: top, right side and front panel.
    c.shape(lambda x, y: inside([(1, 11), (5, 7), (31, 7), (27, 11)], x, y), "w")
    c.shape(lambda x, y: inside([(27, 11), (31, 7), (31, 21), (27, 25)], x, y), "d")
    c.line(1, 10, 4, 7, "k")
    c.hline(4, 30, 7, "k")
    c.line(30, 7, 27, 10, "k")
    c.vline(30, 7, 21, "k")
    c.line(30, 21, 27, 24, "k")
    c.rect(1, 11, 27, 25, "l")
    c.frame(0, 10, 27, 25, "k")
    c.hline(1, 26, 11, "w")
    c.vline(1, 11, 24, "w")
    c.hline(1, 26, 24, "d")
    c.vline(26, 11, 24, "d")
    # The tray: a recessed slot across the front with its lip.
    c.rect(4, 14, 23, 17, "d")
    c.hline(4, 23, 14, "k")
    c.vline(4, 14, 17, "k")
    c.hline(4, 23, 18, "w")
    c.vline(24, 14, 18, "w")
    c.hline(9, 18, 16, "k")
    # Busy light on the left, eject button on the right.
    c.rect(4, 21, 6, 22, "G" if frame == 1 else "g")
    if frame == 1:
        c.set(4, 21, "w")
    c.frame(17, 20, 23, 22, "k")
    c.hline(18, 22, 21, "d")
    return c


def speaker_cone(c, arcs, colour="k"):
    # A loudspeaker facing right: the magnet box and the flared cone.
    c.rect(4, 12, 9, 19, "d")
    c.frame(4, 12, 9, 19, "k")
    c.hline(5, 8, 13, "l")
    for i, x in enumerate(range(10, 16)):
        top, bottom = 12 - i, 19 + i
        c.vline(x, top, bottom, "l")
        c.set(x, top, "k")
        c.set(x, bottom, "k")
    c.vline(16, 6, 25, "k")
    c.vline(11, 11, 20, "w")
    c.vline(15, 8, 23, "d")
    for r in arcs:
        for deg10 in range(-450, 451, 5):
            a = math.radians(deg10 / 10)
            x = round(15.5 + r * math.cos(a) - 0.5)
            y = round(15.5 + r * math.sin(a) - 0.5)
            if x > 17:
                c.set(x, y, colour)


def speaker(frame):
    c = Canvas(32, 32)
    speaker_cone(c, [5] if frame == 0 else [5, 9, 13])
    return c


def circle(c, cx, cy, r, ch):
    c.shape(lambda x, y: math.hypot(x - cx, y - cy) <= r, ch)


def cabinet(frame):
    c = Canvas(32, 32)
    c.rect(7, 1, 24, 30, "d")
    c.frame(7, 1, 24, 30, "k")
    c.set(7, 1, ".")
    c.set(24, 1, ".")
    c.set(7, 30, ".")
    c.set(24, 30, ".")
    c.hline(8, 23, 2, "l")
    c.vline(8, 2, 29, "l")
    # Tweeter.
    circle(c, 16, 8, 3.2, "k")
    circle(c, 16, 8, 2.1, "l")
    c.set(15, 7, "w")
    # Woofer: the surround stays put, the cone pushes out on the beat.
    circle(c, 16, 20, 7.3, "k")
    if frame == 0:
        circle(c, 16, 20, 6.3, "y")
        circle(c, 16, 20, 4.3, "k")
        circle(c, 16, 20, 3.3, "d")
        circle(c, 16, 20, 1.5, "k")
    else:
        circle(c, 16, 20, 6.3, "Y")
        circle(c, 16, 20, 5.8, "y")
        circle(c, 16, 20, 5.0, "k")
        circle(c, 16, 20, 4.0, "l")
        circle(c, 16, 20, 2.2, "w")
        circle(c, 16, 20, 1.2, "k")
    # Four little screws in the corners of the baffle.
    for x, y in ((10, 4), (21, 4), (10, 27), (21, 27)):
        c.set(x, y, "k")
    return c


def scope(frame):
    c = Canvas(32, 32)
    c.rect(0, 1, 31, 30, "l")
    c.frame(0, 1, 31, 30, "k")
    c.set(0, 1, ".")
    c.set(31, 1, ".")
    c.set(0, 30, ".")
    c.set(31, 30, ".")
    c.hline(1, 30, 2, "w")
    c.vline(1, 2, 29, "w")
    c.hline(1, 30, 29, "d")
    c.vline(30, 2, 29, "d")
    # The screen, with a dim graticule of dots and a centre line.
    c.rect(3, 4, 28, 27, "k")
    for x in range(3, 29, 5):
        for y in range(5, 27, 2):
            c.set(x, y, "g")
    for y in range(5, 27, 5):
        for x in range(3, 29, 2):
            c.set(x, y, "g")
    # The trace: each column joins its neighbours half way, so the line stays one pixel thin.
    phase = 0 if frame == 0 else math.pi / 2

    def wave(x):
        return 15.5 - 7 * math.sin((x - 3) * 2 * math.pi / 16 + phase)

    for x in range(3, 29):
        y = wave(x)
        lo = min(y, (y + wave(x - 1)) / 2, (y + wave(x + 1)) / 2)
        hi = max(y, (y + wave(x - 1)) / 2, (y + wave(x + 1)) / 2)
        for yy in range(math.floor(lo), math.floor(hi) + 1):
            c.set(x, yy, "G")
    return c


def outlined(c, pixels, ch):
    # Paints one part of a cartoon: a black edge around it first, over whatever lies below,
    # so that parts drawn later stand in front of earlier ones.
    edge = set()
    for x, y in pixels:
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if (nx, ny) not in pixels:
                edge.add((nx, ny))
    for x, y in edge:
        c.set(x, y, "k")
    for x, y in pixels:
        c.set(x, y, ch)


def stroke(points, width=2):
    # The pixels of a polyline drawn with a square pen.
    tmp = Canvas(32, 32)
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for ox in range(width):
            for oy in range(width):
                tmp.line(x0 + ox, y0 + oy, x1 + ox, y1 + oy, "#")
    return {(x, y) for y in range(32) for x in range(32) if tmp.get(x, y) == "#"}


def disk(cx, cy, r):
    return {(x, y) for y in range(32) for x in range(32)
            if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= r}


def box(x0, y0, x1, y1):
    return {(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)}


# A beamed pair of quavers, the tune the little figure bops to.
NOTE = [
    "..kkkkkk",
    "..kkkkkk",
    "..k....k",
    "..k....k",
    "..k....k",
    "kkk..kkk",
    "kkk.kkkk",
    ".k...kk.",
]


def bopper(frame):
    c = Canvas(32, 32)
    dip = frame  # the whole figure sinks a pixel on the down beat
    hx, hy = 12, 8.5 + dip  # centre of the head
    if frame == 0:
        legs = [[(9, 22), (9, 28)], [(13, 22), (13, 28)]]
        shoes = [box(7, 29, 10, 29), box(13, 29, 16, 29)]
        arms = [[(8, 16), (5, 12), (4, 9)], [(15, 16), (18, 12), (18, 9)]]
        hands = [disk(4.5, 8, 1.6), disk(19.5, 8, 1.6)]
    else:
        legs = [[(9, 23), (7, 28)], [(13, 23), (15, 28)]]
        shoes = [box(5, 29, 8, 29), box(15, 29, 18, 29)]
        arms = [[(8, 17), (5, 20), (4, 23)], [(15, 17), (18, 20), (19, 23)]]
        hands = [disk(4.5, 25, 1.6), disk(20.5, 25, 1.6)]
    for leg in legs:
        outlined(c, stroke(leg), "b")
    for shoe in shoes:
        outlined(c, shoe, "k")
    outlined(c, box(8, 15 + dip, 15, 21 + dip), "R")
    c.hline(10, 13, 16 + dip, "r")  # collar shade
    for arm, hand in zip(arms, hands):
        outlined(c, stroke(arm) | hand, "Y")
    outlined(c, disk(hx, hy, 5.3), "Y")
    ex, ey = int(hx), int(hy)
    for x in (ex - 3, ex + 2):
        c.vline(x, ey - 2, ey - 1, "k")
    c.set(ex - 4, ey + 1, "k")
    c.set(ex + 3, ey + 1, "k")
    c.hline(ex - 3, ex + 2, ey + 2, "k")
    c.hline(ex - 2, ex + 1, ey + 3, "r")
    # The note floats up on one beat and down on the other.
    c.stamp(24, 2 if frame == 0 else 6, NOTE)
    return c


# ---------------------------------------------------------------- the About picture

def superellipse(cx, cy, a, b, n=3.0):
    # A rounded square: squarer than an ellipse, which suits chunky bitmap lettering.
    return lambda x, y: abs((x - cx) / a) ** n + abs((y - cy) / b) ** n <= 1


def pixels_of(pred, x0, y0, x1, y1):
    return {(x, y) for y in range(y0, y1) for x in range(x0, x1) if pred(x + 0.5, y + 0.5)}


def ring(cx, cy, a, b, stroke):
    outer = superellipse(cx, cy, a, b)
    inner = superellipse(cx, cy, a - stroke, b - stroke)
    box_ = (math.floor(cx - a), math.floor(cy - b), math.ceil(cx + a), math.ceil(cy + b))
    return pixels_of(lambda x, y: outer(x, y) and not inner(x, y), *box_)


def rect_pixels(x0, y0, x1, y1):
    return {(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)}


# The name's lettering: a bold rounded sans of our own, 6-pixel strokes, x-height 26, ascenders
# and capitals 38. Each letter is its pixels for an origin at the left end of the baseline.
STROKE = 6
X_HEIGHT = 26
ASCENT = 38


def letter_q(x0, base):
    cx, cy = x0 + 18, base - ASCENT / 2
    body = ring(cx, cy, 18, ASCENT / 2, STROKE)
    tail = pixels_of(lambda x, y: inside([(cx + 1, base - 11), (cx + 8, base - 11),
                                          (cx + 19, base + 4), (cx + 12, base + 4)], x, y),
                     x0, base - 20, x0 + 40, base + 6)
    return body | tail, 36


def bowl(x0, base):
    return ring(x0 + 13, base - X_HEIGHT / 2, 13, X_HEIGHT / 2, STROKE)


def letter_u(x0, base):
    mid = base - X_HEIGHT // 2
    lower = {(x, y) for x, y in bowl(x0, base) if y >= mid}
    left = rect_pixels(x0, base - X_HEIGHT, x0 + STROKE - 1, mid)
    right = rect_pixels(x0 + 26 - STROKE, base - X_HEIGHT, x0 + 25, base - 1)
    return lower | left | right, 26


def letter_i(x0, base):
    stem = rect_pixels(x0, base - X_HEIGHT, x0 + STROKE - 1, base - 1)
    dot = rect_pixels(x0, base - ASCENT, x0 + STROKE - 1, base - ASCENT + STROKE - 1)
    return stem | dot, STROKE


def letter_b(x0, base):
    stem = rect_pixels(x0, base - ASCENT, x0 + STROKE - 1, base - 1)
    return stem | bowl(x0, base), 26


def letter_r(x0, base):
    mid = base - X_HEIGHT // 2
    stem = rect_pixels(x0, base - X_HEIGHT, x0 + STROKE - 1, base - 1)
    shoulder = {(x, y) for x, y in bowl(x0, base) if y < mid - 2 and x < x0 + 21}
    return stem | shoulder, 21


def letter_e(x0, base):
    mid = base - X_HEIGHT // 2
    cx = x0 + 13
    # The counter opens on the lower right, between the bar and the foot of the bowl.
    body = {(x, y) for x, y in bowl(x0, base) if not (x >= cx + 2 and mid + 3 <= y <= mid + 7)}
    bar = rect_pixels(x0 + 2, mid - 3, x0 + 23, mid + 2)
    return body | bar, 26


def letter_l(x0, base):
    return rect_pixels(x0, base - ASCENT, x0 + STROKE - 1, base - 1), STROKE


NAME = [letter_q, letter_u, letter_i, letter_b, letter_r, letter_e, letter_l]
LETTER_GAP = 4

# A small 5 x 7 capital alphabet for the line under the name.
SMALL = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "I": ["###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    " ": ["...."] * 7,
}


def small_text_width(text, gap):
    return sum(len(SMALL[ch][0]) for ch in text) + gap * (len(text) - 1)


def small_text(c, x, y, text, colour, gap=2):
    for ch in text:
        c.stamp(x, y, SMALL[ch], {"#": colour})
        x += len(SMALL[ch][0]) + gap


def sparkle(c, x, y, arm, colour):
    # A four-pointed glint: a bright centre with arms that thin out.
    c.hline(x - arm, x + arm, y, colour)
    c.vline(x, y - arm, y + arm, colour)
    c.set(x, y, "w")
    for d in (-1, 1):
        c.set(x + d, y + d, colour)
        c.set(x + d, y - d, colour)


def about():
    c = Canvas(288, 128, "k")
    disc_x, disc_y = 55.0, 64.0
    paint_disc(c, disc_x, disc_y, 2.8, -math.pi / 2 - 0.35, grooves=True)
    sparkle(c, 84, 26, 5, "C")
    sparkle(c, 22, 104, 3, "l")

    letters = []
    x = 0
    for letter in NAME:
        pixels, advance = letter(x, 0)
        letters.append(pixels)
        x += advance + LETTER_GAP
    width = x - LETTER_GAP
    left, base = 279 - width, 70
    name = {(px + left, py + base) for pixels in letters for px, py in pixels}
    # A drop shadow first, then the letters lit from the top left: a white rim above,
    # a dark cyan rim below and to the right, bright cyan between.
    for x, y in name:
        c.set(x + 2, y + 2, "b")
    for x, y in name:
        if (x, y - 1) not in name or (x - 1, y) not in name and (x, y - 2) not in name:
            ch = "w"
        elif (x, y + 1) not in name or (x + 1, y) not in name:
            ch = "c"
        else:
            ch = "C"
        c.set(x, y, ch)

    rule_y = base + 12
    c.hline(left, left + width - 1, rule_y, "c")
    c.hline(left + 8, left + width - 9, rule_y, "C")
    subtitle = "AUDIO CD PLAYER"
    sub_x = left + (width - small_text_width(subtitle, 2)) // 2
    small_text(c, sub_x, rule_y + 6, subtitle, "l")
    return c


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "resources")
    faces = os.path.join(root, "faces")
    icons = os.path.join(root, "icons")
    os.makedirs(faces, exist_ok=True)
    os.makedirs(icons, exist_ok=True)
    for bid in range(101, 114):
        for base, state in ((1000, "up"), (3000, "pressed"), (5000, "focused")):
            name = f"face{base + bid}"
            with open(os.path.join(faces, name + ".xpm"), "w") as f:
                f.write(draw_face(bid, state).xpm(name))
    for base, state in ((1000, "up"), (3000, "pressed"), (5000, "focused")):
        name = f"face{base + 200}"
        with open(os.path.join(faces, name + ".xpm"), "w") as f:
            f.write(dialog_face(63, 39, SAVE_PICTURE, None, "Save", state).xpm(name))
    toolkit = os.path.join(root, "..", "platform", "ui", "faces")
    os.makedirs(toolkit, exist_ok=True)
    for kind, (picture, colours, label) in TOOLKIT_FACES.items():
        for units, (w, h) in TOOLKIT_FACE_SIZES.items():
            for state in ("up", "pressed", "focused"):
                name = f"{kind}_{units}_{state}"
                with open(os.path.join(toolkit, name + ".xpm"), "w") as f:
                    face = dialog_face(w, h, doubled(picture), colours, label, state,
                        mnemonic=kind in ("yes", "no"))
                    f.write(face.xpm(name))
    drawings = {}
    for i in range(4):
        drawings[f"disc{i + 1}"] = disc(i)
    for i in range(2):
        drawings[f"cd_rom{i + 1}"] = cd_rom(i)
        drawings[f"speaker{i + 1}"] = speaker(i)
        drawings[f"speaker{i + 3}"] = cabinet(i)
        drawings[f"line{i + 1}"] = scope(i)
        drawings[f"bopra{i + 1}"] = bopper(i)
    for name, canvas in drawings.items():
        with open(os.path.join(icons, name + ".xpm"), "w") as f:
            f.write(canvas.xpm(name))
    bitmaps = os.path.join(root, "bitmaps")
    os.makedirs(bitmaps, exist_ok=True)
    with open(os.path.join(bitmaps, "about.xpm"), "w") as f:
        f.write(about().xpm("about"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
