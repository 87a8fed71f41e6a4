"""The traveller walking right: the passing step, front knee lifted."""

from _traveller import traveller

SIZE = (51, 94)


def draw():
    return traveller(legs='pass', hands='swing_back', cape='sway')
