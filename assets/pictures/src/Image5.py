"""The money icon: an olive bag of coins tied with red string, on the dark
red panel. Shown very small, so the bag fills almost the whole panel."""

from _town import Canvas, panel, money_bag

SIZE = (110, 78)


def draw():
    c = Canvas(*SIZE)
    # the panel behind
    panel(c, 0, 0, *SIZE, inset_y=4, inset_x=6, thick=3)
    # the bag, centred between the yellow lines
    money_bag(c, 55, 9, 70, 59)
    return c
