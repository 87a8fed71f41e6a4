"""The black-and-white cow of the bonus game, shared by sp (calm) and gsp
(the angry one): the same body at the same place in an 83 x 51 frame, its
head on the left as it walks leftwards.

    cow(angry=False)
"""


from pixelart import Canvas
from _bonus_kit import GREEN, shape, limb, mask_of

SIZE = (83, 51)

# -- colours ---------------------------------------------------------------
LINE = '#141018'
HIDE = '#F8F8F4'          # white coat
HIDE_SHADE = '#B8BCC8'
PATCH = '#1A1820'         # black patches
PATCH_SHINE = '#4C4A58'
MUZZLE = '#F4A8A8'
MUZZLE_SHADE = '#C87070'
HORN = '#F0E4B0'
HORN_SHADE = '#B0A070'
HOOF = '#484450'
UDDER = '#F4A8B8'
EYE = '#141018'
EYE_WHITE = '#FFFFFF'
ANGRY_EYE = '#FF1010'     # glowing red eyes
ANGRY_GLOW = '#FFD040'
MAW = '#5A0810'           # inside the open mouth
TONGUE = '#D83040'
FANG = '#FFFFFF'

# -- eyes and mouths (x, y of the top-left corner, then the map) -----------
CALM_EYE = (10, 16, [
    ".kkk.",
    "kwwek",
    "kweek",
    ".kkk.",
])
ANGRY_EYE_MAP = (7, 13, [
    "kk......",
    ".kkk....",       # brow stabbing down towards the nose
    "..kkkkk.",
    ".krrrrrk",
    "krrgkrrk",       # slit pupil in a glowing red eye
    "krrgkrrk",
    ".krrrrk.",
    "..kkkk..",
])
EYE_PALETTE = {'k': LINE, 'w': EYE_WHITE, 'e': EYE, 'r': ANGRY_EYE,
               'g': ANGRY_GLOW}

CALM_MOUTH = (2, 30, [
    "..........",
    ".kk.......",
    "...kkkkk..",     # a quiet closed mouth
])
ANGRY_MOUTH = (0, 30, [
    "kkkkkkkkkkkk..",
    "kffmmmffmmmk..",  # fangs hanging from the upper jaw
    "kffmmmffmmk...",
    "kmfmmmmfmmk...",
    "kmmmmmmmmk....",
    "kmmtttmmmk....",
    "kmftttmfmk....",  # and rising from the dropped lower jaw
    "kffttmffk.....",
    "kpppppppk.....",
    ".kkkkkkk......",
])
MOUTH_PALETTE = {'k': LINE, 'm': MAW, 'f': FANG, 't': TONGUE, 'p': MUZZLE}


def _clip(c, inside, paint):
    """Run paint(canvas) but keep its strokes only where `inside` is true."""
    before = c.pixels.copy()
    paint(c)
    c.pixels[~inside] = before[~inside]


def cow(angry=False):
    c = Canvas(*SIZE, background=GREEN)

    # -- tail, swinging behind ---------------------------------------------
    c.polyline([(76, 16), (80, 22), (81, 31), (80, 36)], LINE, thickness=2)
    shape(c, [(78, 35), (82, 35), (82, 41), (79, 42), (77, 39)], PATCH, LINE)

    # -- far legs (a step apart from the near ones), in shadow -------------
    for top, foot in (((34, 34), (31, 46)), ((70, 34), (73, 46))):
        limb(c, top, foot, 6, 5, HIDE_SHADE, LINE)
        shape(c, [(foot[0] - 3, foot[1] - 1), (foot[0] + 3, foot[1] - 1),
                  (foot[0] + 3, foot[1] + 3), (foot[0] - 3, foot[1] + 3)], HOOF, LINE)

    # -- body ---------------------------------------------------------------
    body = [(22, 15), (30, 11), (68, 10), (76, 14), (78, 22), (77, 31),
            (72, 38), (28, 39), (22, 33)]
    shape(c, body, HIDE)
    inside = mask_of(c, HIDE)
    _clip(c, inside, lambda k: (
        shape(k, [(36, 9), (50, 9), (52, 18), (46, 26), (38, 24), (34, 16)], PATCH),
        shape(k, [(58, 20), (66, 16), (74, 20), (74, 30), (66, 34), (58, 30)], PATCH),
        shape(k, [(26, 30), (34, 28), (38, 34), (36, 42), (24, 42)], PATCH),
        shape(k, [(60, 8), (70, 8), (68, 13), (62, 12)], PATCH),
    ))
    _clip(c, inside, lambda k: (
        k.line(39, 12, 45, 11, PATCH_SHINE), k.line(60, 19, 64, 18, PATCH_SHINE),
        k.line(30, 37, 70, 37, HIDE_SHADE), k.line(31, 38, 69, 38, HIDE_SHADE)))
    c.polyline(body + [body[0]], LINE)

    # -- udder ----------------------------------------------------------------
    c.ellipse(62, 40, 5, 2.5, UDDER)
    c.ellipse_outline(62, 40, 5, 2.5, LINE)
    for x in (59, 62, 65):
        c.px(x, 43, LINE)

    # -- near legs ------------------------------------------------------------
    for top, foot in (((28, 35), (26, 46)), ((64, 35), (63, 46))):
        limb(c, top, foot, 7, 6, HIDE, LINE)
        shape(c, [(foot[0] - 3, foot[1] - 1), (foot[0] + 4, foot[1] - 1),
                  (foot[0] + 4, foot[1] + 3), (foot[0] - 3, foot[1] + 3)], HOOF, LINE)
        c.line(foot[0] - 2, foot[1] + 2, foot[0] + 3, foot[1] + 2, LINE)

    # -- head: ear and horns behind, then the face ---------------------------
    shape(c, [(19, 13), (27, 9), (29, 12), (23, 17)], PATCH, LINE)          # ear
    shape(c, [(11, 10), (11, 4), (13, 2), (15, 9)], HORN, LINE)            # horns
    shape(c, [(18, 10), (19, 4), (21, 2), (22, 10)], HORN, LINE)
    c.line(12, 8, 13, 4, HORN_SHADE)
    c.line(19, 8, 20, 4, HORN_SHADE)
    head = [(5, 14), (12, 9), (22, 10), (26, 16), (26, 26), (19, 31),
            (14, 36), (3, 36), (0, 31), (1, 21)]
    shape(c, head, HIDE)
    _clip(c, mask_of(c, HIDE), lambda k: (
        shape(k, [(14, 9), (24, 9), (27, 20), (20, 22), (17, 14)], PATCH),
        k.line(19, 12, 22, 12, PATCH_SHINE)))
    c.ellipse(7, 30, 7, 6, MUZZLE)                                          # muzzle
    c.polyline(head + [head[0]], LINE)
    c.ellipse_outline(7, 30, 7, 6, LINE)

    # -- eyes, nostrils and mouth ---------------------------------------------
    ex, ey, eye = ANGRY_EYE_MAP if angry else CALM_EYE
    c.sprite(ex, ey, eye, EYE_PALETTE)
    if angry:
        mx, my, mouth = ANGRY_MOUTH
        c.sprite(mx, my, mouth, MOUTH_PALETTE)
        c.rect(3, 25, 2, 1, LINE)                                           # flared nostril
    else:
        c.rect(3, 27, 2, 2, LINE)                                           # nostril
        c.rect(8, 27, 2, 1, MUZZLE_SHADE)
        mx, my, mouth = CALM_MOUTH
        c.sprite(mx, my, mouth, MOUTH_PALETTE)
    return c
