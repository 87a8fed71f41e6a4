"""The same stall with the black-haired merchant bowing deeply: we see the
crown of his head with the hair hanging down, his back rising behind it,
and his left arm stretched out to the side towards the goods."""

from _stall import (COAT, COAT_LIGHT, COAT_SHADE, HAIR_BLACK, HAIR_BLACK_LIGHT,
                    OUTLINE, SHIRT, SIZE, SKIN, SKIN_SHADE, merchant_layer,
                    resting_hands, stall)
from pixelart import rgb

HAIR_MID = '#3A3A56'


def draw():
    m = merchant_layer()

    # -- his back, bent over towards us ----------------------------------------
    m.ellipse(40, 36, 22, 14.3, COAT)
    m.rect(17, 36, 47, 22, COAT)
    m.ellipse_outline(40, 36, 22, 14.3, COAT_LIGHT)
    m.ellipse(41, 37, 21, 14.3, COAT)                # keep only the lit top-left rim
    m.polygon([(58, 30), (62, 38), (63, 58), (57, 58), (55, 40)], COAT_SHADE)
    # coat collar round the nape, a strip of shirt inside it
    m.ellipse(40, 28, 10, 4, COAT_SHADE)
    m.ellipse_outline(40, 28, 10, 4, OUTLINE)
    m.rect(33, 28, 15, 1, SHIRT)

    # -- the arm swept out to the left, palm up --------------------------------
    m.polygon([(25, 32), (14, 34), (14, 39), (25, 40)], COAT)
    m.line(15, 34, 24, 32, COAT_LIGHT)
    m.line(15, 39, 24, 40, COAT_SHADE)
    m.polyline([(25, 31), (14, 33)], OUTLINE)
    m.polyline([(14, 40), (25, 41)], OUTLINE)
    m.rect(11, 34, 3, 6, COAT_SHADE)                # cuff
    m.frame(10, 33, 5, 8, OUTLINE)
    m.sprite(0, 31, [
        '......oo...',
        '.....oSso..',
        '.oooooSsso.',
        'ossssssssso',
        '.oSSSSSSsso',
        '..oooooooo.',
    ], {'o': OUTLINE, 's': SKIN, 'S': SKIN_SHADE})

    # -- the crown of his head, hair hanging straight down -------------------
    m.ellipse(40, 31, 9.5, 7.5, HAIR_BLACK)
    m.rect(31, 31, 19, 11, HAIR_BLACK)
    m.sprite(31, 42, [
        'hhhhhhhhhhhhhhhhhhh',
        'hh.hhh.hhh.hhh.hh.h',
        '.h..h...h..h...h...',
    ], {'h': HAIR_BLACK})
    # the rounded crown catches the light; strands fall from it
    m.ellipse(40, 29, 6, 4, HAIR_MID)
    m.polyline([(35, 27), (38, 26), (42, 26), (45, 27)], HAIR_BLACK_LIGHT)
    m.polyline([(34, 28), (35, 27)], HAIR_BLACK_LIGHT)
    for x, top in ((33, 33), (36, 33), (40, 34), (44, 33), (47, 33)):
        m.line(x, top, x, 43, HAIR_MID)
    # ears, peeping out either side of the hanging hair
    for x in (30, 50):
        m.rect(x, 34, 1, 3, SKIN)
    # outline the hair where it lies over the coat
    _ring(m, (HAIR_BLACK, HAIR_MID, HAIR_BLACK_LIGHT, SKIN), (COAT, COAT_LIGHT, COAT_SHADE, SHIRT))

    c = stall(m)
    resting_hands(c, left=False)
    return c


def _ring(m, inside, onto):
    """Draw the outline colour on every pixel of an `onto` colour that
    touches a pixel of an `inside` colour."""
    inside = {rgb(c) for c in inside}
    onto = {rgb(c) for c in onto}
    edge = []
    for y in range(m.height):
        for x in range(m.width):
            if m.get(x, y) not in onto:
                continue
            for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if 0 <= nx < m.width and 0 <= ny < m.height and m.get(nx, ny) in inside:
                    edge.append((x, y))
                    break
    for x, y in edge:
        m.px(x, y, OUTLINE)
