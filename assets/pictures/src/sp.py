"""The black-and-white cow walking left, calm."""

from _cow import cow

SIZE = (83, 51)


def draw():
    return cow(angry=False)
