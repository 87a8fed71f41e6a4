"""Plain dark red panel: yellow lines near the top and bottom, grey lines
near the sides. The game stretches it behind the shop's money readout."""

from _town import Canvas, panel

SIZE = (183, 78)


def draw():
    c = Canvas(*SIZE)
    panel(c, 0, 0, *SIZE, inset_y=5, inset_x=4, thick=2)
    return c
