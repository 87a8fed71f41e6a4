"""Scenery photograph: an old city seen from a cathedral tower.

Below the camera the steep green-grey roofs of the cathedral, its flying
buttresses and rows of stone pinnacles, framed by the crocketed pinnacles of
the tower the picture is taken from; beyond them the old town, block after
block of pale plastered houses under a broken, cloudy sky, fading into the
haze towards low hills.
"""

import math
import os

import numpy as np

import photo as ph

SIZE = (329, 244)
SCALE = float(os.environ.get('PHOTO_SCALE', '2.5'))
SEED = 3141

TURN = 0.38            # the street grid runs at an angle to the view
BX, BY = 74.0, 58.0    # block pitch, streets included
STREET = 9.0
CAM = (0.0, 0.0, 92.0)


def _h01(a, b, c):
    return ph._hash(a, b, c).astype(np.float64) / 4294967296.0


class City:
    """The old town as a height function: blocks of houses around yards.

    Every query recomputes the layout from the coordinates, so the renderer
    can march rays through it without any grid and walls stay sharp.
    """

    def __init__(self):
        self.hmax = 95.0
        self.cell = 0.5

        def land(x, y):
            far = ph.smoothstep(2600, 5200, y)
            return far * (60 + 140 * ph.fbm(x / 1800, y / 1800, 4, 8)) + 3 * ph.fbm(x / 700, y / 700, 3, 9)
        self.land = ph.Heightfield.from_function(land, -6000, 6000, -300, 12000, 500)

    def layout(self, x, y):
        c, s = math.cos(TURN), math.sin(TURN)
        wx = 7 * np.sin(y / 210 + 1.3) + 4 * np.sin(x / 130 + y / 310)
        wy = 7 * np.sin(x / 260 + 0.4) + 4 * np.sin(y / 150 - x / 400)
        x, y = x + wx, y + wy
        u = c * x + s * y + 13.0
        v = -s * x + c * y + 31.0
        bi = np.floor(u / BX).astype(np.int64)
        bj = np.floor(v / BY).astype(np.int64)
        lu = u - bi * BX
        lv = v - bj * BY
        hs = STREET / 2
        d = np.stack([lu - hs, BX - hs - lu, lv - hs, BY - hs - lv], -1)
        side = np.argmin(d, -1)
        dist = np.take_along_axis(d, side[..., None], -1)[..., 0]
        along = np.where(side < 2, lv, lu)
        blockr = _h01(bi, bj, 1)
        depth = 11 + 6 * _h01(bi, bj, 2)
        lot_w = 6.5 + 7 * _h01(bi * 4 + side, bj, 3)
        lot = np.floor(along / lot_w).astype(np.int64)
        lotr = _h01(bi * 4 + side, bj * 97 + lot, 4)
        storeys = 2 + np.floor(lotr * 4.2) + np.floor(_h01(bi, bj, 7) * 2)
        wall = storeys * 3.3 + 1.0
        rh = depth * (0.32 + 0.12 * _h01(bi, bj * 5 + side, 5))
        ridge = 1 - np.abs(dist - depth / 2) / (depth / 2)
        h = wall + rh * np.clip(ridge, 0, 1)
        built = (dist >= 0) & (dist <= depth)
        # a few blocks are squares or little parks, some have a church tower
        open_block = blockr < 0.05
        built &= ~open_block
        tower = (blockr > 0.975) & (np.abs(lu - BX / 2) < 5) & (np.abs(lv - BY / 2) < 5)
        ty = 42 + 28 * _h01(bi, bj, 6)
        tower_h = ty + 12 * (1 - np.maximum(np.abs(lu - BX / 2), np.abs(lv - BY / 2)) / 5)
        # leave the cathedral close free
        close = (np.abs(x) < 40) & (y < 175) & (y > -60)
        height = np.where(built & ~close, h, 0.0)
        height = np.where(tower & ~close, tower_h, height)
        return dict(h=height, wall=wall, built=built & ~close, tower=tower & ~close, side=side,
                    dist=dist, along=along, lotr=lotr, blockr=blockr, open=open_block, u=u, v=v)

    def ground(self, x, y):
        return self.land.sample(x, y)

    def sample(self, x, y):
        return self.ground(x, y) + self.layout(x, y)['h'] * (1 - ph.smoothstep(2400, 3400, y))

    def normal(self, x, y):
        e = 0.06
        dx = (self.sample(x + e, y) - self.sample(x - e, y)) / (2 * e)
        dy = (self.sample(x, y + e) - self.sample(x, y - e)) / (2 * e)
        return ph.normalize(np.stack([-dx, -dy, np.ones_like(dx)], -1))

    def shadow_at(self, P, sun=None):
        sun = self.sun
        lit = np.ones(len(P))
        hs = math.hypot(sun[0], sun[1])
        slope = sun[2] / hs
        base = P + 0.15 * self.nrm
        for dist in (0.8, 2.5, 5, 9, 15, 24, 36, 55):
            q = base + np.array([sun[0] / hs, sun[1] / hs, 0]) * dist
            hh = self.sample(q[:, 0], q[:, 1])
            above = hh - (base[:, 2] + dist * slope)
            lit = np.minimum(lit, 1 - ph.smoothstep(-0.3, 0.6, above))
        return lit


def city_material(city):
    walls = np.array([ph.colour(c) for c in
                      ['#ece6d8', '#e2d9c6', '#f0ebe2', '#dccfb4', '#e6dccb', '#d4cec4', '#ede2ca', '#dcd6cc']])
    roofs = np.array([ph.colour(c) for c in
                      ['#8c5a48', '#7a5446', '#9a6a54', '#6f625a', '#6c4e42', '#5f5c5a', '#86665a', '#a47258']])

    def mat(P, n, t):
        x, y, z = P[:, 0], P[:, 1], P[:, 2]
        L = city.layout(x, y)
        k = len(P)
        g = city.ground(x, y)
        zz = z - g
        fine = ph.noise(x / 1.3, y / 1.3, 11)
        # ground: paving, yards, parks and the country beyond the walls
        street = ph.mix(ph.colour('#77716a'), ph.colour('#8f887c'), np.clip(0.5 + fine, 0, 1))
        park = ph.mix(ph.colour('#56603e'), ph.colour('#2f3a26'), np.clip(0.5 + 1.2 * ph.noise(x / 4, y / 4, 12), 0, 1))
        alb = np.where(L['open'][:, None], park, street)
        country = ph.mix(ph.colour('#6f7450'), ph.colour('#4d5a3a'), np.clip(0.5 + ph.fbm(x / 200, y / 200, 4, 13), 0, 1))
        alb = ph.mix(alb, country, ph.smoothstep(2600, 3400, y))
        ao = np.ones(k)
        built = L['built'] | L['tower']
        lr = L['lotr']
        wi = np.clip((lr * 7919) % 1 * len(walls), 0, len(walls) - 1).astype(int)
        ri = np.clip((lr * 104729) % 1 * len(roofs), 0, len(roofs) - 1).astype(int)
        wcol = walls[wi] * (0.92 + 0.1 * ph.noise(x / 4, y / 4, 14))[:, None]
        rcol = roofs[ri] * (0.85 + 0.2 * ph.noise(x / 2.5, y / 2.5 + z, 15))[:, None]
        is_roof = (n[:, 2] > 0.35) & (zz > L['wall'] - 0.15)
        is_roof |= L['tower'] & (n[:, 2] > 0.35)
        # walls: rows of windows on every floor
        hor = -n[:, 1] * x + n[:, 0] * y
        pitch = 2.9 + 1.6 * ((lr * 31.7) % 1)
        fu = (hor + lr * 40) % pitch
        fv = zz % 3.3
        ww = 0.75 + 0.35 * ((lr * 13.1) % 1)
        win = (fu > 1.0) & (fu < 1.0 + ww) & (fv > 1.2) & (fv < 2.6) & (zz > 3.5) & (zz < L['wall'] - 0.6)
        win &= ((lr * 57.3) % 1) > 0.12                 # some gable ends are blank
        shop = (zz < 3.2) & (fu > 0.6) & (fu < 2.4) & (fv < 2.8)
        # glass reflects the sky and shutters are often closed: windows are
        # only a little darker than the plaster, not holes
        glass = wcol * (0.42 + 0.25 * np.clip(ph.noise(hor * 1.3, zz * 0.7, 16) + 0.3, 0, 1))[:, None]
        # far off the window rows blur into the wall instead of shimmering
        near = ph.smoothstep(700, 180, t)[:, None]
        glass = wcol * (1 - near) * 0.82 + glass * near
        wallc = np.where(win[:, None], glass, wcol)
        wallc = np.where(shop[:, None], wcol * 0.35, wallc)
        cornice = np.abs(zz - (L['wall'] - 0.3)) < 0.3
        wallc = wallc * (1 - 0.3 * cornice)[:, None]
        wallc = wallc * (1 - 0.3 * ph.smoothstep(1.5, 0.0, zz))[:, None]
        tiles = 1 - 0.15 * (((L['dist'] * 3.0) % 1) < 0.25)
        roofc = rcol * tiles[:, None]
        # chimneys and dormers are too small to model: speckle the roofs a little
        speck = ph.noise(x / 0.9, y / 0.9, 17) > 0.55
        roofc = np.where(speck[:, None], roofc * 0.6, roofc)
        bc = np.where(is_roof[:, None], roofc, wallc)
        alb = np.where(built[:, None] & (zz > 0.3)[:, None], bc, alb)
        # yards and streets deep between the houses get little sky
        low = built & ~is_roof
        ao = np.where(low, 0.55 + 0.45 * ph.smoothstep(0, 14, zz), 0.6)
        ao = np.where(built & is_roof, 1.0, ao)
        ao = np.where(L['open'] | (y > 2600), 1.0, ao)
        return alb, ao
    return mat


def stone(seed, base='#8f877b'):
    col = ph.colour(base)

    def mat(P, uv, n):
        x, y, z = P[:, 0], P[:, 1], P[:, 2]
        g = ph.noise((x + y) / 0.5 + seed, z / 0.5, 41) * 0.5 + ph.noise((x - y) / 0.12, z / 0.12, 42) * 0.3
        soot = np.clip(ph.fbm((x + y) / 3, z / 6, 3, 43 + seed) + 0.2, 0, 1)
        alb = col * (0.85 + 0.25 * g)[:, None]
        alb = alb * (1 - 0.55 * soot)[:, None]
        course = (z / 0.45) % 1 < 0.08
        alb = alb * (1 - 0.2 * course)[:, None]
        return alb
    return mat


def slate(seed, base='#4a4e55'):
    base = ph.colour(base)

    def mat(P, uv, n):
        u, v = uv[:, 0], uv[:, 1]
        k = len(P)
        n = np.broadcast_to(n, (k, 3))
        # courses of small slates, each laid a little differently
        row = np.floor(v / 0.3)
        col = np.floor((u + row * 0.17) / 0.36)
        r1 = _h01(col.astype(np.int64), row.astype(np.int64), 51 + int(seed))
        r2 = _h01(col.astype(np.int64) + 7, row.astype(np.int64), 53 + int(seed))
        tone = 0.78 + 0.3 * r1 + 0.08 * ph.noise(u / 0.1, v / 0.1, 54)
        alb = base * tone[:, None]
        alb = ph.mix(alb, ph.colour('#5a5650'), (r2 > 0.85) * 0.6)      # a few browner replacements
        gap = ((v / 0.3) % 1 < 0.1) | (((u + row * 0.17) / 0.36) % 1 < 0.05)
        alb = alb * (1 - 0.35 * gap)[:, None]
        # rain runs down the slope: streaks of lichen and soot below the ridge
        streak = np.clip(ph.noise(u / 0.5, v / 9.0, 55 + int(seed)) * 0.7 + ph.noise(u / 0.15, v / 3.0, 56) * 0.3, 0, 1)
        patch = np.clip(ph.fbm(u / 3.5, v / 2.5, 4, 52 + int(seed)) * 1.6 + 0.05, 0, 1)
        alb = ph.mix(alb, ph.colour('#7c8270'), patch * 0.45)
        alb = ph.mix(alb, ph.colour('#9a9a86'), np.clip(ph.noise(u / 0.25, v / 0.25, 57) - 0.45, 0, 1) * patch * 1.5)
        alb = alb * (1 - 0.3 * streak)[:, None]
        # each slate sits tilted on the one below: a small step in the normal
        fv = (v / 0.3) % 1
        tilt = 0.18 * (fv - 0.5) + 0.05 * (r2 - 0.5)
        down = np.array([0.0, 0.0, -1.0]) + n * n[:, 2:3]
        down = down / (np.linalg.norm(down, axis=1, keepdims=True) + 1e-9)
        nrm = ph.normalize(n + tilt[:, None] * down
                           + 0.05 * np.stack([ph.noise(u / 0.3, v, 58), ph.noise(u, v / 0.3, 59), np.zeros(k)], -1))
        # broad light fall-off: the lower courses sit in the gutter's shade
        z = P[:, 2]
        alb = alb * (0.82 + 0.18 * ph.smoothstep(30, 50, z) + 0.1 * ph.fbm(u / 12, v / 8, 2, 60))[:, None]
        ao = 0.8 + 0.2 * (1 - gap) - 0.12 * streak
        return alb, ao, nrm
    return mat


def pinnacle(scene, x, y, z0, side, shaft_h, cone_h, mat, cap_mat, crockets=0):
    """A gothic pinnacle: a square shaft under a tall spirelet; the big ones
    near the lens carry crockets, knobs of carved leaves, up the spirelet's
    edges and a finial on the tip."""
    ph.spire(scene, x, y, z0, side, shaft_h, cone_h, mat, cap_mat)
    if not crockets:
        return
    z1 = z0 + shaft_h
    r = side / 2 * 1.41
    for k in range(crockets):
        f = (k + 0.6) / (crockets + 0.6)
        for i in range(4):
            a = (i + 0.5) * math.pi / 2
            ex, ey = x + r * (1 - f) * math.cos(a), y + r * (1 - f) * math.sin(a)
            knob = side * 0.09
            scene.blob((ex, ey, z1 + cone_h * f), (knob, knob, knob * 1.6), cap_mat)
    scene.blob((x, y, z1 + cone_h + side * 0.1), (side * 0.1, side * 0.1, side * 0.22), cap_mat)


def cathedral(scene, rng):
    st = stone(1.0)
    st2 = stone(2.0, '#a49b8c')
    roof = slate(0, '#566e68')          # old copper and lead, gone green-grey
    # choir and nave roof running away from the tower, with its crossing
    ph.box_house(scene, 0, 100, 110, 17, 0, 36, math.pi / 2, st, roof, 'gable', roof_h=21, overhang=0.5)
    ph.box_house(scene, 0, 118, 44, 15, 0, 34, 0, st, roof, 'gable', roof_h=19, overhang=0.5)
    # low aisle roofs on either side
    for sx in (-1, 1):
        ph.box_house(scene, sx * 15.5, 100, 104, 12, 0, 22, math.pi / 2, st2, roof, 'flat')
        scene.poly([(sx * 9.5, 48, 30), (sx * 9.5, 152, 30), (sx * 21.5, 152, 23), (sx * 21.5, 48, 23)][::(1 if sx < 0 else -1)],
                   roof, u_axis=(0, 1, 0))
        # buttress piers with pinnacles along the aisle walls
        for y in np.arange(52, 152, 8.5):
            if abs(y - 118) < 9:
                continue
            ph.box_house(scene, sx * 21.8, y, 2.2, 3.0, 0, 29, 0, st, st, None)
            pinnacle(scene, sx * 21.8, y, 29, 2.2, 6.0, 10.0, st2, st)
            pinnacle(scene, sx * 10.2, y + 4.2, 34.5, 1.5, 3.5, 7.0, st2, st)
            # the flying buttress, a sloping stone bar from pier to clerestory
            z0, z1 = 27.0, 33.5
            a, b = sx * 21.0, sx * 10.8
            scene.poly([(a, y - 0.5, z0), (a, y + 0.5, z0), (b, y + 0.5, z1), (b, y - 0.5, z1)], st, two_sided=True)
    # a slender spire over the crossing, with a turret at each corner
    ph.spire(scene, 0, 118, 55, 3.2, 9, 28, st2, slate(3, '#566e68'), sides=8)
    for cx in (-7.5, 7.5):
        for cy in (110.5, 125.5):
            pinnacle(scene, cx, cy, 36, 2.2, 10, 12, st2, st)
    # pinnacles on the gables of the transept
    for sx in (-1, 1):
        pinnacle(scene, sx * 22.5, 111, 34, 1.8, 8, 10, st2, st)
        pinnacle(scene, sx * 22.5, 125, 34, 1.8, 8, 10, st2, st)
    # the corner pinnacles of the tower itself, right beside the lens
    pinnacle(scene, -5.3, 10.5, 76.0, 1.4, 9.0, 6.5, st2, st, crockets=4)
    pinnacle(scene, 6.4, 10.5, 76.0, 1.4, 9.0, 6.5, st2, st, crockets=4)


def draw():
    rng = np.random.default_rng(SEED)
    W, H = int(SIZE[0] * SCALE), int(SIZE[1] * SCALE)
    cam = ph.Camera(CAM, (60.0, 800.0, -122.0), 60, W, H)
    sun = ph.normalize([-0.7, -0.25, 0.55])
    scene = ph.Scene(cam, sun, sun_colour=(1.0, 0.95, 0.88), sun_power=2.4,
                     sky_light=(0.62, 0.66, 0.74), bounce=(0.25, 0.24, 0.22))
    city = City()
    city.sun = sun
    scene.set_terrain(city, city_material(city))
    cathedral(scene, rng)
    scene.build_shadow_map(-60, 60, -10, 140, 0, 90, res=3072)
    scene.render_terrain(t_max=9000, t_min=5.0)
    # the city's own shadow test needs the surface normals it was given
    city.nrm = np.zeros((0, 3))
    scene.render_objects()

    solid = np.isfinite(scene.T)
    city.nrm = scene.N[solid]
    # a summer sky breaking up: heaped cumulus under a thin high sheet
    zen, hor = np.array([0.07, 0.16, 0.42]), np.array([0.44, 0.51, 0.64])
    clouds = dict(kind='cumulus', height=1300, scale=900, cover=0.0, flatten=0.2, soft=0.12, depth=0.45, seed=31,
                  light=(1.5, 1.47, 1.42), dark=(0.26, 0.28, 0.34), fade=40000, stretch=(1.5, 1.0),
                  sheet=dict(height=3200, scale=2000, cover=0.1, opacity=0.4))

    def sky_fn(d):
        return ph.sky(d, cam.pos, sun, zen, hor, clouds=clouds, sun_colour=(0.6, 0.55, 0.45))

    hdr = scene.shade(sky_fn, haze_colour=np.array([0.72, 0.74, 0.78]) * 0.92, haze_dist=3600, haze_height=600, shadow_bias=0.2)
    return ph.finish(hdr, SIZE, seed=SEED, exposure=1.05, saturation=0.8, warmth=0.03, lift=0.035,
                     blur=0.75, grain=0.02)
