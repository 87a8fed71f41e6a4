"""Ending picture: the shop doing business on the green, the manager and
the clerk behind its counter; next door a stall laid out with herbs, a
golden lamp, a dagger and a first-aid box, where the hero points over at
the shop beside the general store's president."""

from _town import (Canvas, INK, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, clerk,
                   gs_president, hero, manager, shop)

SIZE = (275, 135)

GREEN = '#3CA048'          # the meadow behind everything
GREEN_DARK = '#2C7C36'
GREEN_LIGHT = '#6CC060'
HEDGE = '#24682C'
FRAME = '#1E5A26'
FRAME_LIGHT = '#58A858'
CANOPY = '#2C58B8'
CANOPY_LIGHT = '#F0F0F0'
HERB = '#38A028'
HERB_DARK = '#1C6014'
GOLD = '#F0C020'
GOLD_DARK = '#B08010'
GOLD_LIGHT = '#FFF090'
BLADE = '#D0D8E0'
BLADE_DARK = '#8890A0'
CROSS = '#E02020'


def herbs(c, x, y):
    """A bundle of herbs tied at the stems, standing on row y."""
    c.sprite(x, y - 10, [
        '.k.kk.k.',
        'kgkggkgk',
        'kggGgggk',
        '.kgggGk.',
        'kgGgggk.',
        '.kggGgk.',
        '..kggk..',
        '...kk...',
        '..kbbk..',
        '...kk...',
        '...kk...',
    ], {'k': INK, 'g': HERB, 'G': HERB_DARK, 'b': '#C08040'})


def lamp(c, x, y):
    """A golden oil lamp with a long spout, sitting on row y."""
    c.sprite(x, y - 8, [
        '.....kk.......',
        '....kLLk......',
        '..kkkggkkk....',
        '.kLLgggggGk..k',
        'kgLggggggGGkkk',
        'k.kgggggGGGk..',
        '...kkgggGkk...',
        '...kkkkkkkk...',
    ], {'k': INK, 'g': GOLD, 'G': GOLD_DARK, 'L': GOLD_LIGHT})
    c.px(x + 1, y - 3, GOLD_DARK)   # the handle loop


def dagger(c, x, y):
    """A dagger lying flat on the table, point to the right."""
    c.sprite(x, y - 6, [
        '.....kk..............',
        '.kkkkkgkkkkkkkkkkkk..',
        'kwwwwkgkBBBBBBBBBBBkk',
        'kWWWWkgkbbbbbbbbbbbbk',
        '.kkkkkgkkkkkkkkkkkkk.',
        '.....kk..............',
    ], {'k': INK, 'b': BLADE_DARK, 'B': BLADE, 'g': GOLD, 'w': WOOD, 'W': WOOD_DARK})


def first_aid(c, x, y):
    """A white box with a red cross on its front, sitting on row y."""
    c.rect(x, y - 10, 13, 10, INK)
    c.rect(x + 1, y - 9, 11, 8, WHITE)
    c.rect(x + 1, y - 2, 11, 1, '#C8C8D0')
    c.rect(x + 5, y - 8, 3, 6, CROSS)
    c.rect(x + 3, y - 6, 7, 2, CROSS)


def stall(c, x, y, w, h, people):
    """An open-air stall: posts, a striped canopy, a table of goods in
    front and room behind it for people (drawn by people(c, x, y))."""
    # posts and the back cloth
    c.rect(x + 2, y + 8, w - 4, h - 8, GREEN_DARK)
    for px in (x, x + w - 4):
        c.rect(px, y + 4, 4, h - 4, INK)
        c.rect(px + 1, y + 4, 2, h - 4, WOOD)
        c.rect(px + 1, y + 4, 1, h - 4, WOOD_LIGHT)
    # the people behind the table
    people(c)
    # canopy with a scalloped edge
    c.rect(x - 3, y, w + 6, 10, INK)
    for i in range(w + 4):
        c.rect(x - 2 + i, y + 1, 1, 8, CANOPY if (i // 6) % 2 == 0 else CANOPY_LIGHT)
    for i in range(0, w + 4, 6):
        c.rect(x - 2 + i + 1, y + 9, 4, 2, INK)
        c.rect(x - 2 + i + 2, y + 9, 2, 1, CANOPY if (i // 6) % 2 == 0 else CANOPY_LIGHT)
    # the table: a top board and a plank front
    ty = y + h - 30
    c.rect(x - 2, ty, w + 4, 30, INK)
    c.rect(x - 1, ty + 1, w + 2, 3, WOOD_LIGHT)
    c.rect(x - 1, ty + 4, w + 2, 25, WOOD)
    for j in range(ty + 10, y + h, 6):
        c.rect(x - 1, j, w + 2, 1, WOOD_DARK)
    return ty


def draw():
    w, h = SIZE
    c = Canvas(w, h, GREEN)

    # the green: a hedge along the back, grass in front with a few tufts
    c.rect(0, 0, w, 30, HEDGE)
    for i in range(0, w, 9):
        c.ellipse(i + 4, 30, 6, 4, HEDGE)
    c.rect(0, 36, w, 1, GREEN_LIGHT)
    for gx, gy in ((140, 122), (268, 110), (8, 124), (200, 127)):
        c.sprite(gx, gy, ['k.k.k', '.kkk.'], {'k': GREEN_DARK})

    # the shop, with the manager and the clerk behind its counter
    def staff(c, room):
        rx, ry, rw, rh = room
        top = ry + rh - 27                     # heads well above the counter
        manager(c, rx + 4, top, body_h=20)
        clerk(c, rx + 20, top, body_h=20)

    shop(c, 8, 22, 128, 104, split=66, people=staff)

    # the stall next door
    def sellers(c):
        hero(c, 176, 62, body_h=22)
        gs_president(c, 214, 60, body_h=24)

    ty = stall(c, 158, 44, 106, 80, sellers)
    # goods laid out on the table
    herbs(c, 164, ty)
    herbs(c, 173, ty)
    lamp(c, 190, ty)
    dagger(c, 207, ty)
    first_aid(c, 234, ty)

    # frame round the scene
    c.frame(0, 0, w, h, FRAME, 4)
    c.frame(0, 0, w, h, INK)
    c.rect(1, 1, w - 2, 1, FRAME_LIGHT)
    c.rect(1, 1, 1, h - 2, FRAME_LIGHT)
    c.frame(3, 3, w - 6, h - 6, INK)
    return c
