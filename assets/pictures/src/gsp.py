"""The angry cow walking left: glowing red eyes, fanged mouth wide open."""

from _cow import cow

SIZE = (83, 51)


def draw():
    return cow(angry=True)
