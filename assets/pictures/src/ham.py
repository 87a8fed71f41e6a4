"""Scenery photograph: a mountain village seen from the stony river bed.

Red-roofed houses stand on the green valley floor on both banks, forested
slopes rise on either side, and up the valley a concrete dam closes the
narrows: a grey wall under a row of gate piers, white water down its middle.
"""

import math
import os

import numpy as np

import photo as ph

SIZE = (296, 299)
SCALE = float(os.environ.get('PHOTO_SCALE', '2.5'))
SEED = 1907

RANGE_Y = 2350.0       # where the mountains close the valley
DAM_Y = 1750.0         # the dam stands in the narrows in front of them
DAM_TOP = 118.0
DAM_HALF = 270.0
SPILLWAY = 34.0        # half the width of the gated overflow in the middle


def river_x(y):
    return 28 * np.sin(y / 430 + 0.4) + 22 * np.sin(y / 190 + 2.1) - 18


def floor_z(y):
    return 0.011 * y


def valley_half(y):
    return np.clip(170 - y * 0.045, 65, None) + 30 * ph.fbm(y / 500.0, 3.3, 3, 71)


def ground(X, Y):
    rx = river_x(Y)
    dist = np.abs(X - rx)
    side = np.sign(X - rx)
    w = valley_half(Y) + 25 * side * ph.fbm(Y / 300.0, 8.8, 3, 72)
    s = np.clip(dist - w, 0, None)
    z = floor_z(Y)
    # mountain flanks: steep, forested, with spurs and gullies
    flank = 520 * (1 - np.exp(-s / 700)) + 0.12 * s
    spurs = ph.ridged(X / 800, Y / 800, 6, 3) * 260 + ph.fbm(X / 260, Y / 260, 5, 4) * 45
    z = z + flank * (0.75 + 0.5 * ph.fbm(X / 1500, Y / 1500, 3, 5)) + spurs * ph.smoothstep(0, 400, s)
    # a few low terraces on the valley floor
    z = z + ph.smoothstep(w * 0.45, w, dist) * 4 + ph.fbm(X / 90, Y / 90, 3, 6) * 1.2
    # the river bed and its channel
    bed = 30 + 8 * ph.fbm(Y / 80.0, 1.5, 2, 8)
    z = z - 2.2 * ph.smoothstep(bed + 6, bed, dist) - 0.7 * ph.smoothstep(9, 4, dist)
    # the range behind the dam
    far = ph.smoothstep(RANGE_Y - 400, RANGE_Y + 2500, Y)
    closed = np.maximum(ph.smoothstep(0, 150, dist), ph.smoothstep(RANGE_Y + 1200, RANGE_Y + 2600, Y))
    z = z + far * (380 + ph.ridged(X / 1100, Y / 1100, 6, 9) * 650) * closed
    return z


def terrain_material(P, n, t):
    x, y, z = P[:, 0], P[:, 1], P[:, 2]
    rx = river_x(y)
    dist = np.abs(x - rx)
    bed = 30 + 8 * ph.fbm(y / 80.0, 1.5, 2, 8)
    steep = 1 - n[:, 2]
    fine = ph.fbm(x / 3.0, y / 3.0, 3, 11)
    mid = ph.fbm(x / 40.0, y / 40.0, 4, 12)

    # forest: tree crowns a few metres across, darker in the gaps
    crown = ph.noise(x / 4.5, y / 4.5, 21) + 0.5 * ph.noise(x / 2.0, y / 2.0, 22)
    forest = ph.mix(ph.colour('#2a4228'), ph.colour('#4d6534'), np.clip(0.5 + 0.6 * mid, 0, 1))
    forest = ph.mix(forest, ph.colour('#27402a'), np.clip(ph.fbm(x / 150, y / 150, 3, 13) + 0.2, 0, 1))
    forest = forest * (0.75 + 0.35 * np.clip(crown, -1, 1))[:, None]
    # fields and meadows on the floor
    cell = ph._hash(np.floor((x - rx) / 26).astype(np.int64), np.floor(y / 18).astype(np.int64), 5)
    cell = cell.astype(np.float64) / 4294967296.0
    meadow = ph.mix(ph.colour('#43602a'), ph.colour('#6c7a3a'), cell)
    meadow = ph.mix(meadow, ph.colour('#3f5d26'), np.clip(mid + 0.3, 0, 1) * 0.6)
    paddy = cell > 0.55
    meadow = np.where(paddy[:, None], ph.mix(ph.colour('#527a2a'), ph.colour('#6f8a34'), cell * 2 - 1.1), meadow)
    blades = ph.noise(x / 0.45, y / 0.45, 14) * 0.6 + ph.noise(x / 0.15, y / 0.15, 15) * 0.4
    close = ph.smoothstep(120, 15, t)
    clump = ph.smoothstep(0.0, 0.6, ph.noise(x / 0.9, y / 0.9, 17) + 0.4 * blades)
    meadow = meadow * (0.8 + 0.2 * fine + 0.3 * blades * (0.4 + 0.6 * close))[:, None]
    meadow = ph.mix(meadow, ph.colour('#2c3f1c'), clump * 0.45 * close)
    meadow = ph.mix(meadow, ph.colour('#9a9158'), ph.smoothstep(0.3, 0.7, ph.noise(x / 0.3, y / 0.3, 18)) * 0.25 * close)
    dry = ph.smoothstep(0.15, 0.5, ph.fbm(x / 12, y / 12, 4, 16))
    meadow = ph.mix(meadow, ph.colour('#8a8552'), dry * 0.5)
    # field edges
    gx = np.abs(((x - rx) / 26) % 1 - 0.5)
    gy = np.abs((y / 18) % 1 - 0.5)
    edge = ph.smoothstep(0.47, 0.5, np.maximum(gx, gy)) * ph.smoothstep(60, 20, t + 0 * x)
    meadow = meadow * (1 - 0.25 * edge)[:, None]
    rock = ph.mix(ph.colour('#77736a'), ph.colour('#9a978d'), np.clip(0.5 + fine, 0, 1))

    w = valley_half(y)
    on_floor = ph.smoothstep(w + 25, w - 5, dist) * ph.smoothstep(0.25, 0.1, steep)
    alb = ph.mix(forest, meadow, on_floor)
    alb = ph.mix(alb, rock * 0.8, ph.smoothstep(0.5, 0.7, steep + 0.15 * mid))

    # gravel, with sand between the stones and a wet dark margin
    pebble = ph.noise(x / 0.35, y / 0.35, 31) * 0.6 + ph.noise(x / 0.13, y / 0.13, 32) * 0.4
    gravel = ph.mix(ph.colour('#6b665c'), ph.colour('#b3ab99'), np.clip(0.5 + 0.8 * pebble, 0, 1))
    gravel = ph.mix(gravel, ph.colour('#a39886'), np.clip(ph.fbm(x / 15, y / 15, 3, 34), 0, 1))
    gravel = gravel * (0.85 + 0.2 * ph.fbm(x / 6, y / 6, 3, 33))[:, None]
    bank = ph.smoothstep(bed + 3, bed - 2, dist)
    alb = ph.mix(alb, gravel, bank)
    wet = ph.smoothstep(10, 7.5, dist)
    alb = alb * (1 - 0.45 * wet)[:, None]
    water = ph.smoothstep(7.0, 5.5, dist + 1.5 * fine)
    ripple = np.clip(ph.fbm(x / 1.2, y / 0.35, 3, 41) * 0.8 + 0.5, 0, 1)
    wcol = ph.mix(ph.colour('#2f3d3a'), ph.colour('#a7b8c0'), ripple ** 2.5)
    wcol = ph.mix(wcol, ph.colour('#e8eef0'), ph.smoothstep(0.55, 0.8, ph.fbm(x / 0.5, y / 0.25, 2, 42)))
    alb = ph.mix(alb, wcol, water)
    nrm = n.copy()
    nrm[:, 2] += water * 2
    # crown bumps for the forest
    e = 0.8
    bx = ph.noise((x + e) / 4.5, y / 4.5, 21) - ph.noise((x - e) / 4.5, y / 4.5, 21)
    by = ph.noise(x / 4.5, (y + e) / 4.5, 21) - ph.noise(x / 4.5, (y - e) / 4.5, 21)
    bump = (1 - on_floor) * (1 - bank) * 1.2
    nrm[:, 0] -= bx * bump
    nrm[:, 1] -= by * bump
    # grass blades and the tufts between them, close to the camera
    eb = 0.12
    gbx = ph.noise((x + eb) / 0.45, y / 0.45, 14) - ph.noise((x - eb) / 0.45, y / 0.45, 14)
    gby = ph.noise(x / 0.45, (y + eb) / 0.45, 14) - ph.noise(x / 0.45, (y - eb) / 0.45, 14)
    gm = on_floor * (1 - bank) * close * 0.9
    nrm[:, 0] -= gbx * gm
    nrm[:, 1] -= gby * gm
    ao = 1 - 0.5 * (1 - on_floor) * (1 - bank) * np.clip(-crown, 0, 1)
    ao = ao * (1 - 0.35 * on_floor * (1 - bank) * clump * close)
    # stones sit in the gravel: dark sand and shade around their feet
    touch = _contact(x, y)
    ao = ao * (1 - 0.6 * touch)
    alb = alb * (1 - 0.4 * touch)[:, None]
    return alb, ao, ph.normalize(nrm)


# shade under and around the stones of the near bed
CONTACT = dict(x0=-50.0, y0=0.0, cell=0.05, grid=np.zeros((2900, 3400), dtype=np.float32))


def _mark_stone(x, y, rx, ry):
    g = CONTACT['grid']
    c = CONTACT['cell']
    i0, j0 = (y - CONTACT['y0']) / c, (x - CONTACT['x0']) / c
    r = max(rx, ry) * 1.35 / c
    ya, yb = int(max(0, i0 - r)), int(min(g.shape[0], i0 + r + 1))
    xa, xb = int(max(0, j0 - r)), int(min(g.shape[1], j0 + r + 1))
    if ya >= yb or xa >= xb:
        return
    yy, xx = np.mgrid[ya:yb, xa:xb]
    d = np.hypot((yy - i0) * c / ry, (xx - j0) * c / rx)
    g[ya:yb, xa:xb] = np.maximum(g[ya:yb, xa:xb], np.clip((1.35 - d) / 0.45, 0, 1) ** 1.5)


def _contact(x, y):
    g = CONTACT['grid']
    c = CONTACT['cell']
    i = ((y - CONTACT['y0']) / c).astype(np.int64)
    j = ((x - CONTACT['x0']) / c).astype(np.int64)
    ok = (i >= 0) & (i < g.shape[0]) & (j >= 0) & (j < g.shape[1])
    out = np.zeros(len(x))
    out[ok] = g[i[ok], j[ok]]
    return out


def wall_material(base, ground_z, timber):
    def mat(P, uv, n):
        u, v = uv[:, 0], P[:, 2] - ground_z
        alb = np.tile(base, (len(P), 1)) * (0.92 + 0.08 * ph.noise(u / 0.8, v / 0.8, 51))[:, None]
        if timber:
            plank = ((u / 0.25) % 1 < 0.08)
            alb = alb * (1 - 0.2 * plank)[:, None]
        fu = (u % 3.1)
        fv = (v % 2.9)
        win = (fu > 1.0) & (fu < 2.2) & (fv > 0.9) & (fv < 2.2) & (v < 5.5)
        frame = (fu > 0.9) & (fu < 2.3) & (fv > 0.8) & (fv < 2.3) & (v < 5.5) & ~win
        glass = ph.colour('#1d2326')[None] * (1 + 0.6 * ((fu - fv) % 1.3 < 0.3))[:, None]
        alb = np.where(win[:, None], glass, alb)
        alb = np.where(frame[:, None], ph.colour('#d9d6cc'), alb)
        # a plinth and dirt near the ground
        alb = alb * (1 - 0.35 * ph.smoothstep(0.6, 0.0, v))[:, None]
        ao = 0.55 + 0.45 * ph.smoothstep(0, 2.5, v)
        return alb, ao
    return mat


def roof_material(base, seed):
    def mat(P, uv, n):
        u, v = uv[:, 0], uv[:, 1]
        seam = np.abs((u / 0.46) % 1 - 0.5) > 0.44
        rust = np.clip(ph.fbm(u / 2.0 + seed, v / 2.0, 3, 61) * 1.5 - 0.3, 0, 1)
        alb = np.tile(base, (len(P), 1))
        alb = ph.mix(alb, ph.colour('#5a3020'), rust * 0.7)
        alb = alb * (1 - 0.25 * seam)[:, None]
        alb = alb * (0.9 + 0.1 * ph.noise(u / 3, v / 3, 62 + seed))[:, None]
        return alb
    return mat


def concrete(P, uv, n, base=ph.colour('#86827a')):
    x, z = P[:, 0], P[:, 2]
    streak = ph.noise(x / 1.5, z / 25.0, 71) * 0.5 + ph.noise(x / 4.0, z / 60.0, 72) * 0.5
    alb = base * (0.85 + 0.15 * streak)[:, None]
    # the blocks it was poured in: a joint every 15 m, a lift every 3 m
    joint = np.abs((x / 15.0) % 1 - 0.5) > 0.46
    alb = alb * (1 - 0.35 * joint)[:, None]
    lift = np.abs((z / 3.0) % 1 - 0.5) > 0.45
    alb = alb * (1 - 0.1 * lift)[:, None]
    # water stains run down from the crest, broad enough to show from afar
    alb = alb * (1 - 0.3 * np.clip(ph.noise(x / 3.0, z / 40.0, 73), 0, 1))[:, None]
    alb = alb * (1 - 0.35 * np.clip(ph.noise(x / 9.0, z / 90.0, 76) + 0.1, 0, 1))[:, None]
    return alb


def crest_concrete(P, uv, n):
    """The crest, the parapet and the piers: cleaner, lighter concrete that
    the rain keeps washed."""
    return concrete(P, uv, n, ph.colour('#d2cec4'))


def dam_face(top):
    """The downstream face: concrete, the dark line the crest's overhang
    throws just under it, and the white water of the spillway down the
    middle."""
    def mat(P, uv, n):
        x, z = P[:, 0], P[:, 2]
        alb = concrete(P, uv, n)
        alb = alb * (1 - 0.85 * ph.smoothstep(top - 9, top - 8, z))[:, None]
        off = np.abs(x - float(river_x(DAM_Y)))
        chute = ph.smoothstep(SPILLWAY + 1, SPILLWAY - 1, off)
        # the training walls either side of the chute stand in their own shade
        alb = alb * (1 - 0.6 * ph.smoothstep(SPILLWAY + 5, SPILLWAY + 1, off))[:, None]
        foam = np.clip(0.55 + 0.6 * ph.noise(x / 2.5, z / 30.0, 74) + 0.25 * ph.noise(x / 0.9, z / 8.0, 75), 0, 1)
        water = ph.mix(ph.colour('#6f8388'), ph.colour('#f4f6f4'), foam)
        # a dark lip where each gate lets the water over
        water = water * (1 - 0.6 * ph.smoothstep(top - 10, top - 8, z))[:, None]
        return ph.mix(alb, water, chute)
    return mat


def dam(scene):
    """A concrete gravity dam across the narrows: a battered face, a crest
    road with a parapet, and gate piers over the spillway in the middle."""
    dx = float(river_x(DAM_Y))
    zb = float(floor_z(DAM_Y)) - 10
    zt = zb + DAM_TOP
    half = DAM_HALF
    toe, crest = DAM_Y, DAM_Y + 34
    scene.poly([(dx - half, toe, zb), (dx + half, toe, zb), (dx + half, crest, zt),
                (dx - half, crest, zt)], dam_face(zt), u_axis=(1, 0, 0))
    scene.poly([(dx - half, crest - 1.5, zt), (dx + half, crest - 1.5, zt), (dx + half, crest + 12, zt),
                (dx - half, crest + 12, zt)], crest_concrete)
    scene.poly([(dx - half, crest - 1.5, zt + 1.6), (dx + half, crest - 1.5, zt + 1.6), (dx + half, crest - 1.5, zt),
                (dx - half, crest - 1.5, zt)][::-1], crest_concrete)
    # gate piers, with the dark steel of the gates between them and a
    # bridge over their heads
    steel = lambda P, uv, n: np.tile(ph.colour('#2c3032'), (len(P), 1))
    piers = np.linspace(dx - SPILLWAY, dx + SPILLWAY, 5)
    for px in piers:
        ph.box_house(scene, px, crest + 4, 5, 12, zt - 6, zt + 15, 0.0, crest_concrete, crest_concrete, 'flat')
    scene.poly([(dx - SPILLWAY, crest + 1, zt - 5), (dx + SPILLWAY, crest + 1, zt - 5),
                (dx + SPILLWAY, crest + 1, zt + 11), (dx - SPILLWAY, crest + 1, zt + 11)], steel)
    ph.box_house(scene, dx, crest + 4, 2 * SPILLWAY + 6, 8, zt + 15, zt + 18, 0.0, crest_concrete, crest_concrete, 'flat')
    # the reservoir behind it
    scene.poly([(dx - 900, crest + 12, zt - 4), (dx + 900, crest + 12, zt - 4), (dx + 900, DAM_Y + 3000, zt - 4),
                (dx - 900, DAM_Y + 3000, zt - 4)], lambda P, uv, n: np.tile(ph.colour('#2e4a4c'), (len(P), 1)))


def stone_material(seed):
    rng = np.random.default_rng(seed)
    tone = rng.uniform(0.7, 1.15)
    tint = ph.mix(ph.colour('#9d998f'), ph.colour('#6f6b68'), rng.uniform())
    tint = ph.mix(tint, ph.colour('#a89878'), rng.uniform() * 0.6) * tone
    s = int(rng.integers(1000))

    def mat(P, uv, n):
        x, y, z = P[:, 0], P[:, 1], P[:, 2]
        g = ph.noise(x / 0.07 + s, (y + z) / 0.07, 81) * 0.5 + ph.noise(x / 0.2, z / 0.2 + s, 82) * 0.5
        alb = tint * (0.84 + 0.24 * g)[:, None]
        # lichen flecks, dark pits and a damp dirty foot
        fleck = ph.smoothstep(0.35, 0.6, ph.noise(x / 0.04 + s, y / 0.04, 85))
        alb = ph.mix(alb, ph.colour('#c9c3a8'), fleck * 0.35)
        pit = ph.smoothstep(0.4, 0.7, ph.noise(y / 0.05, z / 0.05 + s, 86))
        alb = alb * (1 - 0.3 * pit)[:, None]
        alb = alb * (0.7 + 0.3 * ph.smoothstep(-0.5, 0.3, n[:, 2]))[:, None]
        nrm = n + 0.35 * np.stack([ph.noise(x / 0.1, z / 0.1, 83), ph.noise(y / 0.1, z / 0.1, 84),
                                   np.zeros_like(x)], -1)
        ao = 0.55 + 0.45 * np.clip(n[:, 2] + 0.4, 0, 1)
        return alb, ao, ph.normalize(nrm)
    return mat


def draw():
    rng = np.random.default_rng(SEED)
    W, H = int(SIZE[0] * SCALE), int(SIZE[1] * SCALE)
    cam_y = 0.0
    cx = float(river_x(cam_y)) + 24
    cam = ph.Camera((cx, cam_y, 11.0), (float(river_x(700.0)) - 40, 700.0, 30.0), 56, W, H)
    sun = ph.normalize([-0.55, -0.35, 0.62])
    scene = ph.Scene(cam, sun, sun_colour=(1.0, 0.93, 0.82), sun_power=3.4,
                     sky_light=(0.42, 0.52, 0.7), bounce=(0.16, 0.18, 0.1))
    hf = ph.Heightfield.from_function(ground, -2600, 2600, -100, 7000, 800)
    hf.compute_shadows(sun, reach=2500, softness=8)
    scene.set_terrain(hf, terrain_material)

    dam(scene)

    # houses on the valley floor
    reds = ['#9c2a1e', '#b0321f', '#8a2a24', '#a8402a', '#7e2b22', '#b5472f', '#c03a28']
    walls = ['#d8d2c2', '#cfc8b6', '#e2ddd0', '#b9ad96', '#8a6a4c', '#c8c3b8', '#a89378']
    placed = []
    tries = 0
    while len(placed) < 110 and tries < 4000:
        tries += 1
        y = 45 + 1300 * rng.uniform() ** 1.7
        side = rng.choice([-1, 1])
        w_half = float(valley_half(np.array(y)))
        off = rng.uniform(34, max(40, w_half - 5))
        x = float(river_x(y)) + side * off
        if any((x - px) ** 2 + (y - py) ** 2 < 16 ** 2 for px, py in placed):
            continue
        g = hf.sample(np.array([x - 6, x + 6, x, x]), np.array([y, y, y - 6, y + 6]))
        if g.max() - g.min() > 4:
            continue
        placed.append((x, y))
        wdt, dep = rng.uniform(9, 15), rng.uniform(7, 10)
        ang = math.atan2(1, 0.02) - math.pi / 2 + rng.normal(0, 0.25) + rng.choice([0, math.pi / 2])
        gz = float(g.min())
        storeys = rng.choice([1, 2, 2])
        wall_h = 2.9 * storeys + 0.4
        wcol = ph.colour(walls[rng.integers(len(walls))])
        rcol = ph.colour(reds[rng.integers(len(reds))]) * rng.uniform(0.8, 1.1)
        kind = rng.choice(['gable', 'gable', 'hip'])
        ph.box_house(scene, x, y, wdt, dep, gz - 1.5, gz + wall_h, ang,
                     wall_material(wcol, gz, wcol.mean() < 0.3),
                     roof_material(rcol, rng.uniform(0, 50)), kind,
                     roof_h=dep * rng.uniform(0.28, 0.4), overhang=0.6)
        # a garden tree or two
        if rng.uniform() < 0.6:
            a = rng.uniform(0, 2 * math.pi)
            tx, ty = x + math.cos(a) * 9, y + math.sin(a) * 9
            tz = float(hf.sample(np.array([tx]), np.array([ty]))[0])
            ph.tree(scene, rng, tx, ty, tz - 0.5, rng.uniform(6, 11), rng.uniform(4, 7),
                 ph.colour(['#2e4720', '#3a5626', '#2c4226'][rng.integers(3)]))
    # trees along the banks
    for _ in range(60):
        y = rng.uniform(40, 900)
        side = rng.choice([-1, 1])
        x = float(river_x(y)) + side * rng.uniform(30, 40)
        tz = float(hf.sample(np.array([x]), np.array([y]))[0])
        ph.tree(scene, rng, x, y, tz - 0.5, rng.uniform(6, 12), rng.uniform(4, 8),
             ph.colour(['#2e4720', '#3a5626', '#2c4226', '#44602c'][rng.integers(4)]))

    # willows and shrubs on the near bank
    for _ in range(26):
        y = rng.uniform(12, 90)
        x = cx + rng.uniform(6, 40)
        if abs(x - float(river_x(y))) < 31:
            continue
        tz = float(hf.sample(np.array([x]), np.array([y]))[0])
        ph.tree(scene, rng, x, y, tz - 0.3, rng.uniform(1.5, 5), rng.uniform(2, 5),
                ph.colour(['#3c5426', '#4a5e2c', '#56653a'][rng.integers(3)]), clumps=40, low=0.1)

    # stones on the bed in front
    n_st = 0
    while n_st < 4200:
        y = 3 + 140 * rng.uniform() ** 1.8
        x = cx + rng.uniform(-1, 1) * (2 + y * 0.55)
        rx = float(river_x(y))
        if abs(x - rx) < 7.5 or abs(x - rx) > 29:
            continue
        size = rng.uniform(0.1, 0.35) + (rng.uniform() ** 5) * 1.2
        if size < y * 0.006:
            continue
        n_st += 1
        gz = float(hf.sample(np.array([x]), np.array([y]))[0])
        sx = size * rng.uniform(0.8, 1.3)
        sy = size * rng.uniform(0.6, 1.0)
        sz = size * rng.uniform(0.35, 0.6)
        _mark_stone(x, y, sx, sy)
        scene.blob((x, y, gz - sz * 0.35), (sx, sy, sz), stone_material(int(rng.integers(1 << 30))),
                   angle=rng.uniform(0, math.pi))

    scene.build_shadow_map(cx - 60, cx + 60, 0, 160, -5, 8, res=3072)
    scene.build_shadow_map(cx - 400, cx + 400, 0, 1700, -5, 60, res=3072)
    scene.render_terrain(t_max=9000, quality=1.0)
    scene.render_objects()

    zen, hor = np.array([0.12, 0.25, 0.6]), np.array([0.6, 0.68, 0.8])
    clouds = dict(height=2600, scale=800, cover=0.05, soft=0.45, seed=4, light=(1.5, 1.5, 1.5),
                  dark=(0.6, 0.64, 0.72), fade=30000, stretch=(1.6, 1.0))

    def sky_fn(d):
        return ph.sky(d, cam.pos, sun, zen, hor, clouds=clouds)

    hdr = scene.shade(sky_fn, haze_colour=hor * 0.95, haze_dist=5200, haze_height=700, shadow_bias=0.15)
    return ph.finish(hdr, SIZE, seed=SEED, exposure=0.9, saturation=0.82, warmth=0.03, lift=0.035,
                     blur=0.7, grain=0.02)
