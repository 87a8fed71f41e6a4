"""Scenery photograph: a white hillside town with terracotta roofs.

The town climbs the sunny face of a hill across a shallow valley of olive
groves; a few trees stand close in front of the camera.
"""

import math
import os

import numpy as np

import photo as ph

SIZE = (302, 240)
SCALE = float(os.environ.get('PHOTO_SCALE', '2.5'))
SEED = 2214

HILL = (40.0, 820.0)


def ground(X, Y):
    hx, hy = HILL
    r2 = ((X - hx) / 1.25) ** 2 + (Y - hy) ** 2
    hill = 230 * np.exp(-r2 / (2 * 300.0 ** 2))
    rise = 30 * np.exp(-(X ** 2 + (Y + 30) ** 2) / (2 * 60.0 ** 2))
    ridge = 110 * np.exp(-((Y - 1350) / 300) ** 2) * (1 + 0.5 * ph.fbm(X / 600, 1.0, 3, 3))
    back = 320 * ph.smoothstep(1500, 4000, Y) * (0.7 + 0.5 * ph.ridged(X / 1400, Y / 1400, 5, 4))
    rough = ph.fbm(X / 120, Y / 120, 5, 5) * 9 * ph.smoothstep(60, 200, Y) + ph.fbm(X / 20, Y / 20, 3, 6) * 0.8
    valley = -6 * np.exp(-((Y - 230) / 90) ** 2)
    return hill + rise + ridge + back + rough + valley + 0.01 * Y


def in_town(x, y, z):
    hx, hy = HILL
    a = math.atan2(y - hy, x - hx)
    face = math.cos(a + math.pi / 2 + 0.15)       # the face turned towards the camera
    return face > 0.1 and z > 22 and z < 222 and abs(x - hx) < 330


# where trees stand in the field: scrub and shade gather around their feet
UNDER = dict(x0=-440.0, y0=0.0, cell=0.5, grid=np.zeros((700, 1760)))


def _mark_tree(x, y, radius):
    g = UNDER['grid']
    c = UNDER['cell']
    i0, j0 = (y - UNDER['y0']) / c, (x - UNDER['x0']) / c
    r = radius / c
    ya, yb = int(max(0, i0 - r)), int(min(g.shape[0], i0 + r + 1))
    xa, xb = int(max(0, j0 - r)), int(min(g.shape[1], j0 + r + 1))
    if ya >= yb or xa >= xb:
        return
    yy, xx = np.mgrid[ya:yb, xa:xb]
    d = np.hypot(yy - i0, xx - j0) / r
    g[ya:yb, xa:xb] = np.maximum(g[ya:yb, xa:xb], np.clip(1.15 - d, 0, 1))


def _under(x, y):
    g = UNDER['grid']
    i = np.clip(((y - UNDER['y0']) / UNDER['cell']).astype(np.int64), 0, g.shape[0] - 1)
    j = np.clip(((x - UNDER['x0']) / UNDER['cell']).astype(np.int64), 0, g.shape[1] - 1)
    inside = (x > UNDER['x0']) & (y > UNDER['y0']) & (y < UNDER['y0'] + g.shape[0] * UNDER['cell']) & \
        (x < UNDER['x0'] + g.shape[1] * UNDER['cell'])
    return np.where(inside, g[i, j], 0.0)


def terrain_material(P, n, t):
    x, y, z = P[:, 0], P[:, 1], P[:, 2]
    k = len(P)
    fine = ph.fbm(x / 2.5, y / 2.5, 3, 11)
    mid = ph.fbm(x / 30.0, y / 30.0, 4, 12)
    close = ph.smoothstep(160, 30, t)
    # late-summer grass: green in the hollows, straw where it has dried out
    grass = ph.mix(ph.colour('#55572f'), ph.colour('#7c7442'), np.clip(0.5 + mid, 0, 1))
    grass = ph.mix(grass, ph.colour('#4f5a2b'), np.clip(ph.fbm(x / 80, y / 80, 3, 13) + 0.1, 0, 1) * 0.7)
    dry = ph.smoothstep(0.05, 0.35, ph.fbm(x / 14, y / 9, 4, 28) + 0.15 * fine)
    grass = ph.mix(grass, ph.colour('#a39466'), dry * 0.7)
    # the lower field has been mown in long swaths running across the view
    swath = np.floor((y + 3 * ph.noise(x / 40, y / 40, 29)) / 4.0)
    mown = (ph._hash(swath.astype(np.int64), np.zeros(k, dtype=np.int64), 30) % 2 == 0) & (y < 200)
    grass = grass * (1 + 0.12 * np.where(mown, 1, -1) * ph.smoothstep(220, 120, y))[:, None]
    tuft = ph.noise(x / 0.5, y / 0.5, 25) * 0.6 + ph.noise(x / 0.18, y / 0.18, 26) * 0.4
    clump = ph.smoothstep(0.1, 0.6, ph.noise(x / 1.4, y / 1.4, 31) + 0.3 * tuft)
    grass = grass * (0.78 + 0.2 * fine + 0.3 * tuft * close)[:, None]
    grass = ph.mix(grass, ph.colour('#3e4522'), clump * 0.5 * close)
    grass = ph.mix(grass, ph.colour('#4d5429'), ph.smoothstep(0.1, 0.5, ph.fbm(x / 9, y / 9, 4, 27)) * 0.5)
    # bare earth showing through in worn patches and along a track
    earth = ph.smoothstep(0.35, 0.55, ph.fbm(x / 6, y / 6, 4, 32) + 0.2 * tuft)
    track = ph.smoothstep(2.2, 1.0, np.abs(x - 18 - 25 * np.sin(y / 60) - 0.02 * y * y / 10))
    grass = ph.mix(grass, ph.colour('#8a7458'), np.maximum(earth * 0.6, track * 0.75))
    # scrub and low bushes, thicker in the hollows
    scrub = ph.smoothstep(0.0, 0.35, ph.fbm(x / 25, y / 25, 4, 18))
    bush = ph.smoothstep(0.0, 0.3, ph.noise(x / 2.0, y / 2.0, 16) + 0.5 * ph.fbm(x / 60, y / 60, 3, 17))
    trees = np.maximum(bush * 0.85, scrub * 0.8) * ph.smoothstep(0.55, 0.8, n[:, 2])
    trees = trees * (0.35 + 0.65 * ph.smoothstep(60, 220, y))
    leaf = ph.mix(ph.colour('#3f4a2a'), ph.colour('#5e6840'), np.clip(0.5 + fine, 0, 1))
    # undergrowth around the trunks of the olives and the near trees
    und = _under(x, y) * ph.smoothstep(-0.2, 0.4, ph.noise(x / 0.8, y / 0.8, 33) + 0.6)
    trees = np.maximum(trees, und * 0.9)
    alb = ph.mix(grass, leaf * 0.8, trees)
    # dirt lanes and stone terrace walls on the slope
    steep = 1 - n[:, 2]
    rock = ph.mix(ph.colour('#9a8f7b'), ph.colour('#c0b59c'), np.clip(0.5 + fine, 0, 1))
    alb = ph.mix(alb, rock, ph.smoothstep(0.35, 0.5, steep + 0.2 * mid))
    terrace = np.abs((z / 3.5 + 0.4 * ph.noise(x / 50, y / 50, 19)) % 1 - 0.5) > 0.44
    alb = alb * (1 - 0.2 * terrace * ph.smoothstep(400, 200, t))[:, None]
    ao = 1 - 0.45 * trees * ph.smoothstep(0.2, -0.3, ph.noise(x / 1.2, y / 1.2, 20))
    ao = ao * (1 - 0.35 * clump * close) * (1 - 0.3 * und)
    alb = alb * 0.82
    # grass blades tilt the surface a little, close to the camera
    e = 0.15
    bx = ph.noise((x + e) / 0.5, y / 0.5, 25) - ph.noise((x - e) / 0.5, y / 0.5, 25)
    by = ph.noise(x / 0.5, (y + e) / 0.5, 25) - ph.noise(x / 0.5, (y - e) / 0.5, 25)
    nrm = n.copy()
    nrm[:, 0] -= bx * 0.8 * close
    nrm[:, 1] -= by * 0.8 * close
    return alb, ao, ph.normalize(nrm)


def wall_material(base, ground_z, seed, shutters):
    def mat(P, uv, n):
        u, v = uv[:, 0], P[:, 2] - ground_z
        k = len(P)
        alb = np.tile(base, (k, 1))
        alb = alb * (0.9 + 0.08 * ph.noise(u / 1.5 + seed, v / 1.5, 51) + 0.04 * ph.noise(u / 0.3, v / 0.3, 52))[:, None]
        # weather stains below the eaves and above the ground
        stain = ph.smoothstep(1.2, 0.0, v) * 0.3 + 0.15 * np.clip(ph.noise(u / 0.6, v / 4.0, 53 + seed), 0, 1)
        alb = alb * (1 - stain)[:, None]
        fu = (u + seed * 0.37) % 2.6
        fv = v % 3.0
        win = (fu > 0.9) & (fu < 1.7) & (fv > 1.0) & (fv < 2.3) & (v > 2.0)
        sh = ((fu > 0.55) & (fu <= 0.9) | (fu >= 1.7) & (fu < 2.05)) & (fv > 1.0) & (fv < 2.3) & (v > 2.0)
        door = (np.abs(u % 7.0 - 3.5) < 0.6) & (v < 2.2)
        alb = np.where(win[:, None], ph.colour('#1b1a1c')[None], alb)
        if shutters is not None:
            alb = np.where(sh[:, None], shutters[None], alb)
        alb = np.where(door[:, None], ph.colour('#3a2a20')[None], alb)
        ao = 0.6 + 0.4 * ph.smoothstep(0, 3, v)
        return alb, ao
    return mat


def tile_material(base, seed):
    def mat(P, uv, n):
        u, v = uv[:, 0], uv[:, 1]
        course = np.floor(v / 0.33)
        roll = np.abs(((u + course * 0.11) / 0.22) % 1 - 0.5) * 2
        alb = np.tile(base, (len(P), 1))
        alb = alb * (0.78 + 0.22 * np.sqrt(1 - roll * roll))[:, None]
        alb = alb * (1 - 0.25 * (((v / 0.33) % 1) < 0.18))[:, None]
        moss = np.clip(ph.fbm(u / 2.5 + seed, v / 2.5, 3, 61) * 1.4 - 0.1, 0, 1)
        alb = ph.mix(alb, ph.colour('#6f5a44'), moss * 0.6)
        alb = alb * (0.9 + 0.15 * ph.noise(u / 4, v / 4, 62 + seed))[:, None]
        return alb
    return mat


def draw():
    rng = np.random.default_rng(SEED)
    W, H = int(SIZE[0] * SCALE), int(SIZE[1] * SCALE)
    cz = float(ground(np.array(-10.0), np.array(0.0))) + 4.0
    cam = ph.Camera((-10.0, 0.0, cz), (40.0, 800.0, 110.0), 40, W, H)
    sun = ph.normalize([-0.65, -0.5, 0.58])
    scene = ph.Scene(cam, sun, sun_colour=(1.0, 0.94, 0.84), sun_power=3.6,
                     sky_light=(0.38, 0.5, 0.78), bounce=(0.3, 0.27, 0.2))
    hf = ph.Heightfield.from_function(ground, -2600, 2600, -100, 6000, 700)
    hf.compute_shadows(sun, reach=1500, softness=6)
    scene.set_terrain(hf, terrain_material)

    # the town: rows of houses following the slope, packed with lanes between
    whites = ['#ece8de', '#f1eee6', '#e6dfcf', '#ebe3d0', '#ddd6c8', '#efe6d2', '#e4d3b4']
    roofs = ['#a8583a', '#b5653f', '#9d4f35', '#b8704a', '#a3603f', '#8f4a33', '#c07a50']
    shutter_cols = [None, None, '#3f5a44', '#5a4030', '#4a6070', None]
    hx, hy = HILL
    houses = []
    # the houses crowd together in quarters, with lanes running along the
    # contours and stepped alleys climbing straight up between them
    for gy in np.arange(hy - 520, hy + 40, 9.0):
        for gx in np.arange(hx - 360, hx + 360, 10.0):
            x = gx + rng.uniform(-4.0, 4.0) + (4 if int(gy) % 2 else 0)
            y = gy + rng.uniform(-3.5, 3.5)
            g = hf.sample(np.array([x - 5, x + 5, x, x, x]), np.array([y, y, y - 4, y + 4, y]))
            z = float(g[4])
            edge = 22 + 18 * float(ph.fbm(x / 90, 0.5, 3, 23))
            gap = float(ph.fbm(x / 45, y / 45, 3, 24))
            lane = abs((z + 5 * float(ph.noise(x / 70, 0.3, 35))) % 17.0 - 8.5) > 7.3
            alley = abs((x + 30 * float(ph.noise(z / 60, 0.7, 36))) % 55.0 - 27.5) > 25.5
            if not in_town(x, y, z) or z < edge or lane or alley or \
                    rng.uniform() < 0.12 + 0.9 * max(0.0, gap - 0.05):
                if in_town(x, y, z) and z > edge - 10 and rng.uniform() < 0.5:
                    ph.tree(scene, rng, x, y, z - 0.5, rng.uniform(5, 9), rng.uniform(4, 7),
                            ph.colour(['#3d4a26', '#4a5530', '#2e3e22'][rng.integers(3)]), clumps=30)
                continue
            houses.append((x, y, g))
    for x, y, g in houses:
        gz, gmin = float(g[4]), float(g.min())
        # houses mostly turn their long side down the slope, but not all
        gxs = (g[1] - g[0]) / 10
        gys = (g[3] - g[2]) / 8
        ang = math.atan2(-gys, -gxs) - math.pi / 2 if abs(gxs) + abs(gys) > 1e-3 else 0
        ang += rng.choice([0, 0, math.pi / 2]) + rng.normal(0, 0.35)
        big = rng.uniform() < 0.1
        wdt = rng.uniform(12, 20) if big else rng.uniform(4.5, 12)
        dep = rng.uniform(8, 12) if big else rng.uniform(4.5, 9)
        storeys = int(rng.choice([1, 2, 2, 2, 3, 3, 4] if not big else [3, 4, 4]))
        top = gz + 3.0 * storeys + rng.uniform(-0.4, 0.8)
        wall = ph.colour(whites[rng.integers(len(whites))]) * rng.uniform(0.9, 1.02)
        shut = shutter_cols[rng.integers(len(shutter_cols))]
        roof = ph.colour(roofs[rng.integers(len(roofs))]) * rng.uniform(0.78, 1.1)
        kind = rng.choice(['hip', 'gable', 'gable', 'gable', 'hip', 'flat'])
        ph.box_house(scene, x, y, wdt, dep, gmin - 3, top, ang,
                     wall_material(wall, gz, rng.uniform(0, 30), None if shut is None else ph.colour(shut)),
                     tile_material(roof, rng.uniform(0, 50)) if kind != 'flat' else
                     wall_material(wall * 0.85, top, 0.0, None),
                     kind, roof_h=dep * rng.uniform(0.14, 0.34), overhang=rng.uniform(0.15, 0.45))
        # a lean-to or a higher wing against some houses
        if rng.uniform() < 0.3:
            side = rng.choice([-1, 1])
            ca, sa = math.cos(ang), math.sin(ang)
            w2 = rng.uniform(3, 6)
            ox = side * (wdt / 2 + w2 / 2 - 0.2)
            ph.box_house(scene, x + ca * ox, y + sa * ox, w2, dep * rng.uniform(0.6, 0.9), gmin - 3,
                         top + rng.choice([-3.0, -3.0, 3.0]), ang,
                         wall_material(wall, gz, rng.uniform(0, 30), None),
                         tile_material(roof * rng.uniform(0.85, 1.05), rng.uniform(0, 50)),
                         rng.choice(['gable', 'flat']), roof_h=dep * 0.2, overhang=0.2)
        if rng.uniform() < 0.15:
            ph.tree(scene, rng, x + rng.uniform(-7, 7), y - 6, gz - 0.5, rng.uniform(4, 7), rng.uniform(3, 5),
                    ph.colour(['#3d4a26', '#4a5530', '#2e3e22'][rng.integers(3)]), clumps=30)
    # a church with a bell tower near the top of the town
    cx, cy = hx + 40, hy - 150
    cz = float(hf.sample(np.array([cx]), np.array([cy]))[0])
    stone = ph.colour('#ddd2bb')
    church_wall = wall_material(stone, cz, 3.0, None)
    ph.box_house(scene, cx, cy, 30, 13, cz - 4, cz + 13, 0.1, church_wall,
                 tile_material(ph.colour('#a25a3c'), 7), 'gable', roof_h=5, overhang=0.5)
    tx, ty = cx + 19, cy - 2
    ph.box_house(scene, tx, ty, 6, 6, cz - 4, cz + 30, 0.1, church_wall,
                 tile_material(ph.colour('#9c5538'), 9), 'pyramid', roof_h=5, overhang=0.3)

    # the valley floor and the near bank: olive trees and a pair of cypresses in front
    for _ in range(420):
        x = rng.uniform(-420, 420)
        y = rng.uniform(70, 330)
        z = float(hf.sample(np.array([x]), np.array([y]))[0])
        tw = rng.uniform(4, 7)
        ph.tree(scene, rng, x, y, z - 0.3, tw, rng.uniform(4, 7),
                ph.colour(['#5a6340', '#4d5836', '#636b47'][rng.integers(3)]), clumps=26)
        _mark_tree(x, y, 3.0)
    near = [(-34, 40, 12, 12, 'round'), (-22, 52, 9, 9, 'round'), (-4, 70, 8, 9, 'round'),
            (26, 44, 12, 11, 'round'), (40, 58, 10, 9, 'round'), (18, 95, 17, 3.4, 'cypress'),
            (25, 98, 14, 3.0, 'cypress'), (-50, 90, 9, 9, 'round'), (62, 84, 11, 10, 'round'),
            (8, 110, 9, 8, 'round'), (-28, 120, 10, 9, 'round'), (-58, 36, 10, 10, 'round'),
            (44, 30, 9, 9, 'round'), (-6, 34, 6, 6, 'round')]
    for x, y, h, w, kind in near:
        z = float(hf.sample(np.array([x]), np.array([y]))[0])
        _mark_tree(x, y, w * 0.55)
        if kind == 'cypress':
            mat = ph.leaf_material(ph.colour('#233020'), rng.uniform(0, 99))
            for _ in range(220):
                hz = rng.uniform(0.05, 1.0)
                rad = w * 0.5 * (1 - hz ** 1.6) * math.sqrt(rng.uniform()) + 0.1
                a = rng.uniform(0, 2 * math.pi)
                rr = rng.uniform(0.35, 0.7)
                scene.blob((x + math.cos(a) * rad, y + math.sin(a) * rad, z + h * hz), (rr, rr, rr * 1.3), mat)
        else:
            ph.tree(scene, rng, x, y, z, h, w, ph.colour(['#47552f', '#3d4c2a', '#556038'][rng.integers(3)]),
                    clumps=260, low=0.35, clump=(0.05, 0.1), trunk=0.45)

    scene.build_shadow_map(-120, 120, 0, 110, -10, 40, res=3072)
    scene.build_shadow_map(hx - 420, hx + 420, hy - 560, hy + 120, 0, 220, res=3072)
    scene.render_terrain(t_max=9000)
    scene.render_objects()

    zen, hor = np.array([0.07, 0.2, 0.62]), np.array([0.5, 0.62, 0.82])
    clouds = dict(height=2200, scale=450, cover=-0.22, soft=0.4, seed=12, light=(1.6, 1.6, 1.6),
                  dark=(0.62, 0.66, 0.78), fade=25000, stretch=(1.8, 1.0))

    def sky_fn(d):
        return ph.sky(d, cam.pos, sun, zen, hor, clouds=clouds)

    hdr = scene.shade(sky_fn, haze_colour=hor * 0.95, haze_dist=6000, haze_height=900, shadow_bias=0.2)
    return ph.finish(hdr, SIZE, seed=SEED, exposure=0.95, saturation=0.86, warmth=0.035, lift=0.03,
                     blur=0.7, grain=0.02)
