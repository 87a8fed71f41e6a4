"""The old grey-haired merchant in his dark red coat behind the stall,
holding out a pink jewel and talking it up, mouth open."""

from _stall import SIZE, coat, face, jewel_hand, merchant_layer, old_head, resting_hands, stall

EYE = '#201018'
EYE_LIGHT = '#FFFFFF'
MOUTH = '#5A1810'
TONGUE = '#D85050'


def draw():
    m = merchant_layer()
    coat(m)
    old_head(m)

    # -- eyes: open, looking at the customer ---------------------------------
    face(m, 5, 13, [
        'ee.......ee',
        'eW.......eW',
        'S.........S',
    ], {'e': EYE, 'W': EYE_LIGHT})
    # -- nose -----------------------------------------------------------------
    face(m, 10, 15, ['S'], {})
    # -- open mouth under the moustache ----------------------------------------
    face(m, 8, 18, [
        '.ooo.',
        'ommmo',
        'omtto',
        '.ooo.',
    ], {'m': MOUTH, 't': TONGUE})

    # -- right hand holds out the jewel ----------------------------------------
    jewel_hand(m)

    c = stall(m)
    resting_hands(c, right=False)
    return c
