"""A tall thin tree by the road: a brown trunk with short bare branches and
a few tufts of leaves. The game stretches it to nearly three times its
height, so the leaf tufts are drawn flat to come out round."""

from pixelart import Canvas
from _bonus_kit import GREEN, shape, limb

SIZE = (30, 64)

LINE = '#1E1008'
BARK = '#8A5424'          # brown trunk
BARK_SHADE = '#5A3414'
BARK_SHINE = '#B4783C'
LEAF = '#1E8A28'          # leaves, darker than the grass-green box
LEAF_SHADE = '#0E5418'
LEAF_SHINE = '#6CCC3C'

# short branches: (from, to) and a leaf tuft at the end of some
BRANCHES = [
    ((12, 47), (5, 41)),
    ((17, 35), (25, 28)),
    ((12, 24), (4, 17)),
    ((17, 15), (24, 8)),
    ((14, 5), (10, 0)),
    ((15, 5), (20, 1)),
]
TUFTS = [(5, 39), (25, 26), (4, 15), (23, 6), (15, 3)]


def _tuft(c, x, y):
    c.ellipse(x, y, 4.5, 2.5, LEAF)
    c.ellipse_outline(x, y, 4.5, 2.5, LINE)
    c.line(x - 2, y + 1, x + 2, y + 1, LEAF_SHADE)
    c.px(x - 2, y - 1, LEAF_SHINE)
    c.px(x - 1, y - 1, LEAF_SHINE)
    c.px(x + 2, y, LEAF_SHINE)


def draw():
    c = Canvas(*SIZE, background=GREEN)

    # -- branches (behind the trunk) ----------------------------------------
    for start, end in BRANCHES:
        limb(c, start, end, 3, 2, BARK, LINE)

    # -- trunk, flaring into roots at the foot -------------------------------
    shape(c, [(12, 2), (17, 2), (18, 56), (21, 61), (24, 63), (5, 63), (8, 61),
              (11, 56)], BARK, LINE)
    c.line(13, 4, 12, 56, BARK_SHINE)                     # lit side
    c.line(16, 4, 17, 58, BARK_SHADE)                     # shaded side
    for x, y0, y1 in ((14, 10, 18), (15, 27, 36), (14, 44, 52), (15, 55, 60)):
        c.line(x, y0, x, y1, BARK_SHADE)                  # bark grain
    c.rect(14, 39, 2, 3, LINE)                            # knot hole
    c.line(9, 62, 19, 62, BARK_SHADE)

    # -- leaves -------------------------------------------------------------
    for x, y in TUFTS:
        _tuft(c, x, y)
    return c
