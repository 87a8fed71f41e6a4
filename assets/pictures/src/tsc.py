"""The same stall, but the black-haired merchant's face has turned
demonic: shadowed brow, glowing red eyes, fangs and a lolling red tongue."""

from _stall import (HEAD_X, HEAD_Y, SIZE, SKIN, SKIN_SHADE, coat, face,
                    merchant_layer, resting_hands, stall, young_head)
from pixelart import rgb

SHADOW = '#6A4060'           # the dark cast over his brow
SHADOW_DEEP = '#3C2038'
EYE_RED = '#FF1818'
EYE_GLOW = '#FFE040'
MOUTH = '#2A0808'
FANG = '#FFFFFF'
TONGUE = '#E02030'
TONGUE_DARK = '#901020'


def draw():
    m = merchant_layer()
    coat(m)
    young_head(m)

    # -- a dark shadow falls over the upper face ----------------------------
    for row in range(9, 16):
        for col in range(1, 20):
            x, y = HEAD_X + col, HEAD_Y + row
            if m.get(x, y) in (rgb(SKIN), rgb(SKIN_SHADE)):
                m.px(x, y, SHADOW_DEEP if row >= 14 and col in (3, 17) else SHADOW)

    # -- ears drawn up to points --------------------------------------------
    face(m, -1, 10, ['o.', 'os'], {})
    face(m, 20, 10, ['.o', 'so'], {})

    # -- brows slashed down to the middle; eyes glow red ----------------------
    face(m, 4, 11, [
        'ooo.......ooo',
        '.oooo...oooo.',
        '.rrYr...rYrr.',
        '..rrr...rrr..',
    ], {'r': EYE_RED, 'Y': EYE_GLOW})

    # -- wide mouth with fangs, and the tongue hanging out over the chin --------
    face(m, 5, 16, [
        'ooooooooooo',
        'oFFkkkkkFFo',
        'oFFkkkkkFFo',
        '.oFkTTTkFo.',
        '..okTtTko..',
        '...oTtTo...',
        '...oTtTo...',
        '....oto....',
        '.....o.....',
    ], {'k': MOUTH, 'F': FANG, 'T': TONGUE, 't': TONGUE_DARK})

    c = stall(m)
    resting_hands(c)
    return c
