"""The monster horde: a crowd of black silhouettes against a red sky -
a horned brute, a bulky one, a spiky one and one whose eyes glow red -
with tufts of grass at their feet."""

import numpy as np

from _town import Canvas
from pixelart import rgb

SIZE = (42, 48)

SKY = '#C81818'
SKY_LOW = '#D83420'        # a slightly brighter band low down
RIM = '#E85030'            # thin light edge that parts one monster from the one behind
SHADOW = '#000000'
EYES = '#FF4040'

TUFT = ['#...#..', '.#.#.#.', '.#.##..', '..###..', '.#####.']


def layer(c, shape):
    """Draw one monster in front of what is already there: shape(canvas)
    paints it in SHADOW on a blank canvas; it is copied over with a one
    pixel rim so its outline stays readable against the crowd."""
    tmp = Canvas(c.width, c.height, '#FFFFFF')
    shape(tmp)
    mask = np.all(tmp.pixels == np.array(rgb(SHADOW), dtype=np.uint8), axis=2)
    grown = mask.copy()
    grown[1:, :] |= mask[:-1, :]
    grown[:-1, :] |= mask[1:, :]
    grown[:, 1:] |= mask[:, :-1]
    grown[:, :-1] |= mask[:, 1:]
    behind = np.all(c.pixels == np.array(rgb(SHADOW), dtype=np.uint8), axis=2)
    c.pixels[grown & ~mask & behind] = rgb(RIM)
    c.pixels[mask] = rgb(SHADOW)
    eyes = np.all(tmp.pixels == np.array(rgb(EYES), dtype=np.uint8), axis=2)
    c.pixels[eyes] = rgb(EYES)


def red_eyed(c):
    # back middle: pointed ears, a hunched body, glowing slanted eyes
    c.ellipse(20.5, 14, 4.5, 4, SHADOW)
    c.polygon([(16, 11), (15, 6), (19, 10)], SHADOW)
    c.polygon([(25, 11), (26, 6), (22, 10)], SHADOW)
    c.polygon([(16, 17), (25, 17), (27, 32), (14, 32)], SHADOW)
    c.sprite(18, 13, ['##.##', '.#.#.'], {'#': EYES})


def horned(c):
    # left: the horned brute, long arms hanging at its sides
    c.ellipse(7, 12, 3.5, 4, SHADOW)
    c.polyline([(4, 10), (2, 8), (2, 5), (3, 3)], SHADOW, 2)
    c.polyline([(10, 10), (12, 8), (12, 5), (11, 3)], SHADOW, 2)
    c.polygon([(2, 17), (12, 17), (10, 30), (4, 30)], SHADOW)     # chest
    c.rect(3, 30, 3, 13, SHADOW)                                  # legs
    c.rect(8, 30, 3, 13, SHADOW)
    c.polyline([(1, 18), (0, 25), (0, 31)], SHADOW, 2)            # arms
    c.polyline([(13, 18), (14, 25), (14, 31)], SHADOW, 2)


def spiky(c):
    # right: a snouted beast with a ridge of short spines over head and back
    c.ellipse(34, 19, 4, 3.5, SHADOW)
    c.polygon([(31, 18), (27, 20), (28, 22), (32, 22)], SHADOW)   # snout
    for bx, by, tx, ty in ((32, 17, 30, 10), (35, 16, 35, 8), (38, 17, 40, 10),
                           (40, 21, 43, 16), (41, 27, 43, 23)):
        c.polygon([(bx - 2, by), (tx, ty), (bx + 2, by)], SHADOW)
    c.polygon([(31, 22), (40, 21), (41, 43), (30, 43)], SHADOW)
    c.polyline([(31, 25), (28, 28), (27, 31)], SHADOW, 2)          # clawed arm
    c.px(26, 32, SHADOW)
    c.px(28, 32, SHADOW)


def bulky(c):
    # front: a great hump of a body, a small head and stubby ears
    c.ellipse(21, 36.5, 9.5, 7.5, SHADOW)
    c.rect(12, 37, 19, 6, SHADOW)
    c.ellipse(21, 28, 3.5, 3, SHADOW)
    c.rect(18, 24, 1, 2, SHADOW)
    c.rect(24, 24, 1, 2, SHADOW)


def draw():
    w, h = SIZE
    c = Canvas(w, h, SKY)
    c.rect(0, 30, w, h - 30, SKY_LOW)

    # the crowd, back to front
    for monster in (red_eyed, horned, spiky, bulky):
        layer(c, monster)

    # tufts of grass along the bottom
    for gx, gy in ((-1, 43), (8, 43), (17, 43), (26, 43), (35, 43)):
        c.sprite(gx, gy, TUFT, {'#': SHADOW})
    return c
