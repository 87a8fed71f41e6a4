"""The inn: a grey two-storey house with a yellow INN sign between the
floors, two dark red doors and two windows, and a small arched passage at
the lower left, standing on spring green."""

from _town import (Canvas, INK, SHOP_RED, SHOP_RED_DARK, SHOP_RED_LIGHT,
                   STONE, STONE_DARK, STONE_LIGHT, GLASS, GLASS_LIGHT,
                   WOOD_DARK, ORANGE_LIGHT, text, text_width)

SIZE = (98, 92)

GREEN = '#00FF80'          # the town's spring green
ROOF = '#5C5C68'
ROOF_DARK = '#3C3C48'
ROOF_LIGHT = '#80808C'
WALL = STONE
WALL_DARK = STONE_DARK
WALL_LIGHT = STONE_LIGHT
SIGN = '#F8D820'
SIGN_DARK = '#C09810'
SIGN_LETTER = '#401808'


def inn_door(c, x, y, w, h):
    """A dark red door with two panels and a brass knob."""
    c.rect(x - 1, y - 1, w + 2, h + 1, INK)
    c.rect(x, y, w, h, SHOP_RED)
    c.rect(x, y, w, 1, SHOP_RED_LIGHT)
    c.frame(x + 2, y + 3, w - 4, h // 2 - 4, SHOP_RED_DARK)
    c.frame(x + 2, y + h // 2 + 1, w - 4, h // 2 - 4, SHOP_RED_DARK)
    c.rect(x + w - 3, y + h // 2, 2, 2, ORANGE_LIGHT)
    c.rect(x - 2, y - 3, w + 4, 2, INK)           # lintel
    c.rect(x - 1, y - 3, w + 2, 1, WALL_DARK)


def inn_window(c, x, y, w, h):
    """A tall window with a cross bar and shutter-coloured sill."""
    c.rect(x - 1, y - 1, w + 2, h + 2, INK)
    c.rect(x, y, w, h, GLASS)
    c.rect(x, y, w, 1, GLASS_LIGHT)
    c.line(x + 1, y + h - 3, x + 4, y + h - 6, GLASS_LIGHT)
    c.rect(x + w // 2, y, 1, h, WOOD_DARK)
    c.rect(x, y + h // 2 - 1, w, 1, WOOD_DARK)
    c.rect(x - 2, y + h + 1, w + 4, 2, INK)
    c.rect(x - 1, y + h + 1, w + 2, 1, WALL_LIGHT)


def draw():
    w, h = SIZE
    c = Canvas(w, h, GREEN)
    left, right = 6, w - 7                       # walls
    ground = h - 5

    # walls: stone courses over both floors
    c.rect(left, 22, right - left + 1, ground - 22, WALL)
    for n, j in enumerate(range(26, ground, 5)):
        c.rect(left, j, right - left + 1, 1, WALL_DARK)
        off = 5 if n % 2 else 0
        for i in range(left + off + 3, right, 10):
            c.rect(i, j - 4, 1, 4, WALL_DARK)
            c.px(i + 1, j - 4, WALL_LIGHT)
    c.frame(left, 22, right - left + 1, ground - 22 + 1, INK)
    # band between the two floors
    c.rect(left - 1, 52, right - left + 3, 3, INK)
    c.rect(left, 53, right - left + 1, 1, WALL_LIGHT)

    # roof: a dark grey slope with eaves overhanging the walls
    c.polygon([(left - 4, 22), (left + 8, 6), (right - 8, 6), (right + 4, 22)], INK)
    c.polygon([(left - 2, 21), (left + 9, 7), (right - 9, 7), (right + 2, 21)], ROOF)
    roof = c.get(w // 2, 12)
    for j in range(10, 21, 4):                   # rows of tiles, kept inside the slope
        for i in range(w):
            if c.get(i, j) == roof:
                c.px(i, j, ROOF_DARK)
    c.line(left + 10, 7, right - 10, 7, ROOF_LIGHT)
    c.rect(left - 4, 21, right - left + 9, 2, INK)
    # chimney
    c.rect(right - 22, 1, 7, 8, INK)
    c.rect(right - 21, 2, 5, 6, WALL_DARK)
    c.rect(right - 21, 2, 5, 1, WALL)

    # upper floor: two windows
    inn_window(c, 20, 30, 14, 15)
    inn_window(c, right - 30, 30, 14, 15)

    # yellow INN sign hanging over the band
    sw, sh = 30, 13
    sx = (w - sw) // 2
    c.rect(sx, 46, sw, sh, INK)
    c.rect(sx + 1, 47, sw - 2, sh - 2, SIGN)
    c.rect(sx + 1, 47 + sh - 3, sw - 2, 1, SIGN_DARK)
    c.rect(sx + 1, 47, 1, sh - 2, '#FFF080')
    word = 'INN'
    text(c, sx + (sw - text_width(word, gap=2)) // 2, 49, word, SIGN_LETTER, gap=2)

    # ground floor: a small arch at the lower left and two dark red doors
    ax, aw = left + 4, 10
    c.ellipse(ax + aw / 2 - 0.5, ground - 10, aw / 2 + 1, aw / 2 + 1, INK)
    c.rect(ax - 1, ground - 10, aw + 2, 10, INK)
    c.ellipse(ax + aw / 2 - 0.5, ground - 10, aw / 2 - 1, aw / 2 - 1, '#202830')
    c.rect(ax + 1, ground - 10, aw - 2, 10, '#202830')
    c.rect(ax + 1, ground - 3, aw - 2, 3, '#00B060')     # grass seen through it
    inn_door(c, 35, 64, 12, ground - 64)
    inn_door(c, 62, 64, 12, ground - 64)

    # doorstep and the line where the house meets the grass
    c.rect(left - 2, ground, right - left + 5, 2, WALL_DARK)
    c.rect(left - 2, ground + 2, right - left + 5, 1, INK)
    return c
