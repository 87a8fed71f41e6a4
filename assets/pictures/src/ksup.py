"""The traveller facing right, swinging his axe down in front of him."""

from _traveller import traveller

SIZE = (51, 94)


def draw():
    return traveller(legs='stand', hands='chop', cape='sway')
