"""The long-haired villager, smiling and pointing the way to the left."""

from _villager import villager

SIZE = (49, 80)


def draw():
    return villager(mood='smile', point=True)
