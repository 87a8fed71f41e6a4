"""The stall with the young black-haired merchant, smiling."""

from _stall import SIZE, coat, face, merchant_layer, resting_hands, stall, young_head

EYE = '#201018'
MOUTH = '#A03828'
TONGUE = '#E86060'
CHEEK = '#F4A090'


def draw():
    m = merchant_layer()
    coat(m)
    young_head(m)

    # -- eyes: cheerful upturned arcs ------------------------------------------
    face(m, 4, 13, [
        '.eee.......eee.',
        'ee.ee.....ee.ee',
    ], {'e': EYE})
    # -- cheeks ---------------------------------------------------------------
    face(m, 4, 16, ['cc.........cc'], {'c': CHEEK})
    # -- nose -----------------------------------------------------------------
    face(m, 10, 15, ['S'], {})
    # -- wide smile -----------------------------------------------------------
    face(m, 7, 17, [
        'ooooooo',
        '.omtmo.',
        '..ooo..',
    ], {'m': MOUTH, 't': TONGUE})

    c = stall(m)
    resting_hands(c)
    return c
