"""The traveller facing right, holding up a purple book."""

from _traveller import traveller

SIZE = (51, 94)


def draw():
    return traveller(legs='stand', hands='book', cape='hang')
