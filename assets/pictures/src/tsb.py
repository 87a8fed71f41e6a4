"""The stall with the black-haired merchant aghast: blue lines of dismay
streak down his face and his mouth hangs open."""

from _stall import (HEAD_X, HEAD_Y, SIZE, SKIN, SKIN_SHADE, coat, face,
                    merchant_layer, resting_hands, stall, young_head)
from pixelart import rgb

EYE = '#201018'
EYE_WHITE = '#FFFFFF'
GLOOM = '#3050E0'            # the blue streaks of dismay
PALE = '#D8D0E8'             # skin gone pale between them
MOUTH = '#5A1810'
TONGUE = '#D85050'
SWEAT = '#A0D8FF'


def draw():
    m = merchant_layer()
    coat(m)
    young_head(m)

    # -- the blood drains from his upper face, streaked with blue lines ----
    # the pale band reaches down to the eyes; the streaks run on below them
    for row in range(9, 18):
        for col in range(3, 18):
            x, y = HEAD_X + col, HEAD_Y + row
            if m.get(x, y) in (rgb(SKIN), rgb(SKIN_SHADE)):
                if col % 2 == 0 and row <= (17 if col % 4 == 0 else 15):
                    m.px(x, y, GLOOM)
                elif row <= 13:
                    m.px(x, y, PALE)

    # -- brows pushed up in the middle, eyes staring with tiny pupils -------
    face(m, 4, 10, [
        '..ee.....ee..',
        'ee.........ee',
    ], {'e': EYE})
    face(m, 4, 12, [
        '.ooo.....ooo.',
        'oWWWo...oWWWo',
        'oWeWo...oWeWo',
        '.ooo.....ooo.',
    ], {'e': EYE, 'W': EYE_WHITE})
    # -- mouth dropped open ---------------------------------------------------------
    face(m, 8, 17, [
        '.ooo.',
        'ommmo',
        'ommmo',
        'omtto',
        '.ooo.',
    ], {'m': MOUTH, 't': TONGUE})
    # -- a bead of cold sweat by the temple --------------------------------
    face(m, 18, 9, [
        '.o..',
        'owo.',
        'owwo',
        '.oo.',
    ], {'w': SWEAT})

    c = stall(m)
    resting_hands(c)
    return c
