"""A village house on the road: olive walls, a dark red roof, two windows
under red awnings and a black door. The game shows it about three times
as large, so every part is kept big and flat."""

from pixelart import Canvas
from _bonus_kit import GREEN, shape

SIZE = (75, 52)

LINE = '#1A1008'
ROOF = '#8C1818'          # dark red roof
ROOF_SHADE = '#5C0C0C'
ROOF_SHINE = '#B83A2A'
WALL = '#808018'          # olive walls
WALL_SHADE = '#5A5A10'
WALL_SHINE = '#A4A438'
BEAM = '#4A3A10'
AWNING = '#E02020'        # red awnings
AWNING_STRIPE = '#FFF0E0'
GLASS = '#8CD0F0'
GLASS_SHINE = '#E8F8FF'
FRAME = '#F0E8D0'
DOOR = '#000000'          # black door
DOOR_EDGE = '#3A3A3A'
KNOB = '#E8C040'
STEP = '#8A8A90'
CHIMNEY = '#6A5A50'


def _window(c, x, y):
    """A window with a cross frame at (x, y), 14 wide and 11 high, under
    a striped red awning."""
    c.rect(x, y, 14, 11, FRAME)
    c.frame(x, y, 14, 11, LINE)
    for px, py in ((x + 2, y + 2), (x + 8, y + 2), (x + 2, y + 6), (x + 8, y + 6)):
        c.rect(px, py, 4, 3, GLASS)
        c.px(px, py, GLASS_SHINE)
        c.px(px + 1, py, GLASS_SHINE)
    c.rect(x - 1, y + 11, 16, 2, WALL_SHINE)       # sill
    c.frame(x - 1, y + 11, 16, 2, LINE)
    # awning: a sloping red-and-white striped canopy with a scalloped edge
    shape(c, [(x - 1, y - 6), (x + 14, y - 6), (x + 16, y - 1), (x - 3, y - 1)], AWNING)
    for sx in range(x, x + 14, 4):
        shape(c, [(sx, y - 6), (sx + 1, y - 6), (sx + 2, y - 1), (sx + 1, y - 1)],
              AWNING_STRIPE)
    for sx in range(x - 3, x + 16, 4):
        c.rect(sx, y - 1, 3, 2, AWNING)
        c.px(sx, y + 1, LINE)
        c.px(sx + 1, y + 2, LINE)
        c.px(sx + 2, y + 1, LINE)
    c.polyline([(x - 1, y - 6), (x + 14, y - 6), (x + 16, y - 1)], LINE)
    c.line(x - 1, y - 6, x - 3, y - 1, LINE)


def draw():
    c = Canvas(*SIZE, background=GREEN)

    # -- walls ----------------------------------------------------------------
    c.rect(5, 19, 65, 32, WALL)
    c.rect(5, 19, 3, 32, WALL_SHINE)
    c.rect(66, 19, 4, 32, WALL_SHADE)
    c.rect(5, 19, 65, 3, WALL_SHADE)                # shadow under the eaves
    for y in (30, 42):                               # plank lines
        c.line(6, y, 68, y, WALL_SHADE)
    c.frame(5, 19, 65, 33, LINE)

    # -- roof ----------------------------------------------------------------
    roof = [(15, 3), (59, 3), (73, 20), (1, 20)]
    shape(c, roof, ROOF)
    for y in (8, 13, 18):                            # rows of tiles
        c.line(1 + (20 - y) * 14 // 17, y, 73 - (20 - y) * 14 // 17, y, ROOF_SHADE)
    for y, offset in ((5, 0), (10, 3), (15, 1)):
        for x in range(16 - (y - 3) * 14 // 17 + offset, 59 + (y - 3) * 14 // 17, 6):
            c.line(x, y, x, y + 2, ROOF_SHADE)
    c.line(16, 4, 58, 4, ROOF_SHINE)
    c.polyline(roof + [roof[0]], LINE)
    c.rect(0, 20, 75, 2, ROOF_SHADE)                 # eaves board
    c.frame(0, 20, 75, 3, LINE)

    # -- chimney, standing on the roof ---------------------------------------
    c.rect(51, 1, 7, 9, CHIMNEY)
    c.rect(56, 3, 2, 7, LINE)
    c.frame(51, 1, 7, 9, LINE)
    c.rect(50, 0, 9, 3, CHIMNEY)
    c.frame(50, 0, 9, 3, LINE)

    # -- windows with awnings ------------------------------------------------
    _window(c, 10, 31)
    _window(c, 51, 31)

    # -- door -----------------------------------------------------------------
    c.rect(30, 27, 15, 24, BEAM)                    # door frame
    c.frame(30, 27, 15, 24, LINE)
    c.rect(32, 29, 11, 22, DOOR)
    c.line(32, 29, 32, 50, DOOR_EDGE)
    c.line(33, 29, 42, 29, DOOR_EDGE)
    c.rect(40, 39, 2, 2, KNOB)
    c.rect(28, 49, 19, 3, STEP)                     # stone step
    c.frame(28, 49, 19, 3, LINE)
    return c
