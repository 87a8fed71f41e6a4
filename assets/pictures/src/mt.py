"""The monster horde: black silhouettes against a red sky. In front a
horned brute, a bulky ogre whose eyes glow red and a beast bristling with
spines; behind them more of the army fades into the red, and tufts of
grass stand at their feet."""

import numpy as np

from pixelart import Canvas, rgb

SIZE = (42, 48)

SKY = '#C81818'
SKY_LOW = '#D83420'        # the glow low down, behind the crowd
ARMY = '#A01216'           # the ranks further back, half lost in the red
PARTING = '#7A0C0E'        # one dark-red pixel between two monsters in front
SHADOW = '#000000'
EYES = '#FF4040'

# The army behind: heads, horns and raised spears against the sky.
ARMY_ROWS = [
    "............#.............................",
    "............#...........#.................",
    "............#..........###................",
    "...#...#....#..........#.#................",
    "...##.##...###.........#.#................",
    "....###....###....#...##.##...............",
    "...#####..#####..###..#####...............",
    "...#####..#####.#####.#####..##...........",
    "..##############################..........",
    "#################################.........",
]

HORNED = [
    "K............K",
    "KK..........KK",
    "KK..........KK",
    "KKK........KKK",
    ".KKK......KKK.",
    "..KKKKKKKKKK..",
    "...KKKKKKKK...",
    "....KKKKKK....",
    "....KKKKKK....",
    ".....KKKK.....",
    "..KKKKKKKKKK..",
    ".KKKKKKKKKKKK.",
    "KKKKKKKKKKKKKK",
    "KKKKKKKKKKKKKK",
    "KK.KKKKKKKK.KK",
    "KK.KKKKKKKK.KK",
    "KK.KKKKKKKK.KK",
    "KK..KKKKKK..KK",
    "KK..KKKKKK..KK",
    "KK..KKKKKK..KK",
    "KK..KKKKKK..KK",
    "KKK.KKKKKK.KKK",
    "KKK.KKKKKK.KKK",
    "K.K.KKKKKK.K.K",
    "....KKKKKK....",
    "....KKKKKK....",
    "....KK..KK....",
    "....KK..KK....",
    "....KK..KK....",
    "....KK..KK....",
    "....KK..KK....",
    "....KK..KK....",
    "...KKK..KKK...",
    "...KKK..KKK...",
]

BULKY = [
    ".....K......K.....",
    ".....KK....KK.....",
    ".....KKKKKKKK.....",
    ".....KEKKKKEK.....",
    ".....KEEKKEEK.....",
    "...KKKKKKKKKKKK...",
    ".KKKKKKKKKKKKKKKK.",
    "KKKKKKKKKKKKKKKKKK",
    "KKKKKKKKKKKKKKKKKK",
    "KKKKKKKKKKKKKKKKKK",
    "KKKKKKKKKKKKKKKKKK",
    "KKKKKKKKKKKKKKKKKK",
    "KKKKKKKKKKKKKKKKKK",
    "KKKKKKKKKKKKKKKKKK",
    "KKKKKKKKKKKKKKKKKK",
    "KKKKKKKKKKKKKKKKKK",
    "KKK.KKKKKKKKKK.KKK",
    "KKK.KKKKKKKKKK.KKK",
    "KKK.KKKKKKKKKK.KKK",
    "KKKK.KKKKKKKK.KKKK",
    "K.KK.KKKKKKKK.KK.K",
    ".....KKKKKKKK.....",
    ".....KKKKKKKK.....",
    ".....KKK..KKK.....",
    "....KKKK..KKKK....",
    "....KKKK..KKKK....",
]

SPIKY = [
    "...........K..",
    "......K....K..",
    "......K...KK.K",
    "..K...KK..KK.K",
    "..KK..KK.KKKKK",
    "...KK.KKKKKKK.",
    "...KKKKKKKKKKK",
    "..KKKKKKKKKKKK",
    "KKKKKKKKKKKKKK",
    "KK...KKKKKKKKK",
    "K.K...KKKKKKK.",
    "KKKK.KKKKKKKKK",
    "...KKKKKKKKKKK",
    "..KKKKKKKKKKKK",
    ".KKKKKKKKKKKKK",
    "KK.KKKKKKKKKKK",
    "K.KKKKKKKKKKKK",
    "K..KKKKKKKKKK.",
    "...KKKKKKKKKKK",
    "...KKKKKKKKKK.",
    "...KKKKKKKKKK.",
    "...KKKKKKKKKK.",
    "....KKKKKKKK..",
    "....KKKKKKKK..",
    "...KKKK..KKKK.",
    "...KKKK..KKKK.",
    "...KKK....KKK.",
    "...KKK....KKK.",
    "...KKK....KKK.",
    "...KKK....KKK.",
    "...KKK....KKK.",
    "...KKK....KKK.",
    "...KKK....KKK.",
    "..KKKK...KKKK.",
    "..KKKK...KKKK.",
]

# A tuft of grass, rising from the dark ground line into the red.
TUFT = ["#...#",
        ".#.#.",
        "#.#.#",
        ".###."]


def monster(c, x, y, rows):
    """One monster in front of what is already there. Where it stands over
    another black monster, a one-pixel dark-red parting keeps both
    outlines readable."""
    layer = Canvas(c.width, c.height, '#FFFFFF')
    layer.sprite(x, y, rows, {'K': SHADOW, 'E': EYES})
    white = np.array(rgb('#FFFFFF'), dtype=np.uint8)
    body = ~np.all(layer.pixels == white, axis=2)
    ring = body.copy()
    ring[1:, :] |= body[:-1, :]
    ring[:-1, :] |= body[1:, :]
    ring[:, 1:] |= body[:, :-1]
    ring[:, :-1] |= body[:, 1:]
    black = np.all(c.pixels == np.array(rgb(SHADOW), dtype=np.uint8), axis=2)
    c.pixels[ring & ~body & black] = rgb(PARTING)
    c.pixels[body] = layer.pixels[body]


def draw():
    w, h = SIZE
    c = Canvas(w, h, SKY)
    c.rect(0, 30, w, h - 30, SKY_LOW)

    # the army further back
    c.sprite(0, 11, ARMY_ROWS, {'#': ARMY})
    c.rect(0, 21, 33, 23, ARMY)

    # the three in front, back to front
    monster(c, 0, 10, HORNED)
    monster(c, 28, 9, SPIKY)
    monster(c, 11, 18, BULKY)

    # the ground they stand on, tufts of grass along it
    c.rect(0, 46, w, h - 46, SHADOW)
    for x in (-1, 10, 18, 26, 35):
        c.sprite(x, 42, TUFT, {'#': SHADOW})
    return c
