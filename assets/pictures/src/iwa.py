"""A grey boulder lying in the road, split by black cracks. Lit from the
upper left; the game shows it a little taller than drawn."""

from pixelart import Canvas
from _bonus_kit import GREEN, shape, mask_of

SIZE = (51, 48)

LINE = '#141418'
STONE = '#9A9AA4'         # grey rock
STONE_SHINE = '#C8C8D2'
STONE_LIGHT = '#E8E8F0'
STONE_SHADE = '#6A6A76'
STONE_DARK = '#44444E'
CRACK = '#000000'         # black cracks

OUTLINE = [(3, 44), (1, 34), (4, 22), (10, 12), (19, 5), (30, 3), (40, 7),
           (46, 15), (49, 27), (50, 38), (47, 46), (30, 47), (12, 47)]

# cracks as broken lines, each a list of points
CRACKS = [
    [(24, 4), (22, 10), (25, 15), (23, 21), (26, 26)],
    [(23, 21), (18, 24), (15, 30), (10, 33)],
    [(26, 26), (31, 30), (30, 36), (34, 41), (33, 46)],
    [(44, 12), (40, 17), (42, 22)],
    [(6, 38), (11, 40), (13, 45)],
]


def draw():
    c = Canvas(*SIZE, background=GREEN)

    # -- the boulder's body, in four bands of light ----------------------------
    shape(c, OUTLINE, STONE)
    inside = mask_of(c, STONE)

    def clipped(paint):
        before = c.pixels.copy()
        paint()
        c.pixels[~inside] = before[~inside]

    clipped(lambda: (
        c.ellipse(37, 40, 22, 14, STONE_SHADE),              # shadowed underside
        c.ellipse(44, 44, 14, 8, STONE_DARK),
        c.ellipse(21, 15, 14, 9, STONE_SHINE),               # lit crown
        c.ellipse(18, 12, 6, 3.5, STONE_LIGHT),
        c.line(1, 34, 4, 23, STONE_SHINE),
    ))
    # flat facets: a few straight ridges catching the light
    clipped(lambda: (
        c.line(8, 26, 17, 20, STONE_SHINE),
        c.line(34, 12, 41, 18, STONE_SHINE),
        c.line(38, 30, 46, 26, STONE_SHADE),
        c.line(5, 42, 20, 44, STONE_SHADE),
    ))

    # -- cracks, with a lit lip along one side -----------------------------------
    for crack in CRACKS:
        clipped(lambda crack=crack: c.polyline([(x + 1, y) for x, y in crack], STONE_LIGHT))
        clipped(lambda crack=crack: c.polyline(crack, CRACK))

    # -- outline ---------------------------------------------------------------------
    c.polyline(OUTLINE + [OUTLINE[0]], LINE)
    return c
