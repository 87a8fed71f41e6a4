"""The demon king's subordinate: a figure in a purple hooded cloak, a black
face with white slit eyes and a small white mouth, holding up a grey sheet;
on dark blue."""

from pixelart import Canvas
from _faces import box, edge, ell, fill, paint, poly, sprite

SIZE = (45, 43)

BACKGROUND = '#004080'
OUTLINE = '#100818'
CLOAK = '#8840B0'
CLOAK_SHADE = '#5A2478'
CLOAK_LIGHT = '#B070D8'
FACE = '#000000'
GLOW = '#FFFFFF'
SHEET = '#B8B8C0'
SHEET_SHADE = '#80808C'
SHEET_LIGHT = '#E0E0E8'


def draw():
    c = Canvas(*SIZE, BACKGROUND)

    # -- cloak falling from the shoulders ------------------------------------
    cloak = poly(c, [(1, 43), (6, 31), (14, 26), (30, 26), (38, 31), (43, 43)])
    paint(c, cloak, CLOAK, OUTLINE)
    fill(c, edge(cloak, 1, 0, 3), CLOAK_SHADE)
    fill(c, edge(cloak, -1, 0, 1) & box(c, 0, 30, 45, 13), CLOAK_LIGHT)
    c.line(12, 33, 10, 42, CLOAK_SHADE)           # folds
    c.line(33, 33, 35, 42, CLOAK_SHADE)

    # -- hood, pointed at the top --------------------------------------------
    hood = ell(c, 22, 18, 11, 11) | poly(c, [(12, 13), (19, 3), (24, 0), (26, 5), (33, 13)]) \
        | poly(c, [(11, 18), (33, 18), (35, 29), (9, 29)])
    paint(c, hood, CLOAK, OUTLINE)
    fill(c, edge(hood, 1, 0, 3), CLOAK_SHADE)
    fill(c, edge(hood, -1, 0, 1) & box(c, 0, 6, 45, 18), CLOAK_LIGHT)
    c.line(23, 2, 19, 8, CLOAK_LIGHT)

    # -- the dark face inside the hood, with a lit rim ----------------------
    opening = ell(c, 22, 19, 7.5, 8.5)
    paint(c, opening, FACE, CLOAK_LIGHT)
    fill(c, edge(opening, 0, -1, 1) & edge(opening, -1, 0, 2), CLOAK_SHADE)

    # -- white slit eyes and a small mouth ------------------------------------
    pal = {'W': GLOW}
    eye = ['WW....',
           'WWWWW.',
           '..WWWW']
    sprite(c, 15, 16, eye, pal)
    sprite(c, 24, 16, eye, pal, mirror=True)
    sprite(c, 21, 23, ['WWW',
                       '.W.'], pal)

    # -- the grey sheet, held up in both hands -----------------------------
    sheet = poly(c, [(13, 31), (31, 30), (32, 42), (14, 43)])
    paint(c, sheet, SHEET, OUTLINE)
    fill(c, edge(sheet, 1, 0, 1) | edge(sheet, 0, 1, 1), SHEET_SHADE)
    fill(c, edge(sheet, -1, 0, 1) & box(c, 0, 32, 45, 8), SHEET_LIGHT)
    for y in (34, 36, 38):                        # lines of writing
        c.line(17, y, 28, y - 1, SHEET_SHADE)
    for x, cuff in ((12, 9), (31, 34)):           # sleeves, dark hands at its corners
        sleeve = ell(c, cuff, 34, 3, 2.5)
        paint(c, sleeve, CLOAK, OUTLINE)
        fill(c, edge(sleeve, 0, 1, 1), CLOAK_SHADE)
        paint(c, ell(c, x, 32, 2, 2), FACE, OUTLINE)
    return c
