"""The demon king's castle at night: grey battlements round a wooden double
door, a red carpet running out over the dark blue ground, and the horned
king himself standing black against the sky on the gatehouse."""

from _town import (Canvas, NIGHT_SKY, NIGHT_GROUND, castle, carpet,
                   demon_silhouette)

SIZE = (117, 91)

STAR = '#C8D0F8'
MOON = '#F0E8B0'
GROUND_LINE = '#060A28'


def draw():
    w, h = SIZE
    c = Canvas(w, h, NIGHT_SKY)

    # a few stars and a thin moon in the dark blue sky
    for sx, sy in ((6, 5), (19, 12), (31, 3), (84, 4), (97, 13), (110, 6), (72, 9), (48, 2)):
        c.px(sx, sy, STAR)
    c.circle(100, 12, 4, MOON)
    c.circle(102, 11, 3.5, NIGHT_SKY)

    # dark blue ground
    ground = 72
    c.rect(0, ground, w, h - ground, NIGHT_GROUND)
    c.rect(0, ground, w, 1, GROUND_LINE)

    # the castle, its door on the ground line
    cx, top = castle(c, 8, 24, w - 16, 50, ground)

    # red carpet from the door to the bottom edge
    carpet(c, cx - 0.5, ground + 1, h - 1, 14, 32)

    # the demon king on the gatehouse
    demon_silhouette(c, cx, top + 1)
    return c
