"""The traveller facing right, holding up a pink jewel."""

from _traveller import traveller

SIZE = (51, 94)


def draw():
    return traveller(legs='stand', hands='jewel', cape='hang')
