"""Ending picture: the shop grown into a grand store on the main street,
its big red signboard showing the money bag. The manager and a black-haired
woman in red serve behind the counter while the president, in his pink
headband and orange robe, looks on from the right. The weapon shop's sign
hangs on the left; a grey building at the right has lettering and
awninged windows."""

from _town import (Canvas, INK, ORANGE_LIGHT,
                   SHOP_RED, SHOP_RED_DARK, SHOP_RED_LIGHT, STONE, STONE_DARK,
                   STONE_LIGHT, WOOD, WOOD_DARK, awning, counter_window, door,
                   manager, money_bag, olive_frame, president, text,
                   text_width, window, woman)

SIZE = (247, 196)

SKY = '#88C8F0'
CLOUD = '#E8F4FC'
STREET = '#A89880'
STREET_DARK = '#857560'
STREET_LIGHT = '#C4B49C'
PLASTER = '#D8B888'        # the weapon shop's walls
PLASTER_DARK = '#B08C60'
ROOF = '#6A3A2A'
ROOF_DARK = '#48241A'
WORD_RED = '#D01818'
BLADE = '#D8E0E8'
BLADE_DARK = '#8890A0'
HILT = '#F0C020'
ROBE = '#F08828'
ROBE_DARK = '#B85A10'


def weapon_sign(c, x, y):
    """The weapon shop's hanging board: a sword laid across a knife."""
    c.rect(x + 3, y - 4, 1, 4, INK)                       # chains
    c.rect(x + 22, y - 4, 1, 4, INK)
    c.rect(x - 2, y - 5, 30, 2, INK)                      # iron bracket
    c.rect(x, y, 26, 22, INK)
    c.rect(x + 1, y + 1, 24, 20, WOOD)
    c.rect(x + 1, y + 1, 24, 1, '#B07038')
    c.rect(x + 1, y + 20, 24, 1, WOOD_DARK)
    # the knife, from lower right to upper left
    c.line(x + 8, y + 6, x + 15, y + 13, BLADE_DARK, 2)
    c.line(x + 8, y + 5, x + 15, y + 12, BLADE)
    c.line(x + 16, y + 14, x + 19, y + 17, INK, 2)
    # the sword on top, from lower left to upper right
    c.line(x + 9, y + 15, x + 20, y + 4, BLADE_DARK, 2)
    c.line(x + 9, y + 14, x + 20, y + 3, BLADE)
    c.line(x + 5, y + 14, x + 9, y + 18, HILT, 2)         # cross guard
    c.line(x + 6, y + 17, x + 4, y + 19, WOOD_DARK, 2)    # grip
    c.px(x + 3, y + 20, HILT)


def president_standing(c, x, y):
    """The president full length: robe down to the sandals."""
    president(c, x, y, body_h=16)
    c.rect(x - 2, y + 26, 14, 11, INK)                    # robe skirt
    c.rect(x - 1, y + 26, 12, 10, ROBE)
    c.rect(x + 7, y + 26, 3, 10, ROBE_DARK)
    c.rect(x + 4, y + 26, 1, 10, ROBE_DARK)
    c.rect(x - 1, y + 37, 5, 2, INK)                      # sandals
    c.rect(x + 6, y + 37, 5, 2, INK)
    c.rect(x + 2, y + 20, 6, 3, '#F8C890')                # hands folded in front
    c.rect(x + 2, y + 20, 6, 1, INK)


def draw():
    w, h = SIZE
    c = Canvas(w, h, SKY)

    # sky with a couple of clouds
    c.ellipse(30, 14, 10, 4, CLOUD)
    c.ellipse(38, 11, 7, 4, CLOUD)
    c.ellipse(212, 10, 9, 3.5, CLOUD)

    street = 170
    # --- street
    c.rect(0, street, w, h - street, STREET)
    c.rect(0, street, w, 1, INK)
    for n, j in enumerate(range(street + 5, h, 6)):
        c.rect(0, j, w, 1, STREET_DARK)
        for i in range((n % 2) * 6, w, 12):
            c.rect(i, j - 5, 1, 5, STREET_DARK)
            c.px(i + 1, j - 5, STREET_LIGHT)

    # --- left: the weapon shop, plaster walls under a tiled roof
    lx, lw = 0, 61
    c.polygon([(lx - 2, 36), (lx + 20, 24), (lx + lw + 2, 36)], INK)
    c.polygon([(lx, 35), (lx + 20, 25), (lx + lw, 35)], ROOF)
    c.rect(lx, 36, lw, street - 36, PLASTER)
    c.rect(lx, 33, lw + 1, 4, INK)
    c.rect(lx, 34, lw, 2, ROOF_DARK)
    c.rect(lx + lw, 33, 1, street - 33, INK)
    c.rect(lx + lw - 4, 37, 3, street - 37, PLASTER_DARK)
    window(c, 10, 56, 14, 12, with_awning=False)
    window(c, 34, 56, 14, 12, with_awning=False)
    door(c, 28, 128, 16, street - 128)
    weapon_sign(c, 16, 92)

    # --- right: the grey building with its lettering and awninged windows
    gx = 184
    c.rect(gx, 20, w - gx, street - 20, STONE)
    for j in range(24, street, 6):
        c.rect(gx, j, w - gx, 1, STONE_DARK)
    c.rect(gx, 18, w - gx, 3, INK)
    c.rect(gx, 19, w - gx, 1, STONE_LIGHT)
    c.rect(gx, 18, 1, street - 18, INK)
    # two words: the first in red, the second in black, on a pale panel
    c.rect(gx + 4, 26, w - gx - 8, 26, INK)
    c.rect(gx + 5, 27, w - gx - 10, 24, STONE_LIGHT)
    for word, colour, wy in (('GRAND', WORD_RED, 29), ('OPEN', INK, 41)):
        text(c, gx + 5 + (w - gx - 10 - text_width(word, bold=2)) // 2, wy,
             word, colour, bold=2)
    window(c, gx + 10, 70, 14, 13)
    window(c, gx + 33, 70, 14, 13)
    window(c, gx + 10, 104, 14, 13)
    window(c, gx + 33, 104, 14, 13)

    # --- middle: the grand shop, red front and a huge signboard
    sx, sw = 62, 122
    c.rect(sx, 44, sw, street - 44, SHOP_RED)
    for i in range(sx + 4, sx + sw, 6):
        c.rect(i, 44, 1, street - 44, SHOP_RED_DARK)
    c.frame(sx - 1, 40, sw + 2, street - 39, INK)
    # the signboard, overhanging the front, with the money bag on it
    bx, by, bw, bh = sx - 6, 6, sw + 12, 40
    c.rect(bx, by, bw, bh, INK)
    c.rect(bx + 2, by + 2, bw - 4, bh - 4, SHOP_RED)
    c.rect(bx + 2, by + 2, bw - 4, 1, SHOP_RED_LIGHT)
    c.rect(bx + 2, by + bh - 3, bw - 4, 1, SHOP_RED_DARK)
    c.frame(bx + 4, by + 4, bw - 8, bh - 8, ORANGE_LIGHT)
    for nx in (bx + 8, bx + bw - 9):                      # brass studs
        c.px(nx, by + 8, ORANGE_LIGHT)
        c.px(nx, by + bh - 9, ORANGE_LIGHT)
    money_bag(c, bx + bw // 2, by + 6, 30, 29)

    # the counter window with the two behind the counter
    def staff(c, room):
        rx, ry, rw, rh = room
        top = ry + rh - 27
        manager(c, rx + 30, top, body_h=20)
        woman(c, rx + 52, top, body_h=20)

    counter_window(c, sx + 6, 60, sw - 12, 66, people=staff)

    # panelled counter front below the window
    for px in range(sx + 8, sx + sw - 20, 28):
        c.frame(px, 132, 24, 28, SHOP_RED_DARK)
        c.rect(px + 1, 133, 22, 1, SHOP_RED_LIGHT)
    # awnings at the shop's ends and the stone footing
    c.rect(sx, street - 5, sw, 5, STONE_DARK)
    c.rect(sx, street - 5, sw, 1, STONE)
    awning(c, sx + 2, 52, sw - 4, 6)

    # --- the president, standing at the right in the street
    president_standing(c, 196, 134)

    olive_frame(c)
    return c
