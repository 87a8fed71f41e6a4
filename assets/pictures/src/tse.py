"""The stall with the young black-haired merchant holding out a pink jewel."""

from _stall import SIZE, coat, face, jewel_hand, merchant_layer, resting_hands, stall, young_head

EYE = '#201018'
EYE_LIGHT = '#FFFFFF'
MOUTH = '#A03828'
CHEEK = '#F4A090'


def draw():
    m = merchant_layer()
    coat(m)
    young_head(m)

    # -- eyes: bright, looking at the customer ------------------------------
    face(m, 5, 12, [
        'ee.......ee',
        'eW.......eW',
        'ee.......ee',
    ], {'e': EYE, 'W': EYE_LIGHT})
    # -- cheeks and nose ----------------------------------------------------------
    face(m, 4, 16, ['cc.........cc'], {'c': CHEEK})
    face(m, 10, 15, ['S'], {})
    # -- pleased smile --------------------------------------------------------
    face(m, 7, 18, [
        'o.....o',
        '.ooooo.',
    ], {})

    # -- right hand holds out the jewel ----------------------------------------
    jewel_hand(m)

    c = stall(m)
    resting_hands(c, right=False)
    return c
