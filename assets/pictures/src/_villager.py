"""The long-haired villager of the bonus game, shared by murabitoa and
murabitob: the same body at the same place in a 49 x 80 frame, facing left.

    villager(mood='smile' | 'sulk', point=False, sweat=False)
"""

from pixelart import Canvas
from _bonus_kit import GREEN, shape, limb

SIZE = (49, 80)

# -- colours ---------------------------------------------------------------
LINE = '#140C10'
HAIR = '#0E0A12'          # long black hair
HAIR_SHINE = '#4A4660'
SKIN = '#FFD46A'
SKIN_SHADE = '#D8A040'
CHEEK = '#FF9C70'
EYE = '#140C10'
EYE_SHINE = '#FFFFFF'
MOUTH = '#7A1010'
TONGUE = '#F02830'        # the red tongue
SHIRT = '#12A49A'         # teal shirt
SHIRT_SHADE = '#0A6C66'
SHIRT_SHINE = '#5CD8CC'
BELT = '#8A1620'          # dark red belt and boots
BELT_SHADE = '#5A0C14'
BUCKLE = '#E8C040'
TROUSERS = '#2C50C8'      # blue trousers
TROUSERS_SHADE = '#1C3488'
BOOT = '#8A1620'
BOOT_SHADE = '#5A0C14'
SWEAT = '#4CA8FF'         # the big sweat drop
SWEAT_SHADE = '#1C64D0'
SWEAT_LINE = '#0C2C78'
SWEAT_SHINE = '#FFFFFF'

# -- faces (drawn over the blank face; the villager looks to the left) ----
FACE_AT = (10, 12)
SMILE = [
    "..............",
    ".kk.......kk..",
    "..............",
    "..............",
    "..kk.....kk...",     # eyes shut in happy arcs
    ".k..k...k..k..",
    "..............",
    "c..........c..",
    "..kkkkkkk.....",     # wide open smile
    "..kmmmmmk.....",
    "...kmrrk......",
    "....kkk.......",
]
SULK = [
    "..............",
    ".kk.......kk..",     # brows pulled down towards the nose
    "...kk....kk...",
    "..............",
    ".ewe.....ewe..",
    ".eee.....eee..",
    "..............",
    "..............",
    "...kkkkkkk....",     # sour mouth, corners down, and the tongue
    "..kmpppppmk...",     # stuck out of it: wider than its root, a
    "...kphgppk....",     # rounded tip, a groove down the middle and
    "...kppgppk....",     # a line all round, so it reads as a tongue
    "....kpppk.....",
    ".....kkk......",
]
FACE_PALETTE = {'k': LINE, 'e': EYE, 'w': EYE_SHINE, 'm': MOUTH,
                'r': TONGUE, 'c': CHEEK,
                'p': '#F24858', 'g': '#B82838', 'h': '#FFA8B0'}

POINTING_HAND = [
    ".....kkk.",
    "kkkkkyyyk",
    "kyyyyyyyk",
    ".kkkkyyyk",
    "....kyysk",
    ".....kkk.",
]
HAND_PALETTE = {'k': LINE, 'y': SKIN, 's': SKIN_SHADE}


def _sweat_drop(c, x, y):
    """A big drop, its point at (x, y), about 13 wide and 20 tall."""
    for grow, colour in ((1, SWEAT_LINE), (0, SWEAT)):
        c.circle(x, y + 13, 6 + grow, colour)
        shape(c, [(x, y - grow), (x - 6 - grow, y + 12), (x + 6 + grow, y + 12)], colour)
    c.ellipse(x + 1, y + 15, 3, 3.5, SWEAT_SHADE)
    c.ellipse(x, y + 14, 3, 3.5, SWEAT)
    c.line(x - 3, y + 9, x - 4, y + 14, SWEAT_SHINE)
    c.line(x - 2, y + 7, x - 2, y + 7, SWEAT_SHINE)
    c.px(x - 3, y + 16, SWEAT_SHINE)


def _hand(c, x, y):
    c.circle(x, y, 2, SKIN)
    c.ellipse_outline(x, y, 2, 2, LINE)


def villager(mood='smile', point=False, sweat=False):
    c = Canvas(*SIZE, background=GREEN)

    # -- long hair falling down the back -----------------------------------
    shape(c, [(22, 5), (33, 7), (38, 17), (39, 32), (40, 41), (35, 44),
              (30, 42), (26, 30)], HAIR, LINE)
    c.line(35, 18, 37, 38, HAIR_SHINE)
    c.line(32, 22, 33, 36, HAIR_SHINE)

    # -- far arm (pointing left across the front, or hanging) --------------
    if point:
        limb(c, (17, 33), (9, 34), 6, 5, SHIRT_SHADE, LINE)
        c.sprite(2, 31, POINTING_HAND, HAND_PALETTE)
    else:
        limb(c, (15, 32), (11, 43), 6, 5, SHIRT_SHADE, LINE)
        _hand(c, 11, 46)

    # -- legs: blue trousers, dark red boots with toes to the left ---------
    for x, cloth in ((25, TROUSERS_SHADE), (16, TROUSERS)):
        shape(c, [(x - 2, 52), (x + 6, 52), (x + 6, 71), (x - 1, 71)], cloth, LINE)
        shape(c, [(x - 1, 70), (x + 6, 70), (x + 6, 78), (x - 5, 78),
                  (x - 5, 75), (x - 1, 74)], BOOT, LINE)
        c.line(x - 4, 77, x + 5, 77, BOOT_SHADE)
        c.line(x, 71, x + 5, 71, BOOT_SHADE)
    c.line(23, 53, 23, 70, LINE)                            # gap between legs

    # -- shirt ----------------------------------------------------------------
    shape(c, [(14, 29), (29, 29), (32, 34), (32, 52), (12, 52), (12, 34)],
          SHIRT, LINE)
    c.line(13, 35, 13, 50, SHIRT_SHINE)
    c.line(30, 35, 30, 50, SHIRT_SHADE)
    shape(c, [(18, 29), (24, 29), (21, 33)], SKIN, LINE)    # open collar

    # -- belt -----------------------------------------------------------------
    c.rect(12, 48, 21, 4, BELT)
    c.frame(12, 47, 21, 6, LINE)
    c.line(13, 51, 31, 51, BELT_SHADE)
    c.rect(16, 48, 4, 4, BUCKLE)
    c.frame(16, 48, 4, 4, LINE)

    # -- near arm, hanging at the side --------------------------------------
    limb(c, (27, 32), (29, 42), 6, 5, SHIRT, LINE)
    c.line(28, 35, 29, 40, SHIRT_SHADE)
    _hand(c, 29, 45)

    # -- head: hair cap, face, fringe, ear ----------------------------------
    c.ellipse(24, 13, 12, 11, HAIR)
    c.ellipse_outline(24, 13, 12, 11, LINE)
    c.ellipse(19, 17, 10, 11, SKIN)
    c.ellipse_outline(19, 17, 10, 11, LINE)
    c.line(20, 27, 25, 25, SKIN_SHADE)                     # chin shade
    shape(c, [(8, 14), (10, 6), (17, 2), (26, 1), (34, 6), (34, 14), (30, 20),
              (28, 11), (25, 12), (23, 9), (20, 12), (17, 9), (14, 12),
              (11, 10)], HAIR, LINE)
    c.line(13, 6, 17, 4, HAIR_SHINE)
    c.line(21, 3, 26, 3, HAIR_SHINE)
    c.ellipse(28, 20, 1.6, 2.5, SKIN)                      # ear
    c.ellipse_outline(28, 20, 1.6, 2.5, LINE)
    c.px(28, 20, SKIN_SHADE)

    # -- face -----------------------------------------------------------------
    c.sprite(FACE_AT[0], FACE_AT[1], SMILE if mood == 'smile' else SULK, FACE_PALETTE)

    # -- sweat drop beside the head ------------------------------------------
    if sweat:
        _sweat_drop(c, 41, 1)
    return c
