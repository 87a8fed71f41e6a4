"""The innkeeper: a small figure in a dark red hooded robe, frowning, one
hand held out to the left for his money. Drawn small and a little squat;
the game shows it well over twice as tall."""

from pixelart import Canvas
from _bonus_kit import GREEN, shape

SIZE = (22, 30)

LINE = '#180808'
ROBE = '#8A1420'          # dark red hooded robe
ROBE_SHADE = '#560A12'
ROBE_SHINE = '#B83038'
HOOD_INSIDE = '#2A0408'
SKIN = '#FFD83A'          # yellow face and hand
SKIN_SHADE = '#C89A18'
SHOE = '#201410'

# frowning face: brows drawn down to the nose, small eyes, sour mouth
FACE = [
    "b.......b",
    ".bb...bb.",
    "...b.b...",
    "..e...e..",
    "..e...e..",
    "...mmm...",
    "..m...m..",
]
FACE_PALETTE = {'b': LINE, 'e': LINE, 'm': LINE}


def draw():
    c = Canvas(*SIZE, background=GREEN)

    # -- shoes peeping out under the hem ----------------------------------
    c.rect(4, 27, 5, 3, SHOE)
    c.rect(11, 27, 5, 3, SHOE)

    # -- robe ------------------------------------------------------------------
    robe = [(6, 13), (16, 13), (18, 22), (20, 28), (2, 28), (4, 22)]
    shape(c, robe, ROBE)
    c.line(15, 14, 18, 27, ROBE_SHADE)                    # folds and shadow
    c.line(16, 14, 19, 27, ROBE_SHADE)
    c.line(11, 17, 10, 27, ROBE_SHADE)
    c.line(6, 18, 4, 26, ROBE_SHINE)
    c.polyline(robe + [robe[0]], LINE)

    # -- hood, its tip falling down the back ---------------------------------
    shape(c, [(15, 3), (20, 6), (21, 13), (18, 12), (16, 8)], ROBE_SHADE, LINE)
    c.ellipse(11.5, 8, 8, 7.5, ROBE)
    c.ellipse_outline(11.5, 8, 8, 7.5, LINE)
    c.line(8, 2, 12, 1, ROBE_SHINE)
    c.line(16, 4, 18, 10, ROBE_SHADE)

    # -- face in the hood's opening ---------------------------------------------
    c.ellipse(9.5, 9, 5.5, 5.5, HOOD_INSIDE)
    c.ellipse(9.5, 9.5, 4.6, 4.4, SKIN)
    c.line(11, 13, 13, 12, SKIN_SHADE)
    c.sprite(5, 6, FACE, FACE_PALETTE)

    # -- arm held out to the left, palm up ---------------------------------------
    shape(c, [(8, 15), (3, 16), (3, 21), (9, 20)], ROBE, LINE)
    c.line(4, 20, 8, 19, ROBE_SHADE)
    shape(c, [(0, 17), (3, 17), (4, 18), (4, 21), (0, 21)], SKIN, LINE)
    c.rect(1, 18, 2, 2, SKIN)
    c.px(1, 19, SKIN_SHADE)
    return c
