"""The stall with the old grey-haired merchant in his dark red coat, calm,
hands resting empty on the counter."""

from _stall import SIZE, coat, face, merchant_layer, old_head, resting_hands, stall

EYE = '#201018'
MOUTH = '#7A3020'


def draw():
    m = merchant_layer()
    coat(m)
    old_head(m)

    # -- eyes: narrow and half closed, with creases at the corners ---------
    face(m, 4, 13, [
        '.eee.....eee.',
        'S...S...S...S',
    ], {'e': EYE})
    # -- nose -----------------------------------------------------------------
    face(m, 10, 15, ['S'], {})
    # -- quiet closed mouth under the moustache -------------------------------
    face(m, 9, 19, ['mmm'], {'m': MOUTH})

    c = stall(m)
    resting_hands(c)
    return c
