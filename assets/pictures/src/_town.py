"""Shared pieces for the town pictures: the player's shop, the demon king's
castle, the money bag, the red panels, pixel letters and the little people
who appear in the ending scenes.

Every picture that shows one of these draws it through here, so the shop in
the ending scenes stays the same building as the shop on the main screen.
"""

from pixelart import Canvas, mix  # noqa: F401  (Canvas re-exported for scripts)

# -- shared colours ---------------------------------------------------------
INK = '#181018'            # outlines
WHITE = '#F8F8F8'

SHOP_RED = '#8C1C1C'       # the shop's dark red
SHOP_RED_DARK = '#5E0E10'
SHOP_RED_LIGHT = '#B23A30'
ORANGE = '#F08C20'
ORANGE_DARK = '#B85A10'
ORANGE_LIGHT = '#FFC060'
INTERIOR = '#2A140C'       # the dim room behind the counter
BOX = '#E8C080'            # cardboard box on the counter
BOX_DARK = '#B88848'

PLANK = '#8A5A2C'
PLANK_DARK = '#5A3618'
PLANK_LIGHT = '#A8743C'
DOOR = '#6A3E1C'
GLASS = '#90C8E8'
GLASS_LIGHT = '#D8F0FF'

STONE = '#9C9C9C'
STONE_DARK = '#686868'
STONE_LIGHT = '#C8C8C8'
WOOD = '#8A5224'
WOOD_DARK = '#55301A'
WOOD_LIGHT = '#B07038'
CARPET = '#D01C24'
CARPET_DARK = '#8C0C14'
NIGHT_SKY = '#1A2468'
NIGHT_GROUND = '#0C1444'

OLIVE = '#808000'
OLIVE_DARK = '#545400'
OLIVE_LIGHT = '#A8A838'
OLIVE_PALE = '#C8C870'
STRING_RED = '#E02020'

PANEL_YELLOW = '#F8D830'
PANEL_GREY = '#A8A8A8'

SKIN = '#F8C890'
SKIN_SHADE = '#D89868'
MOUTH = '#B03030'


# -- red panels -------------------------------------------------------------
def panel(c, x, y, w, h, inset_y=4, inset_x=4, thick=2):
    """The dark red panel: yellow lines near the top and bottom, grey lines
    near the sides."""
    c.rect(x, y, w, h, SHOP_RED)
    c.frame(x, y, w, h, SHOP_RED_DARK)
    # grey lines near the sides, running between the yellow ones
    c.rect(x + inset_x, y + inset_y, thick, h - 2 * inset_y, PANEL_GREY)
    c.rect(x + w - inset_x - thick, y + inset_y, thick, h - 2 * inset_y, PANEL_GREY)
    # yellow lines near the top and the bottom
    c.rect(x + inset_x, y + inset_y, w - 2 * inset_x, thick, PANEL_YELLOW)
    c.rect(x + inset_x, y + h - inset_y - thick, w - 2 * inset_x, thick, PANEL_YELLOW)


# -- money bag --------------------------------------------------------------
def money_bag(c, cx, top, w, h):
    """An olive sack of coins tied with red string. (cx, top) is the middle
    of the top of its ruffled mouth; w and h are its overall size."""
    neck_y = top + h * 0.26          # where the string ties it
    body_cy = top + h * 0.64
    rx, ry = w / 2, h * 0.36
    # body: outline, a shaded crescent at the lower right, the lit olive
    # cloth over it and a shine at the upper left
    c.ellipse(cx, body_cy, rx, ry, INK)
    c.ellipse(cx, body_cy, rx - 1, ry - 1, OLIVE_DARK)
    c.ellipse(cx - rx * 0.1, body_cy - ry * 0.1, rx * 0.86, ry * 0.84, OLIVE)
    c.ellipse(cx - rx * 0.45, body_cy - ry * 0.38, max(rx * 0.14, 1), max(ry * 0.2, 1), OLIVE_LIGHT)
    # gathered neck joining the body
    nw = max(int(w * 0.18), 2)
    c.polygon([(cx - nw - 1, neck_y), (cx + nw + 1, neck_y),
               (cx + nw * 2.2, body_cy - ry * 0.7), (cx - nw * 2.2, body_cy - ry * 0.7)], INK)
    c.polygon([(cx - nw, neck_y), (cx + nw, neck_y),
               (cx + nw * 2.2 - 1, body_cy - ry * 0.7), (cx - nw * 2.2 + 1, body_cy - ry * 0.7)], OLIVE)
    # ruffled mouth above the string
    fw = w * 0.36
    c.polygon([(cx - fw, top + 1), (cx - nw, neck_y), (cx + nw, neck_y), (cx + fw, top + 1),
               (cx + fw * 0.4, top + h * 0.06), (cx, top), (cx - fw * 0.4, top + h * 0.06)], INK)
    c.polygon([(cx - fw + 2, top + 2), (cx - nw + 1, neck_y - 1), (cx + nw - 1, neck_y - 1),
               (cx + fw - 2, top + 2), (cx + fw * 0.4, top + h * 0.06 + 1), (cx, top + 1),
               (cx - fw * 0.4, top + h * 0.06 + 1)], OLIVE_LIGHT)
    for k in (-0.45, 0.0, 0.45):
        c.line(int(cx + fw * k * 1.1), int(top + h * 0.05 + 1), int(cx + nw * k * 1.5), int(neck_y - 1), OLIVE_DARK)
    # red string round the neck, with its bow hanging to the right
    sh = max(int(h * 0.07), 1)
    c.rect(int(cx - nw - 2), int(neck_y - sh // 2), int(2 * nw + 5), sh + 1, INK)
    c.rect(int(cx - nw - 1), int(neck_y - sh // 2), int(2 * nw + 3), sh, STRING_RED)
    ex = int(cx + nw + 1)
    ln = max(int(h * 0.14), 2)
    c.line(ex, int(neck_y), ex + ln // 2 + 1, int(neck_y + ln), STRING_RED, max(sh - 2, 1))
    c.line(ex, int(neck_y), ex + ln + 1, int(neck_y + ln // 2), STRING_RED, max(sh - 2, 1))


# -- the player's shop ------------------------------------------------------
def awning(c, x, y, w, h=6):
    """Orange striped awning with a scalloped lower edge."""
    c.rect(x - 1, y - 1, w + 2, h + 1, INK)
    for i in range(w):
        c.rect(x + i, y, 1, h - 1, ORANGE if (i // 3) % 2 == 0 else ORANGE_LIGHT)
    for i in range(w):
        if i % 3 != 2:
            c.px(x + i, y + h - 1, ORANGE_DARK)
        else:
            c.px(x + i, y + h - 1, INK)
    c.rect(x - 1, y - 1, w + 2, 1, ORANGE_DARK)
    c.rect(x - 1, y - 1, w + 2, 1, INK)


def window(c, x, y, w, h, with_awning=True):
    """A small glazed window with a cross bar and, over it, an orange awning."""
    c.rect(x - 1, y - 1, w + 2, h + 2, INK)
    c.rect(x, y, w, h, GLASS)
    c.rect(x, y, w, 1, GLASS_LIGHT)
    c.line(x + 1, y + h - 2, x + 3, y + h - 4, GLASS_LIGHT)
    c.rect(x + w // 2, y, 1, h, WOOD_DARK)
    c.rect(x, y + h // 2, w, 1, WOOD_DARK)
    c.rect(x - 2, y + h + 1, w + 4, 1, WOOD_DARK)      # sill
    if with_awning:
        awning(c, x - 2, y - 6, w + 4, 6)


def door(c, x, y, w, h):
    """A plain wooden door with a frame and a knob."""
    c.rect(x - 1, y - 1, w + 2, h + 1, INK)
    c.rect(x, y, w, h, DOOR)
    c.rect(x + 1, y + 1, w - 2, 1, PLANK_LIGHT)
    c.frame(x + 2, y + 3, w - 4, h // 2 - 4, PLANK_DARK)
    c.frame(x + 2, y + h // 2 + 1, w - 4, h // 2 - 4, PLANK_DARK)
    c.rect(x + w - 3, y + h // 2, 2, 2, ORANGE_LIGHT)


def plank_wall(c, x, y, w, h, plank=5):
    """Brown boards laid sideways, with staggered joints."""
    c.rect(x, y, w, h, PLANK)
    row = 0
    for j in range(y, y + h, plank):
        c.rect(x, j, w, 1, PLANK_DARK)
        c.rect(x, j + 1, w, 1, PLANK_LIGHT)
        off = (row * 9) % 22
        for i in range(x + off + 3, x + w, 22):
            c.rect(i, j, 1, plank, PLANK_DARK)
        row += 1


def counter_window(c, x, y, w, h, box=True, interior=INTERIOR, people=None):
    """The orange counter window of the shop, seen from the street, with
    the counter board along its bottom and (optionally) a box on it.
    people(c, room) draws whoever stands behind the counter, room being the
    (x, y, w, h) of the dim room; the counter board then hides their legs.
    Returns the room rectangle."""
    c.rect(x, y, w, h, INK)
    c.rect(x + 1, y + 1, w - 2, h - 2, ORANGE)
    c.rect(x + 1, y + 1, w - 2, 1, ORANGE_LIGHT)
    c.rect(x + 1, y + 1, 1, h - 2, ORANGE_LIGHT)
    c.rect(x + w - 2, y + 1, 1, h - 2, ORANGE_DARK)
    inner = (x + 4, y + 4, w - 8, h - 8 - 4)
    ix, iy, iw, ih = inner
    c.rect(ix - 1, iy - 1, iw + 2, ih + 1, ORANGE_DARK)
    c.rect(ix, iy, iw, ih, interior)
    # shelf lines at the back of the room
    shelf = iy + ih // 3
    c.rect(ix, shelf, iw, 1, mix(interior, '#000000', 0.4))
    # jars and bottles of stock on the back shelf
    if ih >= 20:
        for n, jx in enumerate(range(ix + 2, ix + iw - 3, 6)):
            glass = ('#4878D8', '#48B048', '#D84848', '#C8A030')[n % 4]
            c.rect(jx, shelf - 4, 3, 4, glass)
            c.px(jx, shelf - 4, mix(glass, '#FFFFFF', 0.5))
            c.rect(jx + 1, shelf - 5, 1, 1, '#A07850')
    if people:
        # whoever stands inside is only seen through the window
        before = c.pixels.copy()
        people(c, inner)
        keep = before.copy()
        keep[iy:iy + ih, ix:ix + iw] = c.pixels[iy:iy + ih, ix:ix + iw]
        c.pixels = keep
        c.rect(x + 1, iy + ih, w - 2, h - ih - 5, ORANGE)
        c.rect(x + 1, iy + ih, 1, h - ih - 5, ORANGE_LIGHT)
        c.rect(x + w - 2, iy + ih, 1, h - ih - 5, ORANGE_DARK)
    # counter board
    cy = iy + ih
    c.rect(x + 1, cy, w - 2, 1, INK)
    c.rect(x + 1, cy + 1, w - 2, 3, ORANGE_LIGHT)
    c.rect(x + 1, cy + 4, w - 2, 1, ORANGE_DARK)
    if box:
        goods_box(c, x + w - 15, cy - 7, 10, 7)
    return inner


def goods_box(c, x, y, w, h):
    """A small cardboard box with a lid line, sitting with its bottom at y+h."""
    c.rect(x, y, w, h, INK)
    c.rect(x + 1, y + 1, w - 2, h - 2, BOX)
    c.rect(x + 1, y + 1, w - 2, 1, '#F8DCA8')
    c.rect(x + 1, y + 3, w - 2, 1, BOX_DARK)
    c.rect(x + w // 2, y + 1, 1, 2, BOX_DARK)
    c.rect(x + w - 2, y + 4, 1, h - 5, BOX_DARK)


def shop(c, x, y, w, h, split=None, sign=None, box=True, people=None):
    """The player's shop: a dark red block with an orange counter window,
    and on its right a brown plank wall with a door and a window under an
    orange awning. (x, y, w, h) is the whole front; split is the width of
    the red block. sign (optional) is a callable drawing onto the signboard
    rectangle (sx, sy, sw, sh) over the red block.
    Returns the counter window's room rectangle."""
    split = split or int(w * 0.52)
    # roof edge over the whole front
    c.rect(x, y, w, 4, INK)
    c.rect(x, y + 1, w, 2, SHOP_RED_DARK)
    c.rect(x + split, y + 1, w - split, 2, WOOD_DARK)
    top = y + 4
    # --- red block
    c.rect(x, top, split, h - 4, SHOP_RED)
    for i in range(x + 4, x + split, 6):              # upright boards
        c.rect(i, top, 1, h - 4, SHOP_RED_DARK)
    c.rect(x, top, split, 1, SHOP_RED_LIGHT)
    board_h = 0
    if sign:
        board_h = max(9, h // 5)
        c.rect(x + 2, top + 1, split - 4, board_h, INK)
        c.rect(x + 3, top + 2, split - 6, board_h - 2, SHOP_RED)
        c.rect(x + 3, top + 2, split - 6, 1, SHOP_RED_LIGHT)
        c.rect(x + 3, top + board_h - 1, split - 6, 1, SHOP_RED_DARK)
        sign(c, x + 3, top + 2, split - 6, board_h - 3)
        board_h += 2
    wy = top + 3 + board_h
    wh = int((h - 4 - board_h) * 0.72)
    room = counter_window(c, x + 4, wy, split - 8, wh, box=box, people=people)
    # low wall under the counter, then the stone footing
    c.rect(x, y + h - 4, w, 4, STONE_DARK)
    c.rect(x, y + h - 4, w, 1, STONE)
    c.rect(x, y + h - 1, w, 1, INK)
    # --- plank part
    px0 = x + split
    pw = w - split
    plank_wall(c, px0, top, pw, h - 8)
    c.rect(px0, top, 1, h - 8, INK)
    dw = max(9, pw // 3)
    dh = int((h - 8) * 0.68)
    door(c, px0 + max(4, pw // 7), y + h - 4 - dh, dw, dh)
    ww = max(8, pw // 3)
    wx = px0 + pw - ww - max(4, pw // 8)
    wy2 = top + max(9, (h - 8) // 3)
    window(c, wx, wy2, ww, max(7, (h - 8) // 4))
    c.rect(x + w - 1, y, 1, h, INK)
    c.rect(x, y, 1, h, INK)
    return room


# -- the demon king's castle -------------------------------------------------
def stone_block(c, x, y, w, h, course=4):
    """Grey stone wall with staggered block joints and a lit top edge."""
    c.rect(x, y, w, h, STONE)
    for n, j in enumerate(range(y + course - 1, y + h, course)):
        c.rect(x, j, w, 1, STONE_DARK)
        off = 4 if n % 2 else 0
        for i in range(x + off + 2, x + w, 8):
            c.rect(i, j - course + 1, 1, course - 1, STONE_DARK)
            c.px(i + 1, j - course + 1, STONE_LIGHT)
    c.frame(x, y, w, h, INK)


def battlements(c, x, y, w, merlon=5, gap=4, height=5):
    """A row of crenels along the top of a wall starting at height y."""
    i = x
    while i + merlon <= x + w:
        c.rect(i, y - height, merlon, height + 1, INK)
        c.rect(i + 1, y - height + 1, merlon - 2, height, STONE)
        c.rect(i + 1, y - height + 1, merlon - 2, 1, STONE_LIGHT)
        i += merlon + gap


# The demon king as a black cut-out: curled horns, a spiked collar and a
# cloak flaring to the ground. 'r' marks the eyes (black unless a picture
# asks for them to glow).
DEMON = [
    '..k.............k..',
    '.kk.............kk.',
    '.kk.............kk.',
    '.kkk...........kkk.',
    '..kkkk.kkkkk.kkkk..',
    '...kkkkkkkkkkkkkk..',
    '....kkkkkkkkkkk....',
    '.....kkkkkkkkk.....',
    '......kkrkrkk......',
    '......kkkkkkk......',
    '.......kkkkk.......',
    '..k...kkkkkkk...k..',
    '.kkk.kkkkkkkkk.kkk.',
    '.kkkkkkkkkkkkkkkkk.',
    'kkkkkkkkkkkkkkkkkkk',
    'kkkkkkkkkkkkkkkkkkk',
    '.kkkkkkkkkkkkkkkkk.',
    '.kkkkkkkkkkkkkkkkk.',
    '.kkkkkkkkkkkkkkkkk.',
    '..kkkkkkkkkkkkkkk..',
    '..kkkkkkkkkkkkkkk..',
    '.kkkkkkkkkkkkkkkkk.',
    '.kkkkkkkkkkkkkkkkk.',
    'kkkkkkkkkkkkkkkkkkk',
    'kkk.kkkkk.kkkkk.kkk',
]
DEMON_SMALL = [
    '..k.......k..',
    '.kk.......kk.',
    '.kk..kkk..kk.',
    '..kkkkkkkkk..',
    '....kkkkk....',
    '....krkrk....',
    '.....kkk.....',
    '.k..kkkkk..k.',
    'kkkkkkkkkkkkk',
    '.kkkkkkkkkkk.',
    '.kkkkkkkkkkk.',
    '..kkkkkkkkk..',
    '.kkkkkkkkkkk.',
    'kkkkkkkkkkkkk',
    'kk.kkk.kkk.kk',
]


def demon_silhouette(c, cx, feet_y, small=False, colour=INK, eyes=None):
    """The demon king standing with his feet on row feet_y, centred on cx."""
    rows = DEMON_SMALL if small else DEMON
    w = len(rows[0])
    c.sprite(cx - w // 2, feet_y - len(rows) + 1, rows,
             {'k': colour, 'r': eyes or colour})


def castle(c, x, y, w, h, ground_y):
    """The castle's front: towers at both ends, a crenellated curtain wall,
    a wooden double door in an arch and a red carpet running from the door
    down to the bottom edge. ground_y is where the wall meets the ground.
    Returns (cx, top_y) where the demon king stands."""
    tw = max(14, w // 5)
    wall_top = y + int(h * 0.34)
    # curtain wall
    stone_block(c, x + tw - 1, wall_top, w - 2 * tw + 2, ground_y - wall_top + 1)
    battlements(c, x + tw + 1, wall_top, w - 2 * tw - 2)
    # towers
    for tx in (x, x + w - tw):
        stone_block(c, tx, y + 6, tw, ground_y - y - 5)
        battlements(c, tx + 1, y + 6, tw - 2, merlon=4, gap=2, height=5)
        # arrow slit
        c.rect(tx + tw // 2 - 1, y + 14, 2, 6, INK)
        c.rect(tx + tw // 2 - 1, y + 30, 2, 6, INK)
    # central gatehouse, a little higher than the wall
    cx = x + w // 2
    gw = max(22, w // 3)
    gx = cx - gw // 2
    gate_top = y + int(h * 0.22)
    stone_block(c, gx, gate_top, gw, ground_y - gate_top + 1)
    battlements(c, gx + 1, gate_top, gw - 2, merlon=4, gap=3, height=4)
    # arch with the wooden double door
    dw = max(12, gw // 2 + 2)
    dh = int((ground_y - gate_top) * 0.58)
    dx = cx - dw // 2
    dy = ground_y - dh
    r = dw / 2
    c.ellipse(cx - 0.5, dy + r, r + 1, r + 1, INK)
    c.rect(dx - 1, dy + int(r), dw + 2, dh - int(r) + 1, INK)
    c.ellipse(cx - 0.5, dy + r, r, r, WOOD)
    c.rect(dx, dy + int(r), dw, dh - int(r), WOOD)
    for i in range(dx + 2, dx + dw, 3):               # boards
        c.rect(i, dy + 2, 1, dh - 2, WOOD_DARK)
    c.rect(cx - 1, dy, 2, dh, INK)                     # the two leaves meet
    for j in (dy + dh // 3 + 2, dy + dh * 2 // 3 + 2):  # iron bands
        c.rect(dx, j, dw, 1, WOOD_DARK)
        c.rect(dx, j + 1, dw, 1, WOOD_LIGHT)
    c.rect(cx - 3, dy + dh // 2, 1, 2, ORANGE_LIGHT)   # ring handles
    c.rect(cx + 2, dy + dh // 2, 1, 2, ORANGE_LIGHT)
    # a ring of darker stones round the top of the arch
    ring = Canvas(w + 8, h + 8, '#000000')
    ring.ellipse_outline(cx - 0.5 - x + 4, dy + r - y + 4, r + 2, r + 2, STONE_DARK)
    for j in range(0, int(r) + 4):
        for i in range(ring.width):
            if ring.get(i, j + dy - y + 4 - 3) != (0, 0, 0):
                c.px(i + x - 4, j + dy - 3, STONE_DARK)
    return cx, gate_top - 4


def carpet(c, cx, top, bottom, top_w, bottom_w):
    """Red carpet in perspective, widening from the door to the bottom."""
    c.polygon([(cx - top_w / 2, top), (cx + top_w / 2 - 1, top),
               (cx + bottom_w / 2, bottom), (cx - bottom_w / 2 - 1, bottom)], CARPET_DARK)
    c.polygon([(cx - top_w / 2 + 1, top), (cx + top_w / 2 - 2, top),
               (cx + bottom_w / 2 - 2, bottom), (cx - bottom_w / 2 + 1, bottom)], CARPET)


# -- pixel letters ----------------------------------------------------------
LETTERS = {
    'A': ['.##.', '#..#', '#..#', '####', '#..#', '#..#', '#..#'],
    'D': ['###.', '#..#', '#..#', '#..#', '#..#', '#..#', '###.'],
    'E': ['####', '#...', '#...', '###.', '#...', '#...', '####'],
    'F': ['####', '#...', '#...', '###.', '#...', '#...', '#...'],
    'G': ['.##.', '#..#', '#...', '#.##', '#..#', '#..#', '.###'],
    'I': ['###', '.#.', '.#.', '.#.', '.#.', '.#.', '###'],
    'L': ['#...', '#...', '#...', '#...', '#...', '#...', '####'],
    'N': ['#..#', '##.#', '##.#', '#.##', '#.##', '#..#', '#..#'],
    'O': ['.##.', '#..#', '#..#', '#..#', '#..#', '#..#', '.##.'],
    'P': ['###.', '#..#', '#..#', '###.', '#...', '#...', '#...'],
    'R': ['###.', '#..#', '#..#', '###.', '#.#.', '#..#', '#..#'],
    'S': ['.###', '#...', '#...', '.##.', '...#', '...#', '###.'],
    'W': ['#...#', '#...#', '#...#', '#.#.#', '#.#.#', '##.##', '#...#'],
    ' ': ['..', '..', '..', '..', '..', '..', '..'],
}


def text_width(word, bold=1, gap=1):
    return sum(len(LETTERS[ch][0]) * bold + gap for ch in word) - gap


def text(c, x, y, word, colour, bold=1, gap=1, shadow=None, tall=1):
    """Write a word in the chunky 7-pixel-high letters. bold=2 doubles each
    letter's strokes sideways, tall=2 doubles them downwards; shadow (a
    colour) drops a copy one pixel down and right behind it."""
    if shadow:
        text(c, x + 1, y + 1, word, shadow, bold, gap, tall=tall)
    for ch in word:
        rows = LETTERS[ch]
        if bold > 1:
            rows = [''.join(p * bold for p in r) for r in rows]
        if tall > 1:
            rows = [r for r in rows for _ in range(tall)]
        c.sprite(x, y, rows, {'#': colour})
        x += len(rows[0]) + gap


# -- the people of the ending scenes -------------------------------------------
# Heads are 10 x 11 text maps; the body is drawn underneath with rects so
# the same head fits a standing figure or one half hidden by a counter.
#   k outline  s skin  S skin shade  e eye  m mouth  h hair  H hair shade
#   b band/hat trim  c hat
HEAD_PLAIN = [
    '..kkkkkk..',
    '.khhhhhhk.',
    'khhhhhhhhk',
    'khhhhhhhHk',
    'khsshhsshk',
    'kssssssssk',
    'ksseSsesSk',
    'ksseSsesSk',
    '.kssssssk.',
    '.ksSmmSsk.',
    '..kkkkkk..',
]
HEAD_SPIKY = [
    'k.k.k..k.k',
    'khkhk.khkh',
    'khhhhkhhhk',
    'khhhhhhhHk',
    'khshhhshhk',
    'khssssssHk',
    'ksseSsesSk',
    'ksseSsesSk',
    '.kssssssk.',
    '.ksSmmSsk.',
    '..kkkkkk..',
]
HEAD_HAT = [
    '..kkkkkk..',
    '.kccccccck',
    '.kccccccck',
    'kbbbbbbbbk',
    'kkkkkkkkkk',
    'khsssssshk',
    'ksseSsesSk',
    'ksseSsesSk',
    '.kssssssk.',
    '.ksSmmSsk.',
    '..kkkkkk..',
]
HEAD_BAND = [
    '..kkkkkk..',
    '.khhhhhhk.',
    'khhhhhhhhk',
    'kbbbbbbbbk',
    'khsssssshk',
    'kssssssssk',
    'ksseSsesSk',
    'ksseSsesSk',
    '.kssssssk.',
    '.ksSmmSsk.',
    '..kkkkkk..',
]
HEAD_LONG = [            # long hair falling past the cheeks
    '..kkkkkk..',
    '.khhhhhhk.',
    'khhhhhhhhk',
    'khhhhhhhHk',
    'khhsshhshk',
    'khssssssHk',
    'khseSsesHk',
    'khseSsesHk',
    'khssssssHk',
    'khsSmmSsHk',
    'khkkkkkkHk',
    'kh......Hk',
    '.k......k.',
]
HEAD_HOOD = [            # hood pulled up over a red face
    '..kkkkkk..',
    '.kccccccck',
    'kcckkkkkck',
    'kckssssskc',
    'kcksesSekc',
    'kcksesSekc',
    'kckssssskc',
    'kcksSmmskc',
    'kcckkkkkcc',
    'kcccccccck',
    '.kkkkkkkk.',
]


def head(c, x, y, rows, hair, hair_shade=None, band=None, hat=None,
         skin=SKIN, skin_shade=SKIN_SHADE):
    palette = {'k': INK, 's': skin, 'S': skin_shade, 'e': INK, 'm': MOUTH,
               'h': hair, 'H': hair_shade or hair}
    if band:
        palette['b'] = band
    if hat:
        palette['c'] = hat
    c.sprite(x, y, rows, palette)


def torso(c, x, y, w, h, coat, coat_shade, inner=None, trim=None, arms=True):
    """Shoulders and chest under a head whose left edge is at x (head width
    10); the torso is w wide, centred under it, and h tall."""
    cx = x + 5
    left = cx - w // 2
    # neck
    c.rect(cx - 2, y, 4, 2, SKIN_SHADE)
    c.rect(left, y + 2, w, h - 2, INK)
    c.rect(left + 1, y + 3, w - 2, h - 3, coat)
    c.rect(left + 1, y + 3, w - 2, 1, mix(coat, '#FFFFFF', 0.25))
    c.rect(left + w - 3, y + 4, 2, h - 4, coat_shade)
    if inner:                                      # shirt showing at the front
        c.polygon([(cx - 2, y + 3), (cx + 1, y + 3), (cx, y + 7), (cx - 1, y + 7)], inner)
    if trim:                                       # lapels / collar edges
        c.line(cx - 3, y + 3, cx - 1, y + 8, trim)
        c.line(cx + 2, y + 3, cx, y + 8, trim)
    if arms:                                       # sleeve seams
        c.rect(left + 3, y + 5, 1, h - 5, coat_shade)
        c.rect(left + w - 4, y + 5, 1, h - 5, coat_shade)


def legs(c, x, y, h, trousers, shoes=INK, gap=True):
    """Two legs under a torso centred on head left edge x."""
    cx = x + 5
    c.rect(cx - 4, y, 8, h, INK)
    c.rect(cx - 3, y, 6, h - 2, trousers)
    if gap:
        c.rect(cx, y + 1, 1, h - 1, INK)
    c.rect(cx - 5, y + h - 2, 4, 2, shoes)
    c.rect(cx + 1, y + h - 2, 4, 2, shoes)


# Each person as a function placing them with their head's top-left at (x, y).
def manager(c, x, y, body_h=12):
    # purple jacket with broad teal lapels and a teal collar
    torso(c, x, y + 11, 14, body_h, '#7A3C9C', '#542470', inner='#F0F0F0')
    teal = '#20B0A8'
    c.rect(x - 1, y + 14, 12, 1, teal)
    c.polygon([(x + 1, y + 14), (x + 3, y + 14), (x + 4, y + 20), (x + 3, y + 20)], teal)
    c.polygon([(x + 7, y + 14), (x + 9, y + 14), (x + 7, y + 20), (x + 6, y + 20)], teal)
    head(c, x, y, HEAD_PLAIN, '#2AA84A', '#187030')


def clerk(c, x, y, body_h=12):
    torso(c, x, y + 11, 14, body_h, '#2E8C3A', '#1C5E26', inner='#F0F0F0', trim='#1C5E26')
    head(c, x, y, HEAD_HAT, '#2E8C3A', hat='#38A848', band='#F080B0')


def president(c, x, y, body_h=14):
    # an orange robe: wider sleeves, a crossed collar and a sash
    torso(c, x, y + 11, 16, body_h, '#F08828', '#B85A10', inner=SKIN, trim='#FFD8A0')
    c.rect(x - 3, y + 11 + body_h // 2 + 2, 16, 2, '#7A3A10')
    head(c, x, y, HEAD_BAND, '#B8B8B8', '#8C8C8C', band='#F070A8')


def woman(c, x, y, body_h=12):
    torso(c, x, y + 11, 12, body_h, '#D02828', '#961818', trim='#F8F8F8')
    head(c, x, y, HEAD_LONG, '#202028', '#383848')


def hero(c, x, y, body_h=12, point_left=True):
    torso(c, x, y + 11, 14, body_h, '#D82020', '#981010', inner='#F0D020')
    head(c, x, y, HEAD_SPIKY, '#181820', '#383848')
    if point_left:
        # right arm stretched out to the left with a pointing finger
        ay = y + 15
        c.rect(x - 9, ay - 1, 11, 5, INK)
        c.rect(x - 8, ay, 10, 3, '#D82020')
        c.rect(x - 13, ay - 1, 5, 4, INK)
        c.rect(x - 12, ay, 4, 2, SKIN)
        c.rect(x - 15, ay, 3, 2, INK)
        c.rect(x - 14, ay, 2, 1, SKIN)


def gs_president(c, x, y, body_h=12):
    torso(c, x, y + 11, 16, body_h, '#7A1420', '#4E0A12', inner='#F0F0F0', trim='#4E0A12')
    c.rect(x + 4, y + 15, 2, 3, '#F0C020')          # gold tie pin
    head(c, x, y, HEAD_PLAIN, '#B8B8B8', '#8C8C8C')
    c.sprite(x + 2, y + 8, ['.kkkk.'], {'k': '#8C8C8C'})  # moustache


# The hooded stranger, full length: a grey hood and robe, a red face in the
# hood's shadow, carrying a small box in both hands.
HOODED = [
    '....kkkkkk....',
    '...kggggggk...',
    '..kggggggGGk..',
    '..kgkkkkkkGk..',
    '..kkrrrrrrkk..',
    '..kkrerrerkk..',
    '..kkrerrerkk..',
    '..kkrrRRrrkk..',
    '..kgkrrrrkGk..',
    '.kgggkkkkgGGk.',
    '.kggggggggGGk.',
    'kgggggggggGGGk',
    'kgGgggggggGGGk',
    'kgGgggggggGGGk',
    'kgGgggggggGGGk',
    'kgGgggggggGGGk',
    'kgGgggggggGGGk',
    'kgGgggggggGGGk',
    'kgGgggggggGGGk',
    'kgGgggggggGGGk',
    'kgGggggGggGGGk',
    'kgGggggGggGGGk',
    'kggggggGgggGGk',
    '.kkkkkkkkkkkk.',
    '..kkk....kkk..',
]


def hooded(c, x, y, box=True):
    """The hooded stranger with the top-left of the hood at (x, y)."""
    c.sprite(x, y, HOODED, {'k': INK, 'g': '#9C9C9C', 'G': '#686868',
                            'r': '#D83020', 'R': '#A01818', 'e': INK})
    if box:
        goods_box(c, x + 3, y + 12, 8, 6)
        for hx in (x + 2, x + 10):                     # red hands gripping it
            c.rect(hx, y + 14, 2, 3, INK)
            c.px(hx, y + 15, '#D83020')
            c.px(hx + (1 if hx == x + 2 else 0), y + 15, '#D83020')


def olive_frame(c, t=4):
    """Frame round an ending scene: olive, lit at the top-left edge."""
    w, h = c.width, c.height
    c.frame(0, 0, w, h, OLIVE, t)
    c.frame(0, 0, w, h, INK)
    c.rect(1, 1, w - 2, 1, OLIVE_PALE)
    c.rect(1, 1, 1, h - 2, OLIVE_PALE)
    c.rect(1, h - 2, w - 2, 1, OLIVE_DARK)
    c.rect(w - 2, 1, 1, h - 2, OLIVE_DARK)
    c.frame(t - 1, t - 1, w - 2 * t + 2, h - 2 * t + 2, INK)
