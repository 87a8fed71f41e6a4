"""The food shop in town: a dark red signboard reading FOOD in purple over
a plank-walled shop with a counter window (a box on the counter), a door
and an awninged window."""

from _town import (Canvas, INK, SHOP_RED, SHOP_RED_DARK, SHOP_RED_LIGHT,
                   STONE, STONE_DARK, WOOD_DARK, counter_window, door,
                   plank_wall, text, text_width, window)

SIZE = (95, 82)

LETTER = '#B458F0'         # purple lettering
LETTER_LIGHT = '#DCA8FF'
SKY = '#78B8F0'


def draw():
    w, h = SIZE
    c = Canvas(w, h, SKY)

    # plank front of the shop, eaves along the top
    plank_wall(c, 0, 22, w, h - 26)
    c.rect(0, 21, w, 2, WOOD_DARK)
    c.frame(0, 0, w, h, INK)

    # signboard across the top, held by two posts
    c.rect(0, 0, w, 22, INK)
    c.rect(2, 2, w - 4, 18, SHOP_RED)
    c.rect(2, 2, w - 4, 1, SHOP_RED_LIGHT)
    c.rect(2, 19, w - 4, 1, SHOP_RED_DARK)
    for bx in (4, w - 6):                          # nail heads
        c.px(bx, 4, SHOP_RED_LIGHT)
        c.px(bx, 17, SHOP_RED_LIGHT)
    # FOOD in doubled purple letters with a dark drop shadow
    word = 'FOOD'
    tw = text_width(word, bold=2, gap=3)
    tx = (w - tw) // 2
    text(c, tx, 4, word, LETTER, bold=2, gap=3, shadow=INK, tall=2)
    text(c, tx, 4, word, LETTER, bold=2, gap=3, tall=2)
    for i in range(tx, tx + tw):                   # lit top edge of each letter
        if c.get(i, 4) == (0xB4, 0x58, 0xF0):
            c.px(i, 4, LETTER_LIGHT)

    # counter window with a box on the counter
    counter_window(c, 5, 27, 42, 36)

    # door and awninged window on the right
    door(c, 53, 45, 14, 33)
    window(c, 74, 40, 14, 11)

    # stone step along the bottom
    c.rect(0, h - 4, w, 4, STONE_DARK)
    c.rect(0, h - 4, w, 1, STONE)
    c.rect(0, h - 1, w, 1, INK)
    c.rect(0, 0, 1, h, INK)
    c.rect(w - 1, 0, 1, h, INK)
    return c
