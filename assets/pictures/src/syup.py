"""The traveller walking right: the wide step, front foot out."""

from _traveller import traveller

SIZE = (51, 94)


def draw():
    return traveller(legs='stride', hands='swing_fwd', cape='fly')
