"""The long-haired villager, sulking with his tongue out, a big sweat drop
beside his head."""

from _villager import villager

SIZE = (49, 80)


def draw():
    return villager(mood='sulk', sweat=True)
