"""Ending picture: the shop's counter set up right beside the demon king's
castle, the clerk in the green hat serving from it, while a hooded customer
with a red face walks off at the lower right with a small box."""

from _town import (Canvas, INK, NIGHT_SKY, NIGHT_GROUND, SHOP_RED,
                   SHOP_RED_DARK, SHOP_RED_LIGHT, STONE, STONE_DARK,
                   carpet, castle, clerk, counter_window, demon_silhouette,
                   hooded, olive_frame)

SIZE = (123, 112)

STAR = '#C8D0F8'
GROUND_LINE = '#060A28'


def draw():
    w, h = SIZE
    c = Canvas(w, h, NIGHT_SKY)

    # night sky and the dark blue ground
    for sx, sy in ((10, 9), (24, 15), (38, 7), (57, 11), (112, 9), (96, 16), (8, 24)):
        c.px(sx, sy, STAR)
    ground = 74
    c.rect(0, ground, w, h - ground, NIGHT_GROUND)
    c.rect(0, ground, w, 1, GROUND_LINE)

    # the castle on the right, with its master on the gatehouse
    cx, top = castle(c, 50, 30, 68, 45, ground)
    demon_silhouette(c, cx, top + 1, small=True)
    carpet(c, cx - 0.5, ground + 1, h - 1, 12, 26)

    # the shop's stall on the left: red wall, roof edge and counter window
    sx, sy, sw, sh = 4, 34, 46, 50
    c.rect(sx, sy, sw, sh, SHOP_RED)
    for i in range(sx + 4, sx + sw, 6):
        c.rect(i, sy, 1, sh, SHOP_RED_DARK)
    c.rect(sx, sy - 4, sw + 1, 4, INK)
    c.rect(sx, sy - 3, sw, 2, SHOP_RED_DARK)
    c.rect(sx, sy, sw, 1, SHOP_RED_LIGHT)
    c.rect(sx + sw, sy - 4, 1, sh + 4, INK)
    c.rect(sx, sy + sh - 3, sw + 1, 3, STONE_DARK)
    c.rect(sx, sy + sh - 3, sw + 1, 1, STONE)

    # the clerk behind the counter
    def staff(c, room):
        rx, ry, rw, rh = room
        clerk(c, rx + 5, ry + 3, body_h=16)

    counter_window(c, sx + 4, sy + 4, sw - 8, 34, people=staff)

    # the hooded customer leaving with a small box
    hooded(c, 94, 80)

    olive_frame(c)
    return c
