"""The player's shop from the street: the dark red shop with its orange
counter window (a box waiting on the counter), and beside it the brown
plank wall with a door and an awninged window."""

from _town import Canvas, shop

SIZE = (92, 55)


def draw():
    c = Canvas(*SIZE)
    shop(c, 0, 0, *SIZE, split=50)
    return c
