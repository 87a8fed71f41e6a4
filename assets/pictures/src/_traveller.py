"""The traveller of the bonus game, shared by his five pictures (rsup, jsup,
ksup, syup, syonp). Every picture builds the same body at the same place in
a 51 x 94 frame, facing right; only the legs, the free arm, the cape's swing
and what the hands hold change.

    traveller(legs='stand', hands='axe', cape='hang')

legs:  'stand' | 'stride' (wide step, front foot out) | 'pass' (feet passing,
       front knee lifted)
hands: 'axe'   (axe on the shoulder, free arm hanging)
       'swing_fwd' / 'swing_back' (axe on the shoulder, free arm swinging)
       'book' / 'jewel' (axe on the shoulder, free hand raising the thing)
       'chop'  (both hands swinging the axe down in front)
cape:  'hang' | 'fly' (blown far back) | 'sway' (a little back)
"""

from pixelart import Canvas
from _bonus_kit import GREEN, shape, limb

SIZE = (51, 94)

# -- colours ---------------------------------------------------------------
LINE = '#100C18'          # outlines
HAIR = '#0C0A14'          # black spiky hair
HAIR_SHINE = '#464666'
SKIN = '#FFD830'          # yellow face and hands
SKIN_SHADE = '#D09A10'
EYE = '#100C18'
EYE_SHINE = '#FFFFFF'
MOUTH = '#9A2A1A'
CAPE = '#2858E8'          # blue cape
CAPE_SHADE = '#1434A0'
JACKET = '#10A8A0'        # teal jacket
JACKET_SHADE = '#0A7068'
JACKET_SHINE = '#60D8CC'
TROUSERS = '#1C2C88'      # dark blue trousers
TROUSERS_SHADE = '#121A58'
BOOT = '#5A3418'
BOOT_SHADE = '#3A200C'
HANDLE = '#A8682C'        # axe
HANDLE_SHADE = '#6E4018'
BLADE = '#C8CCD8'
BLADE_SHADE = '#7C8090'
BLADE_EDGE = '#FFFFFF'
SWISH = '#E8FFF0'         # trail of the swung axe
BOOK = '#8A34C8'          # purple book
BOOK_SHADE = '#54187E'
PAGES = '#F4F0E0'
JEWEL = '#FF5CB8'         # pink jewel
JEWEL_SHADE = '#C01C78'
JEWEL_SHINE = '#FFD0F0'

# -- head: spiky hair over a yellow face, three-quarter view to the right ---
HEAD_AT = (13, 1)
HEAD = [
    "...........k......k.....",
    "......k...kk.....kk.....",
    "......kk.kkk....kkk..k..",
    "...k..kkkkkk...kkkk.kk..",
    "...kk.kkhkkkk.kkkkkkk...",
    "....kkkkhkkkkkkkhkkkkk..",
    ".k..kkkhkkkkkkkhkkkkkkk.",
    ".kkkkkhkkkkkkkhkkkkkkkkk",
    "..kkkkkkkkkkkkkkkkkkkkk.",
    "kkkkkkhkkkkkhkkkkkkkkkkk",
    ".kkkkhkkkkkkkkykkkykkkkk",
    "..kkkkkkkkkkkyyykyyykykk",
    ".kkkkkkkkkkkyyyyyyyyyyk.",
    "kkkkkkkkkkkyyyyyyyyyyyk.",
    "..kkkkkkkkyyewyyyyewyyk.",
    "...kkkkkkkyyeeyyyyeeyyyk",
    "..kkkkksskyyeeyyyyeeyyyk",
    "...kkkksyskyyyyyyyyyyyk.",
    "....kkkssskyyyyyyyyyyyk.",
    "....kkkkkkyyyyyyyyyyyk..",
    ".....kkkkksyyyymmmyyyk..",
    "......kkkksyyyyyyyyyk...",
    ".......kkkkssyyyyyyk....",
    "..........kkssyyyykk....",
    "............kkkkkk......",
]
HEAD_PALETTE = {'k': HAIR, 'h': HAIR_SHINE, 'y': SKIN, 's': SKIN_SHADE,
                'e': EYE, 'w': EYE_SHINE, 'm': MOUTH}

# -- hand-held things ------------------------------------------------------
BOOK_MAP = [
    ".kkkkkkkkkk",
    "kbbbbbbbbbk",
    "kbBbbbbbbbk",
    "kbbbbbbbbpk",
    "kbbppppbbpk",
    "kbbbbbbbbpk",
    "kbbppppbbpk",
    "kbbbbbbbbpk",
    "kbbbbbbbbpk",
    "kdbbbbbbbpk",
    "kddddddddpk",
    ".kkkkkkkkkk",
]
BOOK_PALETTE = {'k': LINE, 'b': BOOK, 'B': '#C080F0', 'd': BOOK_SHADE,
                'p': PAGES}

JEWEL_MAP = [
    "...kkkkk...",
    "..kwwjjjk..",
    ".kwwjjjjjk.",
    "kjjjjjjjjjk",
    "kjwjjjjjjdk",
    ".kjjjjjjdk.",
    "..kjjjjdk..",
    "...kjjdk...",
    "....kdk....",
    ".....k.....",
]
JEWEL_PALETTE = {'k': LINE, 'j': JEWEL, 'w': JEWEL_SHINE, 'd': JEWEL_SHADE}


def _hand(c, x, y):
    c.circle(x, y, 2, SKIN)
    c.ellipse_outline(x, y, 2, 2, LINE)
    c.px(x - 1, y - 1, '#FFF080')


def _arm(c, shoulder, elbow, hand, sleeve=JACKET):
    limb(c, shoulder, elbow, 6, 5, sleeve, LINE)
    limb(c, elbow, hand, 5, 4, sleeve, LINE)
    c.circle(elbow[0], elbow[1], 1.6, sleeve)      # round off the joint
    _hand(c, *hand)


def _leg(c, hip, knee, ankle, cloth, toe_dir=1):
    limb(c, hip, knee, 8, 7, cloth, LINE)
    limb(c, knee, ankle, 7, 6, cloth, LINE)
    c.circle(knee[0], knee[1], 2.5, cloth)
    # boot: a short shaft and a foot pointing along toe_dir
    ax, ay = ankle
    front = ax + 7 * toe_dir
    back = ax - 4 * toe_dir
    shape(c, [(ax - 3, ay - 2), (ax + 3, ay - 2), (ax + 3 * toe_dir, ay + 2),
              (front, ay + 3), (front, ay + 6), (back, ay + 6), (back, ay + 1)],
          BOOT, LINE)
    c.line(back + toe_dir, ay + 5, front - toe_dir, ay + 5, BOOT_SHADE)


def _axe(c, grip, top, blade_side=(-1, 1), size=1.0):
    """Axe with its handle from grip to top and the head at the top end,
    its blade reaching out towards blade_side."""
    limb(c, grip, top, 3, 3, HANDLE, LINE)
    gx, gy = grip
    tx, ty = top
    dx, dy = tx - gx, ty - gy
    n = max((dx * dx + dy * dy) ** 0.5, 1e-6)
    ux, uy = dx / n, dy / n                    # along the handle, to the top
    sx, sy = blade_side
    s = (sx * sx + sy * sy) ** 0.5
    sx, sy = sx / s, sy / s                    # out towards the edge
    k = size
    p1 = (tx - ux * 9 * k, ty - uy * 9 * k)    # where the head meets the handle
    p2 = (tx - ux * 1 * k, ty - uy * 1 * k)
    e1 = (p1[0] + sx * 8 * k - ux * 3 * k, p1[1] + sy * 8 * k - uy * 3 * k)
    e2 = (p2[0] + sx * 8 * k + ux * 3 * k, p2[1] + sy * 8 * k + uy * 3 * k)
    back1 = (p1[0] - sx * 2 * k, p1[1] - sy * 2 * k)
    back2 = (p2[0] - sx * 2 * k, p2[1] - sy * 2 * k)
    shape(c, [back1, p1, e1, e2, p2, back2], BLADE, LINE)
    # shade towards the handle, bright cutting edge
    m1 = (p1[0] + sx * 3 * k, p1[1] + sy * 3 * k)
    m2 = (p2[0] + sx * 3 * k, p2[1] + sy * 3 * k)
    shape(c, [back1, p1, m1, m2, p2, back2], BLADE_SHADE, LINE)
    ie1 = (e1[0] - sx * 1.2, e1[1] - sy * 1.2)
    ie2 = (e2[0] - sx * 1.2, e2[1] - sy * 1.2)
    c.line(round(ie1[0] + ux), round(ie1[1] + uy), round(ie2[0] - ux), round(ie2[1] - uy),
           BLADE_EDGE)


def traveller(legs='stand', hands='axe', cape='hang'):
    c = Canvas(*SIZE, background=GREEN)

    # -- cape, hanging from the shoulders behind the body -------------------
    hems = {
        'hang': [(12, 44), (7, 62), (14, 64), (20, 61)],
        'sway': [(10, 43), (3, 59), (10, 62), (18, 60)],
        'fly': [(8, 40), (1, 51), (5, 57), (16, 57)],
    }
    shape(c, [(24, 27), (17, 30)] + hems[cape] + [(24, 48)], CAPE, LINE)
    fold = hems[cape]
    c.line(19, 34, (fold[1][0] + fold[2][0]) // 2, (fold[1][1] + fold[2][1]) // 2 - 1,
           CAPE_SHADE)
    c.line(21, 36, (fold[2][0] + fold[3][0]) // 2 - 1, (fold[2][1] + fold[3][1]) // 2 - 2,
           CAPE_SHADE)

    # -- legs (far leg first, in the darker tone) ---------------------------
    if legs == 'stand':
        _leg(c, (29, 57), (30, 72), (31, 85), TROUSERS_SHADE)
        _leg(c, (23, 57), (23, 72), (23, 85), TROUSERS)
    elif legs == 'stride':
        _leg(c, (29, 57), (35, 71), (40, 85), TROUSERS_SHADE)
        _leg(c, (23, 57), (17, 71), (11, 83), TROUSERS)
    elif legs == 'pass':
        _leg(c, (28, 57), (35, 68), (33, 80), TROUSERS_SHADE)
        _leg(c, (24, 57), (25, 72), (25, 85), TROUSERS)

    # -- far arm, behind the body -------------------------------------------
    if hands == 'chop':
        _arm(c, (30, 33), (36, 40), (41, 45), JACKET_SHADE)

    # -- jacket ---------------------------------------------------------------
    shape(c, [(19, 28), (32, 28), (35, 33), (34, 49), (36, 58), (17, 58),
              (19, 47), (18, 33)], JACKET, LINE)
    c.line(33, 34, 33, 48, JACKET_SHINE)                  # lit chest
    c.line(30, 29, 27, 34, JACKET_SHADE)                  # collar opening
    c.line(27, 34, 28, 50, JACKET_SHADE)                  # front closing
    c.rect(18, 50, 18, 2, JACKET_SHADE)                   # belt line
    c.line(18, 57, 35, 57, LINE)
    c.line(19, 56, 34, 56, JACKET_SHADE)                  # hem

    # -- axe on the shoulder, gripped in front of the chest ----------------
    if hands != 'chop':
        _axe(c, (37, 45), (8, 14), blade_side=(-1, 1))
        _hand(c, 35, 42)                                  # far hand on the grip

    # -- mantle of the cape over the shoulders ------------------------------
    shape(c, [(18, 30), (21, 27), (29, 27), (33, 30), (28, 33), (21, 34)],
          CAPE, LINE)
    c.line(22, 32, 27, 32, CAPE_SHADE)

    # -- head ---------------------------------------------------------------
    c.sprite(HEAD_AT[0], HEAD_AT[1], HEAD, HEAD_PALETTE)

    # -- near arm --------------------------------------------------------------
    if hands == 'axe':
        _arm(c, (24, 32), (23, 43), (25, 52))
    elif hands == 'swing_fwd':
        _arm(c, (24, 32), (28, 43), (34, 50))
    elif hands == 'swing_back':
        _arm(c, (24, 32), (19, 42), (16, 50))
    elif hands in ('book', 'jewel'):
        _arm(c, (25, 32), (34, 37), (41, 29))
        if hands == 'book':
            c.sprite(36, 16, BOOK_MAP, BOOK_PALETTE)
        else:
            c.sprite(36, 18, JEWEL_MAP, JEWEL_PALETTE)
        _hand(c, 41, 29)
    elif hands == 'chop':
        # the axe comes down in front, head low and edge towards the ground
        _axe(c, (36, 43), (40, 74), blade_side=(1, -0.1), size=1.05)
        _arm(c, (24, 32), (30, 41), (38, 46))
        # the swing's trail, from overhead down to the blade
        c.polyline([(37, 10), (43, 13), (47, 19), (49, 27), (49, 38), (48, 50)], SWISH, thickness=2)
        c.polyline([(39, 18), (43, 22), (46, 29), (47, 36), (46, 44)], SWISH)
    return c
