"""The merchant's stall of the bonus game, shared by tsa .. tse, tsaa, tsab.

Every stall picture is the same wooden stall (roof beam, two posts, a
counter laden with gems, a golden lamp, a dagger and a white box with a red
cross); only the merchant behind it changes. A picture script builds its
merchant on a layer and hands it to stall():

    def draw():
        m = merchant_layer()
        coat(m)
        young_head(m)
        ...                      # face, arms, whatever the picture needs
        c = stall(m)
        resting_hands(c)         # hands on the counter, if he has them free
        return c

The layer is drawn on the KEY colour; stall() rings the merchant with a dark
outline, sets him behind the counter and lays the goods out in front of him.

Not a picture itself: build.py should skip it like the drawing kit.
"""

import numpy as np

from pixelart import Canvas, rgb

SIZE = (81, 80)

# -- colours -----------------------------------------------------------------
BACKGROUND = '#00FF80'
KEY = '#FF00FF'              # the merchant layer's "nothing here" colour
OUTLINE = '#1E100A'

WOOD = '#B8743C'
WOOD_LIGHT = '#DCA060'
WOOD_DARK = '#7E4620'
WOOD_DEEP = '#552C12'
CLOTH = '#2A3A8C'            # curtain under the roof beam, drape on the front
CLOTH_DARK = '#18225A'

SKIN = '#F6CCA2'
SKIN_SHADE = '#D89870'
SKIN_SHINE = '#FFE8D0'       # light on the old man's bald crown
HAIR_BLACK = '#1C1C2C'
HAIR_BLACK_LIGHT = '#50506E'
HAIR_GREY = '#A8A8B0'
HAIR_GREY_LIGHT = '#E0E0E4'
HAIR_GREY_DARK = '#70707C'
COAT = '#8E1E24'
COAT_SHADE = '#5C1016'
COAT_LIGHT = '#B8403C'
SHIRT = '#F2EAD0'
BUTTON = '#F0C030'

GOLD = '#F0C030'
GOLD_LIGHT = '#FFF49A'
GOLD_DARK = '#A06C10'
FLAME = '#FF8020'
FLAME_CORE = '#FFF060'
STEEL = '#D8E0E8'
STEEL_DARK = '#8090A0'
GRIP = '#5A3018'
BOX = '#FAFAFA'
BOX_TOP = '#E4E4EE'
BOX_SHADE = '#B8B8C8'
CROSS = '#E01818'
JEWEL_PINK = '#FF70C0'
JEWEL_PINK_LIGHT = '#FFD0F0'
JEWEL_PINK_DARK = '#C02880'

# Coloured gems on the counter: (fill, light, dark).
GEMS = {
    'red': ('#E82030', '#FFA0A0', '#901018'),
    'blue': ('#2850F0', '#A0C0FF', '#102088'),
    'green': ('#20C040', '#A0FFB0', '#0C7020'),
    'yellow': ('#F8E020', '#FFFFC0', '#B09000'),
    'purple': ('#A040E0', '#E0B0FF', '#602090'),
    'cyan': ('#20D0E0', '#C0FFFF', '#108090'),
}

# -- layout ------------------------------------------------------------------
COUNTER_TOP = 50             # first row of the counter's top boards
COUNTER_LIP = 56             # front edge of the counter
COUNTER_FRONT = 59           # first row of the front panel
HEAD_X, HEAD_Y = 30, 10      # top-left of the head sprites (21 x 22)


# -- the merchant layer --------------------------------------------------------
def merchant_layer():
    return Canvas(*SIZE, KEY)


def _mask(c, colour):
    return np.all(c.pixels == np.array(rgb(colour), dtype=np.uint8), axis=2)


def _outlined(layer):
    """The layer with a one-pixel dark ring drawn just outside the figure."""
    empty = _mask(layer, KEY)
    fig = ~empty & ~_mask(layer, OUTLINE)
    near = np.zeros_like(fig)
    near[1:, :] |= fig[:-1, :]
    near[:-1, :] |= fig[1:, :]
    near[:, 1:] |= fig[:, :-1]
    near[:, :-1] |= fig[:, 1:]
    layer.pixels[empty & near] = rgb(OUTLINE)
    return layer


def _lay(c, layer):
    keep = ~_mask(layer, KEY)
    c.pixels[keep] = layer.pixels[keep]


def stall(merchant):
    """The finished picture: roof and posts, the merchant, then the counter
    and its goods in front of him."""
    c = Canvas(*SIZE, BACKGROUND)
    posts(c)
    _lay(c, _outlined(merchant))
    roof(c)
    counter(c)
    goods(c)
    return c


# -- the stall ---------------------------------------------------------------
def posts(c):
    """The two corner posts, behind everything else."""
    for x in (3, 72):
        c.rect(x, 6, 6, COUNTER_TOP, WOOD)
        c.rect(x + 1, 6, 1, COUNTER_TOP, WOOD_LIGHT)
        c.rect(x + 4, 6, 1, COUNTER_TOP, WOOD_DARK)
        c.frame(x, 5, 6, COUNTER_TOP, OUTLINE)


def roof(c):
    """Roof beam with its short blue curtain, hanging in front of the
    merchant's head."""
    # beam
    c.rect(0, 0, 81, 6, WOOD)
    c.rect(0, 1, 81, 1, WOOD_LIGHT)
    c.rect(0, 4, 81, 1, WOOD_DARK)
    c.rect(0, 5, 81, 1, OUTLINE)
    for x in range(9, 81, 16):                 # board joints
        c.rect(x, 0, 1, 5, WOOD_DARK)
    # curtain: scalloped panels hanging from the beam
    c.rect(0, 6, 81, 1, CLOTH)
    for x in range(0, 81, 9):
        c.rect(x + 1, 7, 7, 1, CLOTH)
        c.rect(x + 2, 8, 5, 1, CLOTH)
        c.rect(x + 2, 9, 5, 1, OUTLINE)
        c.px(x + 1, 8, OUTLINE)
        c.px(x + 7, 8, OUTLINE)
        c.px(x, 7, OUTLINE)
        c.px(x + 8, 7, OUTLINE)
        c.rect(x, 6, 1, 1, CLOTH_DARK)         # the split between panels
    c.rect(0, 6, 81, 1, CLOTH_DARK)


def counter(c):
    """Top boards seen slightly from above, a thick front edge, and the
    front panel of upright planks."""
    top, lip, front = COUNTER_TOP, COUNTER_LIP, COUNTER_FRONT
    c.rect(0, top - 1, 81, 1, OUTLINE)
    c.rect(0, top, 81, lip - top, WOOD_LIGHT)
    c.rect(0, top + 2, 81, 1, WOOD)            # board seams and grain
    c.rect(0, top + 4, 81, 1, WOOD)
    for x, y, n in ((6, top + 1, 5), (44, top + 1, 7), (24, top + 3, 6),
                    (63, top + 3, 4), (12, top + 5, 4), (52, top + 5, 5)):
        c.rect(x, y, n, 1, WOOD)
    # front edge
    c.rect(0, lip, 81, front - lip, WOOD)
    c.rect(0, lip, 81, 1, OUTLINE)
    c.rect(0, front - 1, 81, 1, WOOD_DARK)
    # front panel of planks
    c.rect(0, front, 81, 80 - front, WOOD_DARK)
    for x in range(0, 81, 9):
        c.rect(x, front, 1, 80 - front, WOOD_DEEP)
        c.rect(x + 1, front, 1, 80 - front, WOOD)
    for x in range(4, 81, 9):                  # nail heads
        c.px(x, 77, OUTLINE)
    c.rect(0, front, 81, 1, OUTLINE)
    # knots in the planks
    for x, y in ((14, 70), (50, 73), (68, 71), (31, 76)):
        c.rect(x, y, 2, 1, WOOD_DEEP)
    # blue cloth hung over the front, gold-trimmed, a coin sewn in the middle
    c.rect(0, front, 81, 7, CLOTH)
    c.rect(0, front + 5, 81, 1, GOLD)
    for x in range(0, 81, 9):
        c.rect(x + 1, front + 7, 7, 1, CLOTH)
        c.rect(x + 2, front + 8, 5, 1, CLOTH)
        c.rect(x + 2, front + 9, 5, 1, OUTLINE)
        c.px(x + 1, front + 8, OUTLINE)
        c.px(x + 7, front + 8, OUTLINE)
        c.px(x, front + 7, OUTLINE)
        c.px(x + 8, front + 7, OUTLINE)
        c.rect(x, front + 1, 1, 6, CLOTH_DARK)   # folds between panels
    c.rect(0, front, 81, 1, OUTLINE)
    c.sprite(36, front, [
        '..ooooo..',
        '.oGLLGGo.',
        'oGLoooGDo',
        'oGGo.oGDo',
        'oGGoooGDo',
        '.oGGGDDo.',
        '..ooooo..',
    ], {'o': OUTLINE, 'G': GOLD, 'L': GOLD_LIGHT, 'D': GOLD_DARK})


def gem(c, x, y, name):
    """One faceted gem, 7 x 6, top-left at (x, y)."""
    fill, light, dark = GEMS[name]
    c.sprite(x, y, [
        '.ooooo.',
        'oLLfffo',
        'oLffDDo',
        '.ofDDo.',
        '..oDo..',
        '...o...',
    ], {'o': OUTLINE, 'f': fill, 'L': light, 'D': dark})


def big_jewel(c, x, y):
    """The pink jewel a merchant holds out, 9 x 8, top-left at (x, y)."""
    c.sprite(x, y, [
        '..ooooo..',
        '.oLLpppo.',
        'oLLLpppDo',
        'opppppDDo',
        '.opppDDo.',
        '..opDDo..',
        '...oDo...',
        '....o....',
    ], {'o': OUTLINE, 'p': JEWEL_PINK, 'L': JEWEL_PINK_LIGHT,
        'D': JEWEL_PINK_DARK})


def goods(c):
    top = COUNTER_TOP

    # -- golden oil lamp, on the left: spout (lit) pointing left ----------
    lamp = Canvas(*SIZE, KEY)
    lx = 3                                                        # spout tip
    lamp.polygon([(lx + 8, 47), (lx + 1, 43), (lx, 44), (lx + 6, 50)], GOLD)  # spout
    lamp.ellipse(lx + 12, 49, 6.5, 3.5, GOLD)                     # bowl
    lamp.rect(lx + 9, 52, 7, 2, GOLD_DARK)                        # foot
    lamp.ellipse(lx + 12, 45, 3, 1.5, GOLD)                       # lid
    lamp.rect(lx + 12, 42, 1, 2, GOLD_DARK)                       # knob
    lamp.polyline([(lx + 18, 47), (lx + 20, 47), (lx + 21, 48),   # handle
                   (lx + 21, 50), (lx + 18, 51)], GOLD)
    lamp.line(lx + 2, 44, lx + 6, 47, GOLD_LIGHT)                 # shine
    lamp.rect(lx + 8, 47, 4, 1, GOLD_LIGHT)
    lamp.rect(lx + 11, 44, 2, 1, GOLD_LIGHT)
    lamp.line(lx + 10, 52, lx + 16, 51, GOLD_DARK)                # shadow side
    lamp.line(lx + 17, 50, lx + 18, 49, GOLD_DARK)
    lamp.rect(lx + 8, 48, 9, 1, GOLD_DARK)                        # lid rim
    lamp.sprite(lx - 1, 39, ['.f.', 'fYf', 'fYf'], {'f': FLAME, 'Y': FLAME_CORE})
    _lay(c, _outlined(lamp))

    # -- a heap of gems in the middle -----------------------------------------
    for x, y, name in ((29, top - 4, 'red'), (35, top - 3, 'blue'),
                       (41, top - 4, 'green'), (32, top - 8, 'yellow'),
                       (38, top - 8, 'purple'), (49, top, 'cyan'),
                       (35, top - 12, 'red')):
        gem(c, x, y, name)

    # -- dagger lying along the front of the counter ------------------------------
    c.sprite(26, top + 2, [
        '.oooooo.oo.............',
        'oGRRRRoGGoSSSSSSSSSSo..',
        'oGRRRRoGGoTTTTTTTTTTTSo',
        '.oooooo.oo.oooooooooooo',
    ], {'o': OUTLINE, 'G': GOLD, 'R': GRIP, 'S': STEEL, 'T': STEEL_DARK})

    # -- white box with a red cross, on the right ----------------------------
    bx, by, w, h = 58, top - 9, 15, 10
    c.polygon([(bx, by), (bx + 3, by - 3), (bx + w + 2, by - 3), (bx + w - 1, by)], BOX_TOP)
    c.polyline([(bx, by), (bx + 3, by - 3), (bx + w + 2, by - 3), (bx + w - 1, by)], OUTLINE)
    c.polygon([(bx + w - 1, by), (bx + w + 2, by - 3), (bx + w + 2, by + h - 4),
               (bx + w - 1, by + h - 1)], BOX_SHADE)
    c.polyline([(bx + w - 1, by), (bx + w + 2, by - 3), (bx + w + 2, by + h - 4),
                (bx + w - 1, by + h - 1)], OUTLINE)
    c.rect(bx, by, w, h, BOX)
    c.frame(bx, by, w, h, OUTLINE)
    cx = bx + w // 2
    cy = by + h // 2
    c.rect(cx - 1, by + 2, 3, h - 4, CROSS)
    c.rect(bx + 3, cy - 1, w - 6, 3, CROSS)

    # -- a few loose gems spilled in front of the box --------------------------
    for x, y, name in ((60, top - 1, 'yellow'), (67, top, 'red')):
        gem(c, x, y, name)


# -- the merchant --------------------------------------------------------------
def coat(m, colour=COAT, shade=COAT_SHADE, light=COAT_LIGHT):
    """Neck, shoulders and chest in the coat, with a shirt showing at the
    collar; the counter hides everything below the waist."""
    # neck
    m.rect(37, 30, 7, 4, SKIN)
    m.rect(37, 30, 7, 2, SKIN_SHADE)
    # body and sleeves
    m.polygon([(35, 33), (45, 33), (56, 35), (61, 38), (63, 44), (64, 58),
               (16, 58), (17, 44), (19, 38), (24, 35)], colour)
    m.polyline([(24, 36), (20, 38), (18, 44), (17, 58)], light)  # lit left edge
    m.line(23, 43, 24, 58, shade)                          # sleeve seams
    m.line(57, 43, 56, 58, shade)
    m.polygon([(58, 43), (62, 42), (63, 58), (57, 58)], shade)
    # shirt opening and lapels
    m.polygon([(37, 33), (43, 33), (40, 40)], SHIRT)
    m.line(36, 33, 40, 42, shade)
    m.line(44, 33, 40, 42, shade)
    m.line(35, 34, 39, 43, light)
    m.line(40, 44, 40, 58, shade)
    # buttons
    for y in (45, 49):
        m.px(42, y, BUTTON)


def resting_hands(c, left=True, right=True):
    """Hands resting flat on the counter's top boards (drawn on the
    finished picture, over the counter; the goods stand in front of them)."""
    for x in [x for x, on in ((22, left), (55, right)) if on]:
        c.sprite(x, COUNTER_TOP - 2, [
            '.oooooo.',
            'osssssso',
            'osSsSsSo',
            '.oooooo.',
        ], {'o': OUTLINE, 's': SKIN, 'S': SKIN_SHADE})


YOUNG_HEAD = [
    '.......ooooooo.......',
    '.....oohhhhhhhoo.....',
    '....ohhhHHhhhhhho....',
    '...ohhHHhhhhhhhhho...',
    '..ohHHhhhhhhhhhhhho..',
    '..ohhhhhhhhhhhhhhho..',
    '.ohhhhhhhhhhhhhhhhho.',
    '.ohhhhhhhhhhhhhhhhho.',
    '.ohhhhshhhhhhhshhhho.',
    '.ohhhssshhhhhssshhho.',
    '.ohhsssssshsssssshho.',
    '.ohsssssssssssssssho.',
    'oShssssssssssssssshSo',
    'oShssssssssssssssshSo',
    'oSssssssssssssssssSSo',
    '.ossssssssssssssssSo.',
    '..ossssssssssssssSo..',
    '..ossssssssssssssSo..',
    '...ossssssssssssSo...',
    '....ossssssssssSo....',
    '.....osssssssSSo.....',
    '......ooooooooo......',
]


def head(m, rows, hair, hair_light):
    m.sprite(HEAD_X, HEAD_Y, rows, {'o': OUTLINE, 'h': hair, 'H': hair_light,
                                     's': SKIN, 'S': SKIN_SHADE})


def young_head(m):
    head(m, YOUNG_HEAD, HAIR_BLACK, HAIR_BLACK_LIGHT)


def face(m, dx, dy, rows, palette):
    """A hand-drawn face detail placed relative to the head sprite."""
    full = {'o': OUTLINE, 's': SKIN, 'S': SKIN_SHADE}
    full.update(palette)
    m.sprite(HEAD_X + dx, HEAD_Y + dy, rows, full)


OLD_HEAD = [
    '.......ooooooo.......',
    '.....oosssssssoo.....',
    '....ossLLssssssso....',
    '...osLLsssssssssso...',
    '..osLLsssssssssssso..',
    '..ogsssssssssssssgo..',
    '.ogggsssssssssssgggo.',
    '.ogggsSSSSSSSSSsgggo.',
    '.oggGsssssssssssGggo.',
    '.ogGssSSSSSSSSSssGgo.',
    '.ogGsssssssssssssGgo.',
    '.ogsssssssssssssssgo.',
    'oSgsssssssssssssssgSo',
    'oSgsssssssssssssssgSo',
    'oSssssssssssssssssSSo',
    '.ossssssssssssssssSo.',
    '..ossssssssssssssSo..',
    '..ossssssssssssssSo..',
    '...ossssssssssssSo...',
    '....ossssssssssSo....',
    '.....osssssssSSo.....',
    '......ooooooooo......',
]

# Bushy grey tufts over the old man's ears (left side; the right is the
# mirror image). Column 0 of this map is two pixels left of the head.
OLD_TUFT = [
    '...ogg.',
    '..ogggg',
    '.oggggg',
    'oggGggg',
    'ogggGgg',
    '.ogGggg',
    '..oGgg.',
]


def old_head(m):
    """The old merchant: bald crown with a shine, grey tufts at the sides,
    a wrinkled brow, bushy grey eyebrows and a drooping grey moustache.
    Eyes and mouth are left to each picture."""
    grey = {'o': OUTLINE, 's': SKIN, 'S': SKIN_SHADE, 'L': SKIN_SHINE,
            'g': HAIR_GREY, 'G': HAIR_GREY_DARK, 'l': HAIR_GREY_LIGHT}
    m.sprite(HEAD_X, HEAD_Y, OLD_HEAD, grey)
    m.sprite(HEAD_X - 2, HEAD_Y + 5, OLD_TUFT, grey)
    m.sprite(HEAD_X + 16, HEAD_Y + 5, [r[::-1] for r in OLD_TUFT], grey)
    # eyebrows
    m.sprite(HEAD_X + 4, HEAD_Y + 11, [
        'llgg.....ggll',
        '.GGgg...ggGG.',
    ], grey)
    # moustache, drooping at the ends
    m.sprite(HEAD_X + 5, HEAD_Y + 16, [
        '..lgggggl..',
        '.lgggGgggl.',
        'ggG.....Ggg',
        'gG.......Gg',
    ], grey)


def jewel_hand(m):
    """The right arm (viewer's right) raised from behind the box, holding a
    pink jewel out on the cupped palm at chest height."""
    # sleeve: from the elbow hidden behind the box up to the wrist
    m.polygon([(55, 58), (66, 58), (64, 48), (58, 39), (52, 40), (56, 49)], COAT)
    m.polyline([(56, 49), (52, 40), (58, 39), (64, 48)], OUTLINE)
    m.line(57, 41, 62, 48, COAT_SHADE)
    m.line(54, 42, 57, 49, COAT_LIGHT)
    # cuff
    m.polygon([(51, 37), (58, 36), (59, 38), (52, 40)], COAT_SHADE)
    m.polyline([(51, 37), (58, 36), (59, 38), (52, 40), (51, 37)], OUTLINE)
    # the jewel, gripped in the fingers with the thumb across the front
    big_jewel(m, 50, 23)
    m.sprite(49, 30, [
        '.ooooooooo.',
        'ossSsSsSsso',
        'osSsSsSsSso',
        'oooooosssso',
        'osssssoSso.',
        '.oSsssSso..',
        '..ooooo....',
    ], {'o': OUTLINE, 's': SKIN, 'S': SKIN_SHADE})
    # a glint of light off the jewel
    m.sprite(60, 20, [
        '.w.',
        'wWw',
        '.w.',
    ], {'w': JEWEL_PINK_LIGHT, 'W': '#FFFFFF'})
