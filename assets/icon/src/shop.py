"""The icon from 32 pixels up: the shop drawn from shapes.

Every measurement is in whole pixels and comes from the table LAYOUT, one
row per size, so each size can be set by hand: where a line falls, how
thick the outline is, how many stripes the awning has and how many bottles
stand on the shelf. Details appear only where the size has room for them.
"""

import numpy as np
from PIL import Image

from pixelart import Canvas, rgb

KEY = '#FF00FF'            # drawn as transparent

LINE = '#24141A'
AWNING = '#F08A1C'         # orange stripes
AWNING_SHADE = '#C0601A'
CREAM = '#FFE6B0'          # cream stripes
CREAM_SHADE = '#E0B880'
RED = '#A01E26'            # the booth's dark red boards
RED_LIGHT = '#C8323A'
RED_SHADE = '#6E1018'
FRAME = '#F8A030'          # the counter window's orange frame
FRAME_LIGHT = '#FFD070'
INSIDE = '#2E1A14'         # the dark shop behind the window
SHELF = '#7A4A28'
LEDGE = '#FFB848'          # the counter
LEDGE_SHADE = '#D07820'
STEP = '#A0A0A8'
STEP_SHADE = '#707078'
BOTTLES = ['#4878E8', '#38B048', '#E04850', '#E8B830', '#A060D8']
CORK = '#C89058'
GLINT = '#FFFFFF'
BOX = '#F4D8A0'
BOX_SHADE = '#C8A060'

# size: line width, awning (top, stripes' bottom, tongue depth, stripes),
#       booth (left, right, bottom), window (left, right, top, bottom),
#       shelf row, bottle (width, height), counter height, step height,
#       board spacing (0: none), and whether to add highlights and a box
LAYOUT = {
    32: dict(line=1, aw_top=2, aw_bottom=9, tongue=2, stripes=7, aw_left=0, aw_right=31,
             left=3, right=28, bottom=27, win_left=6, win_right=25, win_top=13, win_bottom=23,
             shelf=18, bottle=(2, 4), counter=2, step=2, boards=0, shine=False, box=False),
    48: dict(line=1, aw_top=3, aw_bottom=14, tongue=3, stripes=7, aw_left=1, aw_right=46,
             left=5, right=42, bottom=41, win_left=9, win_right=38, win_top=20, win_bottom=35,
             shelf=27, bottle=(3, 6), counter=3, step=3, boards=4, shine=False, box=True),
    64: dict(line=1, aw_top=4, aw_bottom=19, tongue=4, stripes=7, aw_left=1, aw_right=62,
             left=6, right=57, bottom=55, win_left=12, win_right=51, win_top=26, win_bottom=47,
             shelf=36, bottle=(4, 8), counter=4, step=4, boards=5, shine=True, box=True),
    128: dict(line=2, aw_top=8, aw_bottom=38, tongue=8, stripes=7, aw_left=3, aw_right=124,
              left=13, right=114, bottom=110, win_left=24, win_right=103, win_top=52, win_bottom=94,
              shelf=72, bottle=(8, 16), counter=8, step=8, boards=9, shine=True, box=True),
    256: dict(line=4, aw_top=16, aw_bottom=76, tongue=16, stripes=7, aw_left=6, aw_right=249,
              left=26, right=229, bottom=220, win_left=48, win_right=207, win_top=104, win_bottom=188,
              shelf=144, bottle=(16, 32), counter=16, step=16, boards=18, shine=True, box=True),
}


def _grow(mask, steps):
    out = mask.copy()
    for _ in range(steps):
        g = out.copy()
        g[1:, :] |= out[:-1, :]
        g[:-1, :] |= out[1:, :]
        g[:, 1:] |= out[:, :-1]
        g[:, :-1] |= out[:, 1:]
        out = g
    return out


def _box(size, x0, y0, x1, y1):
    """Mask of the pixels x0..x1, y0..y1, both ends included."""
    m = np.zeros((size, size), dtype=bool)
    m[max(y0, 0):y1 + 1, max(x0, 0):x1 + 1] = True
    return m


def _paint(c, mask, colour, line=0):
    if line:
        c.pixels[_grow(mask, line)] = rgb(LINE)
    c.pixels[mask] = rgb(colour)


def _awning(c, L):
    s, t = c.width, L['line']
    x0, x1 = L['aw_left'] + t, L['aw_right'] - t
    top, bottom, n = L['aw_top'] + t, L['aw_bottom'], L['stripes']
    width = x1 - x0 + 1
    edges = [x0 + round(i * width / n) for i in range(n + 1)]
    ys, xs = np.mgrid[0:s, 0:s]
    whole = np.zeros((s, s), dtype=bool)
    stripes = []
    for i in range(n):
        a, b = edges[i], edges[i + 1] - 1
        m = _box(s, a, top, b, bottom)
        # each stripe ends in a rounded tongue
        cx, rx, ry = (a + b) / 2, (b - a + 1) / 2, L['tongue']
        m |= (((xs - cx) / rx) ** 2 + ((ys - bottom) / (ry + 0.5)) ** 2 <= 1.0) & (ys > bottom)
        stripes.append(m)
        whole |= m
    c.pixels[_grow(whole, t)] = rgb(LINE)
    for i, m in enumerate(stripes):
        light, shade = (AWNING, AWNING_SHADE) if i % 2 == 0 else (CREAM, CREAM_SHADE)
        c.pixels[m] = rgb(light)
        if L['shine'] or s >= 48:
            # the fold under the roll at the top and the curl of each tongue
            fold = m & (ys >= bottom - max(1, L['tongue'] // 2) + 1)
            c.pixels[fold & (ys > bottom)] = rgb(shade)
    return whole


def _bottles(c, L, x0, x1, shelf):
    bw, bh = L['bottle']
    t = L['line']
    gap = max(1, bw // 2 + (1 if bw >= 4 else 0))
    room = x1 - x0 + 1
    count = max(1, min(len(BOTTLES), (room + gap) // (bw + gap + (2 * t if bw >= 6 else 0))))
    span = count * bw + (count - 1) * gap
    if bw >= 6:
        span += count * 2 * t
    start = x0 + (room - span) // 2
    x = start
    for i in range(count):
        colour = BOTTLES[i % len(BOTTLES)]
        neck_w = max(1, bw // 3 + (bw % 3 == 2))
        neck_h = max(1, bh // 4)
        left = x + (t if bw >= 6 else 0)
        body = _box(c.width, left, shelf - bh + neck_h, left + bw - 1, shelf - 1)
        nx = left + (bw - neck_w) // 2
        neck = _box(c.width, nx, shelf - bh, nx + neck_w - 1, shelf - bh + neck_h - 1)
        if bw >= 6:
            _paint(c, body | neck, colour, t)
            c.pixels[neck] = rgb(CORK)
            glint = _box(c.width, left + t, shelf - bh + neck_h + t, left + t + max(1, bw // 6) - 1,
                         shelf - bh + neck_h + t + max(2, bh // 4) - 1)
            c.pixels[glint] = rgb(GLINT)
        else:
            c.pixels[body] = rgb(colour)
            c.pixels[neck] = rgb(colour if bw < 3 else CORK)
            if bw >= 3:
                c.px(left, shelf - bh + neck_h + 1, GLINT)
        x += bw + gap + (2 * t if bw >= 6 else 0)


def draw(size):
    L = LAYOUT[size]
    t = L['line']
    c = Canvas(size, size, KEY)

    # the step the booth stands on
    step = _box(size, L['left'] - t - max(1, t), L['bottom'] + 1, L['right'] + t + max(1, t),
                L['bottom'] + L['step'])
    _paint(c, step, STEP, t)
    if L['step'] >= 3:
        c.pixels[step & _box(size, 0, L['bottom'] + L['step'] - max(1, L['step'] // 3) + 1, size, size)] = rgb(STEP_SHADE)

    # the booth: dark red boards
    booth = _box(size, L['left'], L['aw_bottom'], L['right'], L['bottom'])
    _paint(c, booth, RED, t)
    if L['boards']:
        for x in range(L['left'] + L['boards'] - 1, L['right'], L['boards']):
            c.pixels[booth & _box(size, x, 0, x + max(1, t // 2) - 1, size)] = rgb(RED_SHADE)
    if L['shine']:
        c.pixels[booth & _box(size, L['left'], 0, L['left'] + t - 1, size)] = rgb(RED_LIGHT)

    # the counter window: orange frame, dark inside, a shelf of bottles
    f = max(1, t) * (2 if size >= 48 else 1)
    wl, wr, wt, wb = L['win_left'], L['win_right'], L['win_top'], L['win_bottom']
    frame = _box(size, wl, wt, wr, wb)
    _paint(c, frame, FRAME, t)
    inside = _box(size, wl + f, wt + f, wr - f, wb - L['counter'] - f + 1)
    c.pixels[inside] = rgb(INSIDE)
    if L['shine']:
        c.pixels[frame & ~inside & _box(size, wl, wt, wr, wt + t - 1)] = rgb(FRAME_LIGHT)
    shelf = L['shelf']
    c.pixels[inside & _box(size, 0, shelf, size, shelf + max(1, t) - 1)] = rgb(SHELF)
    _bottles(c, L, wl + f + max(1, t), wr - f - max(1, t), shelf)
    # the counter ledge across the bottom of the window
    ledge = _box(size, wl - t, wb - L['counter'] + 1, wr + t, wb)
    _paint(c, ledge, LEDGE, t)
    if L['counter'] >= 3:
        c.pixels[ledge & _box(size, 0, wb - max(1, L['counter'] // 3) + 1, size, wb)] = rgb(LEDGE_SHADE)
    if L['box']:
        bw = max(4, (wr - wl) // 5)
        bh = max(3, L['counter'] + t)
        bx = wr - f - max(1, t) - bw - max(1, t)
        box = _box(size, bx, wb - L['counter'] - bh + 1, bx + bw - 1, wb - L['counter'])
        _paint(c, box, BOX, t)
        if bh >= 6:
            c.pixels[box & _box(size, 0, wb - L['counter'] - bh // 3 + 1, size, size)] = rgb(BOX_SHADE)
            c.pixels[box & _box(size, bx + bw // 2 - t // 2, 0, bx + bw // 2 + max(1, t // 2) - 1, size)] = rgb(BOX_SHADE)

    # the striped awning over it all
    _awning(c, L)

    rgba = np.zeros((size, size, 4), dtype=np.uint8)
    rgba[..., :3] = c.pixels
    rgba[..., 3] = np.where(np.all(c.pixels == np.array(rgb(KEY), dtype=np.uint8), axis=2), 0, 255)
    rgba[rgba[..., 3] == 0, :3] = 0
    return Image.fromarray(rgba, 'RGBA')
