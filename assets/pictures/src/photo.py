"""A small renderer for the bonus game's scenery photographs.

The photographs are made, not taken: each script builds a little 3-D scene
(a noise heightfield for the land, boxes and roofs for buildings, clusters
of ellipsoids for stones and tree crowns), renders it with a pinhole camera
at several times the final size, lights it with a sun, sky light, shadows
and aerial haze, and then ages the result like a small print: a filmic tone
curve, lens softness, a little fall-off at the corners and film grain.

World units are metres: x to the east, y to the north, z up.
Colours inside the renderer are linear RGB floats (0..1 for albedo).
"""

import math

import numpy as np
from PIL import Image, ImageFilter


# ---------------------------------------------------------------- noise ----

def _hash(ix, iy, seed):
    h = (ix * 374761393 + iy * 668265263 + (int(seed) * 2246822519 & 0xffffffff)) & 0xffffffff
    h = ((h ^ (h >> 13)) * 1274126177) & 0xffffffff
    h = h ^ (h >> 16)
    return h


def noise(x, y, seed=0):
    """Gradient noise in about -1..1, smooth, one feature per unit."""
    x = np.asarray(x, dtype=np.float64)
    y = np.asarray(y, dtype=np.float64)
    fx0 = np.floor(x)
    fy0 = np.floor(y)
    ix = fx0.astype(np.int64)
    iy = fy0.astype(np.int64)
    fx = x - fx0
    fy = y - fy0
    u = fx * fx * fx * (fx * (fx * 6 - 15) + 10)
    v = fy * fy * fy * (fy * (fy * 6 - 15) + 10)

    def grad(cx, cy, dx, dy):
        a = _hash(cx, cy, seed).astype(np.float64) * (2 * math.pi / 4294967296.0)
        return np.cos(a) * dx + np.sin(a) * dy

    n00 = grad(ix, iy, fx, fy)
    n10 = grad(ix + 1, iy, fx - 1, fy)
    n01 = grad(ix, iy + 1, fx, fy - 1)
    n11 = grad(ix + 1, iy + 1, fx - 1, fy - 1)
    nx0 = n00 + (n10 - n00) * u
    nx1 = n01 + (n11 - n01) * u
    return (nx0 + (nx1 - nx0) * v) * 1.41


def fbm(x, y, octaves=5, seed=0, lacunarity=2.03, gain=0.5):
    """Fractal sum of noise octaves, about -1..1."""
    x = np.asarray(x, dtype=np.float64)
    y = np.asarray(y, dtype=np.float64)
    total = np.zeros(np.broadcast(x, y).shape)
    amp, norm = 1.0, 0.0
    c, s = math.cos(0.6), math.sin(0.6)
    for k in range(octaves):
        total += amp * noise(x, y, seed + 101 * k)
        norm += amp
        x, y = c * x - s * y + 17.3, s * x + c * y - 9.1
        x = x * lacunarity
        y = y * lacunarity
        amp *= gain
    return total / norm


def ridged(x, y, octaves=5, seed=0):
    """Ridged fractal noise, 0..1, sharp crests like mountain ridges."""
    x = np.asarray(x, dtype=np.float64)
    y = np.asarray(y, dtype=np.float64)
    total = np.zeros(np.broadcast(x, y).shape)
    amp, norm, weight = 1.0, 0.0, 1.0
    c, s = math.cos(0.5), math.sin(0.5)
    for k in range(octaves):
        r = 1.0 - np.abs(noise(x, y, seed + 77 * k))
        r = r * r * weight
        weight = np.clip(r * 1.6, 0, 1)
        total += amp * r
        norm += amp
        x, y = (c * x - s * y) * 2.1 + 3.7, (s * x + c * y) * 2.1 - 1.3
        amp *= 0.5
    return total / norm


def smoothstep(a, b, x):
    t = np.clip((x - a) / (b - a), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def colour(hexcode):
    """'#rrggbb' (sRGB) to a linear RGB array."""
    s = hexcode.lstrip('#')
    c = np.array([int(s[i:i + 2], 16) for i in (0, 2, 4)]) / 255.0
    return c ** 2.2


def mix(a, b, t):
    t = np.asarray(t, dtype=np.float64)
    if t.ndim:
        t = t[..., None]
    return a + (b - a) * t


def normalize(v):
    v = np.asarray(v, dtype=np.float64)
    return v / np.linalg.norm(v, axis=-1, keepdims=True)


# -------------------------------------------------------------- camera ----

class Camera:
    def __init__(self, pos, look_at, hfov_deg, width, height):
        self.pos = np.asarray(pos, dtype=np.float64)
        self.fwd = normalize(np.asarray(look_at, dtype=np.float64) - self.pos)
        self.right = normalize(np.cross(self.fwd, [0.0, 0.0, 1.0]))
        self.up = np.cross(self.right, self.fwd)
        self.w, self.h = width, height
        self.tx = math.tan(math.radians(hfov_deg) / 2)
        self.ty = self.tx * height / width
        jj = (np.arange(width) + 0.5) / width * 2 - 1
        ii = 1 - (np.arange(height) + 0.5) / height * 2
        a = jj[None, :, None] * self.tx
        b = ii[:, None, None] * self.ty
        d = self.fwd[None, None, :] + a * self.right + b * self.up
        self.dirs = normalize(d)

    def to_cam(self, p):
        d = np.asarray(p, dtype=np.float64) - self.pos
        return np.stack([d @ self.right, d @ self.fwd, d @ self.up], axis=-1)

    def project_cam(self, c):
        """Camera-space points (n, 3) to continuous pixel coordinates."""
        sx = (c[:, 0] / c[:, 1] / self.tx + 1) * 0.5 * self.w
        sy = (1 - c[:, 2] / c[:, 1] / self.ty) * 0.5 * self.h
        return np.stack([sx, sy], axis=-1)

    def focal(self):
        return 0.5 * self.w / self.tx


# ------------------------------------------------------------- terrain ----

class Heightfield:
    """Heights on a regular grid covering [x0, x0 + cell*(nx-1)] etc."""

    def __init__(self, heights, x0, y0, cell):
        self.h = np.asarray(heights, dtype=np.float64)
        self.x0, self.y0, self.cell = x0, y0, cell
        self.ny, self.nx = self.h.shape
        self.hmax = float(self.h.max())
        self.shadow = None

    @staticmethod
    def from_function(fn, x0, x1, y0, y1, n):
        cell = (x1 - x0) / (n - 1)
        ny = int(round((y1 - y0) / cell)) + 1
        xs = x0 + np.arange(n) * cell
        ys = y0 + np.arange(ny) * cell
        X, Y = np.meshgrid(xs, ys)
        return Heightfield(fn(X, Y), x0, y0, cell)

    def grid_coords(self):
        xs = self.x0 + np.arange(self.nx) * self.cell
        ys = self.y0 + np.arange(self.ny) * self.cell
        return np.meshgrid(xs, ys)

    def _sample(self, grid, x, y):
        gx = np.clip((x - self.x0) / self.cell, 0, self.nx - 1.001)
        gy = np.clip((y - self.y0) / self.cell, 0, self.ny - 1.001)
        ix = gx.astype(np.int64)
        iy = gy.astype(np.int64)
        fx = gx - ix
        fy = gy - iy
        a = grid[iy, ix]
        b = grid[iy, ix + 1]
        c = grid[iy + 1, ix]
        d = grid[iy + 1, ix + 1]
        return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy

    def sample(self, x, y):
        return self._sample(self.h, x, y)

    def normal(self, x, y):
        e = self.cell * 0.7
        dx = (self.sample(x + e, y) - self.sample(x - e, y)) / (2 * e)
        dy = (self.sample(x, y + e) - self.sample(x, y - e)) / (2 * e)
        return normalize(np.stack([-dx, -dy, np.ones_like(dx)], axis=-1))

    def compute_shadows(self, sun, reach=None, softness=6.0):
        """Soft shadow factor (1 lit, 0 dark) of the land on itself."""
        X, Y = self.grid_coords()
        horiz = math.hypot(sun[0], sun[1])
        sx, sy = sun[0] / horiz, sun[1] / horiz
        slope = sun[2] / horiz
        reach = reach or self.cell * max(self.nx, self.ny) * 0.5
        worst = np.full(X.shape, -1e9)
        dist = self.cell
        while dist < reach:
            hh = self.sample(X + sx * dist, Y + sy * dist)
            worst = np.maximum(worst, (hh - self.h - dist * slope) / (1 + dist * 0.02))
            dist *= 1.06 if dist > 8 * self.cell else 1.0
            dist += self.cell
        self.shadow = 1 - smoothstep(-softness, softness, worst)

    def shadow_at(self, P):
        if self.shadow is None:
            return np.ones(len(P))
        return self._sample(self.shadow, P[:, 0], P[:, 1])


# --------------------------------------------------------------- scene ----

class Scene:
    """Collects objects, then renders them into a deferred buffer."""

    def __init__(self, camera, sun_dir, sun_colour=(1.0, 0.95, 0.85), sun_power=3.2,
                 sky_light=(0.45, 0.55, 0.75), bounce=(0.25, 0.25, 0.2)):
        self.cam = camera
        self.sun = normalize(sun_dir)
        self.sun_col = np.asarray(sun_colour) * sun_power
        self.sky_light = np.asarray(sky_light, dtype=np.float64)
        self.bounce = np.asarray(bounce, dtype=np.float64)
        self.polys = []
        self.blobs = []
        self.terrain = None
        self.terrain_mat = None
        h, w = camera.h, camera.w
        self.T = np.full((h, w), np.inf)
        self.N = np.zeros((h, w, 3))
        self.N[..., 2] = 1
        self.A = np.zeros((h, w, 3))
        self.AO = np.ones((h, w))
        self.shadow_maps = []

    # -- objects ------------------------------------------------------------
    def poly(self, pts, mat, u_axis=None, cast=True, two_sided=False):
        """A flat convex polygon, counter-clockwise seen from its front."""
        pts = np.asarray(pts, dtype=np.float64)
        n = np.cross(pts[1] - pts[0], pts[2] - pts[0])
        if np.linalg.norm(n) < 1e-12:
            return
        n = normalize(n)
        u = normalize(u_axis if u_axis is not None else pts[1] - pts[0])
        u = normalize(u - n * (u @ n))
        v = np.cross(n, u)
        self.polys.append((pts, n, u, v, mat, cast, two_sided))

    def blob(self, centre, radii, mat, angle=0.0, cast=True):
        """An ellipsoid with half-axes radii, turned by angle about z."""
        self.blobs.append((np.asarray(centre, dtype=np.float64),
                           np.asarray(radii, dtype=np.float64), angle, mat, cast))

    def set_terrain(self, hf, mat):
        self.terrain = hf
        self.terrain_mat = mat

    # -- sun shadow map -----------------------------------------------------
    def build_shadow_map(self, x0, x1, y0, y1, z0, z1, res=2048):
        """Add a sun shadow map over a box of the world; earlier maps win."""
        f = -self.sun
        r = normalize(np.cross(f, [0.0, 0.0, 1.0]))
        u = np.cross(r, f)
        corners = np.array([[x, y, z] for x in (x0, x1) for y in (y0, y1) for z in (z0, z1)])
        a = corners @ r
        b = corners @ u
        a0, b0 = a.min(), b.min()
        scale = res / max(a.max() - a.min(), b.max() - b.min())
        sm = np.full((res, res), np.inf)
        for pts, n, _, _, _, cast, _ in self.polys:
            if not cast:
                continue
            nf = n @ f
            if abs(nf) < 1e-4:
                continue
            xy = np.stack([(pts @ r - a0) * scale, (pts @ u - b0) * scale], axis=-1)
            hit = _raster_convex(xy, res, res)
            if hit is None:
                continue
            ys, xs = hit
            pa = (xs + 0.5) / scale + a0
            pb = (ys + 0.5) / scale + b0
            c = n @ pts[0]
            wdep = (c - (n @ r) * pa - (n @ u) * pb) / nf
            sm[ys, xs] = np.minimum(sm[ys, xs], wdep)
        for centre, radii, angle, _, cast in self.blobs:
            if not cast:
                continue
            # a disc through the centre, facing the sun: it shades what lies
            # behind the object without darkening the object's own face
            rad = 0.92 * math.sqrt(radii[0] * radii[1])
            ca = (centre @ r - a0) * scale
            cb = (centre @ u - b0) * scale
            rp = rad * scale
            xa0, xa1 = int(max(0, ca - rp)), int(min(res, ca + rp + 1))
            ya0, ya1 = int(max(0, cb - rp)), int(min(res, cb + rp + 1))
            if xa0 >= xa1 or ya0 >= ya1:
                continue
            xs = np.arange(xa0, xa1) + 0.5
            ys = np.arange(ya0, ya1) + 0.5
            d2 = ((xs[None, :] - ca) ** 2 + (ys[:, None] - cb) ** 2) / (rp * rp)
            inside = d2 < 1
            wdep = np.full(d2.shape, centre @ f + 0.1 * radii.min())
            block = sm[ya0:ya1, xa0:xa1]
            block[inside] = np.minimum(block[inside], wdep[inside])
        self.shadow_maps.append((sm, r, u, f, a0, b0, scale, res))

    def _sun_shadow(self, P, bias):
        lit = np.ones(len(P))
        done = np.zeros(len(P), dtype=bool)
        taps = [(-0.7, -0.7), (0.7, -0.7), (-0.7, 0.7), (0.7, 0.7), (0, 0)]
        for sm, r, u, f, a0, b0, scale, res in self.shadow_maps:
            a = (P @ r - a0) * scale - 0.5
            b = (P @ u - b0) * scale - 0.5
            cover = (~done) & (a >= 0) & (a < res - 1) & (b >= 0) & (b < res - 1)
            if not cover.any():
                continue
            a, b = a[cover], b[cover]
            w = P[cover] @ f
            bb = bias[cover] if np.ndim(bias) else bias
            acc = np.zeros(len(a))
            for da, db in taps:
                ia = np.clip(np.round(a + da).astype(np.int64), 0, res - 1)
                ib = np.clip(np.round(b + db).astype(np.int64), 0, res - 1)
                acc += (w <= sm[ib, ia] + bb)
            lit[cover] = acc / len(taps)
            done |= cover
        return lit

    # -- rendering ----------------------------------------------------------
    def render_terrain(self, t_max, t_min=0.5, quality=1.0):
        hf, cam = self.terrain, self.cam
        if hf is None:
            return
        D = cam.dirs.reshape(-1, 3)
        o = cam.pos
        n_all = len(D)
        idx = np.arange(n_all)
        keep = ~((D[:, 2] >= 0) & (o[2] > hf.hmax))
        idx = idx[keep]
        t = np.full(len(idx), t_min)
        t_prev = t.copy()
        hit_lo = np.zeros(n_all)
        hit_hi = np.full(n_all, np.inf)
        fine = 0.0025 / quality
        while idx.size:
            d = D[idx]
            p = o + d * t[:, None]
            hgt = hf.sample(p[:, 0], p[:, 1])
            gap = p[:, 2] - hgt
            below = gap < 0
            if below.any():
                hi = idx[below]
                hit_lo[hi] = t_prev[below]
                hit_hi[hi] = t[below]
            gone = below | (t > t_max) | ((d[:, 2] >= 0) & (p[:, 2] > hf.hmax))
            stay = ~gone
            idx, t, gap = idx[stay], t[stay], gap[stay]
            t_prev = t.copy()
            step = np.maximum(t * fine, np.minimum(0.45 * gap, t * 0.05 / quality))
            t = t + np.maximum(step, 0.02)
        hits = np.nonzero(np.isfinite(hit_hi))[0]
        lo, hi = hit_lo[hits], hit_hi[hits]
        d = D[hits]
        for _ in range(10):
            mid = 0.5 * (lo + hi)
            p = o + d * mid[:, None]
            under = p[:, 2] < hf.sample(p[:, 0], p[:, 1])
            hi = np.where(under, mid, hi)
            lo = np.where(under, lo, mid)
        tt = 0.5 * (lo + hi)
        P = o + d * tt[:, None]
        nrm = hf.normal(P[:, 0], P[:, 1])
        alb, ao, nrm = _unpack(self.terrain_mat(P, nrm, tt), nrm)
        T = self.T.reshape(-1)
        T[hits] = tt
        self.N.reshape(-1, 3)[hits] = nrm
        self.A.reshape(-1, 3)[hits] = alb
        if ao is not None:
            self.AO.reshape(-1)[hits] = ao

    def _write(self, ys, xs, t, nrm, P, uv, mat):
        cur = self.T[ys, xs]
        ok = t < cur
        if not ok.any():
            return
        ys, xs, t, P = ys[ok], xs[ok], t[ok], P[ok]
        if nrm.ndim == 2:
            nrm = nrm[ok]
        if uv is not None:
            uv = uv[ok]
        alb, ao, nrm = _unpack(mat(P, uv, nrm), nrm)
        self.T[ys, xs] = t
        self.N[ys, xs] = nrm
        self.A[ys, xs] = alb
        self.AO[ys, xs] = 1.0 if ao is None else ao

    def render_objects(self):
        cam = self.cam
        near = 0.05
        for pts, n, u, v, mat, _, two_sided in self.polys:
            view = cam.pos - pts[0]
            facing = n @ view
            if facing <= 0:
                if not two_sided:
                    continue
                n = -n
            c = cam.to_cam(pts)
            c = _clip_near(c, near)
            if c is None:
                continue
            xy = cam.project_cam(c)
            hit = _raster_convex(xy, cam.w, cam.h)
            if hit is None:
                continue
            ys, xs = hit
            D = cam.dirs[ys, xs]
            den = D @ n
            den = np.where(np.abs(den) < 1e-6, -1e-6, den)
            t = ((pts[0] - cam.pos) @ n) / den
            good = t > 0
            if not good.all():
                ys, xs, D, t = ys[good], xs[good], D[good], t[good]
            P = cam.pos + D * t[:, None]
            rel = P - pts[0]
            uv = np.stack([rel @ u, rel @ v], axis=-1)
            self._write(ys, xs, t, n, P, uv, mat)
        f = cam.focal()
        for centre, radii, angle, mat, _ in self.blobs:
            cc = cam.to_cam(centre[None])[0]
            rmax = radii.max()
            if cc[1] < rmax + near:
                continue
            sx, sy = cam.project_cam(cc[None])[0]
            rs = rmax / (cc[1] - rmax * 0.9) * f * 1.05 + 1
            x0, x1 = int(max(0, sx - rs)), int(min(cam.w, sx + rs + 1))
            y0, y1 = int(max(0, sy - rs)), int(min(cam.h, sy + rs + 1))
            if x0 >= x1 or y0 >= y1:
                continue
            D = cam.dirs[y0:y1, x0:x1].reshape(-1, 3)
            ca, sa = math.cos(angle), math.sin(angle)
            rel = cam.pos - centre
            o2 = np.array([ca * rel[0] + sa * rel[1], -sa * rel[0] + ca * rel[1], rel[2]]) / radii
            d2 = np.stack([ca * D[:, 0] + sa * D[:, 1], -sa * D[:, 0] + ca * D[:, 1], D[:, 2]], -1) / radii
            a = (d2 * d2).sum(1)
            b = 2 * (d2 @ o2)
            c = o2 @ o2 - 1
            disc = b * b - 4 * a * c
            inside = disc > 0
            if not inside.any():
                continue
            sel = np.nonzero(inside)[0]
            t = (-b[sel] - np.sqrt(disc[sel])) / (2 * a[sel])
            q = o2 + d2[sel] * t[:, None]
            nl = q / radii
            nrm = normalize(np.stack([ca * nl[:, 0] - sa * nl[:, 1], sa * nl[:, 0] + ca * nl[:, 1], nl[:, 2]], -1))
            ys = y0 + sel // (x1 - x0)
            xs = x0 + sel % (x1 - x0)
            P = cam.pos + D[sel] * t[:, None]
            self._write(ys, xs, t, nrm, P, None, mat)

    def shade(self, sky_fn, haze_colour, haze_dist, haze_height=None, shadow_bias=0.3):
        """Light the buffer; returns a linear HDR image (h, w, 3)."""
        cam = self.cam
        h, w = cam.h, cam.w
        out = sky_fn(cam.dirs)
        solid = np.isfinite(self.T)
        D = cam.dirs[solid]
        t = self.T[solid]
        P = cam.pos + D * t[:, None]
        n = self.N[solid]
        alb = self.A[solid]
        ao = self.AO[solid]
        ndl = np.clip(n @ self.sun, 0, 1)
        sh = np.ones(len(P))
        if self.terrain is not None:
            sh *= self.terrain.shadow_at(P)
        if self.shadow_maps:
            sh *= self._sun_shadow(P, shadow_bias + t * 0.002)
        direct = (ndl * sh)[:, None] * self.sun_col
        sky = (0.55 + 0.45 * n[:, 2])[:, None] * self.sky_light
        bnc = (0.5 - 0.5 * n[:, 2])[:, None] * self.bounce
        light = direct + (sky + bnc) * ao[:, None]
        col = alb * light
        # aerial haze: thicker near the ground, tinted by the sun direction
        if haze_height:
            zc = cam.pos[2]
            dz = P[:, 2] - zc
            k = 1.0 / haze_height
            dzs = np.where(np.abs(dz) < 1e-3, 1e-3, dz)
            depth = t * np.exp(-k * (zc - 0)) * (1 - np.exp(-k * dzs)) / (k * dzs)
        else:
            depth = t
        amount = 1 - np.exp(-depth / haze_dist)
        glow = np.clip(D @ self.sun, 0, 1) ** 8
        hz = np.asarray(haze_colour) * (1 + 0.6 * glow[:, None])
        col = col * (1 - amount[:, None]) + hz * amount[:, None]
        out[solid] = col
        return out


def _unpack(res, nrm):
    """A material gives albedo, or (albedo, ao), or (albedo, ao, normal)."""
    if not isinstance(res, tuple):
        return res, None, nrm
    if len(res) == 2:
        return res[0], res[1], nrm
    return res[0], res[1], (nrm if res[2] is None else res[2])


def _clip_near(c, near):
    """Clip a camera-space polygon to y >= near (Sutherland-Hodgman)."""
    if (c[:, 1] >= near).all():
        return c
    res = []
    n = len(c)
    for i in range(n):
        a, b = c[i], c[(i + 1) % n]
        ina, inb = a[1] >= near, b[1] >= near
        if ina:
            res.append(a)
        if ina != inb:
            s = (near - a[1]) / (b[1] - a[1])
            res.append(a + (b - a) * s)
    if len(res) < 3:
        return None
    return np.array(res)


def _raster_convex(xy, w, h):
    """Pixels whose centres lie inside a convex polygon (any winding)."""
    x0 = max(0, int(math.floor(xy[:, 0].min())))
    x1 = min(w, int(math.ceil(xy[:, 0].max())) + 1)
    y0 = max(0, int(math.floor(xy[:, 1].min())))
    y1 = min(h, int(math.ceil(xy[:, 1].max())) + 1)
    if x0 >= x1 or y0 >= y1:
        return None
    px = np.arange(x0, x1) + 0.5
    py = np.arange(y0, y1) + 0.5
    area = 0.0
    n = len(xy)
    for i in range(n):
        a, b = xy[i], xy[(i + 1) % n]
        area += a[0] * b[1] - b[0] * a[1]
    if abs(area) < 1e-9:
        return None
    sgn = 1.0 if area > 0 else -1.0
    inside = np.ones((y1 - y0, x1 - x0), dtype=bool)
    for i in range(n):
        a, b = xy[i], xy[(i + 1) % n]
        e = (b[0] - a[0]) * (py[:, None] - a[1]) - (b[1] - a[1]) * (px[None, :] - a[0])
        inside &= (e * sgn) >= 0
    ys, xs = np.nonzero(inside)
    if ys.size == 0:
        return None
    return ys + y0, xs + x0


# ----------------------------------------------------------------- sky ----

def sky(dirs, cam_pos, sun, zenith, horizon, ground=None, sun_colour=(1.0, 0.9, 0.75),
        clouds=None):
    """Sky colour for view directions (..., 3).

    clouds: dict(height, scale, cover, seed, light, dark, wind) or None.
    """
    d = dirs
    el = np.clip(d[..., 2], -1, 1)
    t = np.clip(el, 0, 1) ** 0.45
    col = mix(np.asarray(horizon), np.asarray(zenith), t)
    if ground is not None:
        col = np.where((el < 0)[..., None], np.asarray(ground), col)
    cs = np.clip(d @ sun, -1, 1)
    sunc = np.asarray(sun_colour)
    col = col + sunc * (0.35 * np.clip(cs, 0, 1) ** 6 + 0.25 * np.clip(cs, 0, 1) ** 40)[..., None]
    if clouds and clouds.get('kind') == 'cumulus':
        col = _cumulus(col, d, el, cam_pos, sun, sunc, cs, horizon, clouds)
    elif clouds:
        up = el > 0.004
        ds = d[up]
        height = clouds['height']
        tt = (height - cam_pos[2]) / ds[:, 2]
        x = cam_pos[0] + ds[:, 0] * tt
        y = cam_pos[1] + ds[:, 1] * tt
        sc = clouds['scale']
        wx, wy = clouds.get('stretch', (1.0, 1.0))
        seed = clouds.get('seed', 5)
        base = fbm(x / (sc * wx), y / (sc * wy), 7, seed)
        cover = clouds['cover']
        dens = smoothstep(-cover, -cover + clouds.get('soft', 0.35), base)
        # light from the sun side: sample a little towards the sun
        shift = sc * 0.25
        hs = math.hypot(sun[0], sun[1]) + 1e-9
        base2 = fbm((x + sun[0] / hs * shift) / (sc * wx), (y + sun[1] / hs * shift) / (sc * wy), 5, seed)
        thick = smoothstep(-cover, -cover + clouds.get('depth', 0.6), base2)
        light = np.asarray(clouds['light'])
        dark = np.asarray(clouds['dark'])
        lumps = fbm(x / (sc * 0.3), y / (sc * 0.3), 4, seed + 9)
        ccol = mix(light, dark, np.clip(thick * 0.8 + clouds.get('lumps', 0.35) * lumps, 0, 1))
        ccol = ccol + sunc * (0.6 * np.clip(cs[up], 0, 1) ** 10)[:, None] * (1 - thick)[:, None]
        # far clouds melt into the horizon haze
        fade = np.exp(-tt / clouds.get('fade', 20000.0))
        a = (dens * fade)[:, None]
        sub = col[up]
        hz = mix(np.asarray(horizon), sub, fade)
        col[up] = sub * (1 - a) + mix(hz, ccol, fade) * a
    return col


def _cumulus(col, d, el, cam_pos, sun, sunc, cs, horizon, clouds):
    """Heaped clouds over a lower, thinner sheet, lit from the sun's side.

    Each layer is a warped noise field on a horizontal plane.  Where the
    field climbs towards the sun the cloud stands in its own shade; thin
    edges let the light through, thick cores go grey from below.
    """
    up = el > 0.002
    ds = d[up]
    sub = col[up]
    hs = math.hypot(sun[0], sun[1]) + 1e-9
    sx, sy = sun[0] / hs, sun[1] / hs
    seed = clouds.get('seed', 5)
    light = np.asarray(clouds['light'])
    dark = np.asarray(clouds['dark'])
    wx, wy = clouds.get('stretch', (1.0, 1.0))
    acc = np.zeros(len(ds))
    layers = [(clouds['height'], clouds['scale'], clouds['cover'], 1.0, seed)]
    if clouds.get('sheet'):
        sh = clouds['sheet']
        layers.append((sh['height'], sh['scale'], sh['cover'], sh.get('opacity', 0.6), seed + 50))
    out = sub.copy()
    # paint the far layer first, the near heaps over it
    for height, sc, cover, opacity, sd in sorted(layers, key=lambda L: -L[0]):
        tt = (height - cam_pos[2]) / ds[:, 2]
        # near the horizon a flat layer would squash every heap into a streak;
        # real heaps have height, so ease the foreshortening there
        tp = (height - cam_pos[2]) / (ds[:, 2] + clouds.get('flatten', 0.0))
        x = (cam_pos[0] + ds[:, 0] * tp) / (sc * wx)
        y = (cam_pos[1] + ds[:, 1] * tp) / (sc * wy)
        heap = opacity >= 1.0
        qx = x + 0.45 * fbm(x * 0.5, y * 0.5, 3, sd + 3)
        qy = y + 0.45 * fbm(x * 0.5 + 5.2, y * 0.5 + 1.3, 3, sd + 4)
        base = fbm(qx, qy, 7, sd) + 0.25 * fbm(qx * 0.35, qy * 0.35, 2, sd + 6)
        towards = 0.18
        base2 = fbm(qx + sx * towards / wx, qy + sy * towards / wy, 7, sd) + \
            0.25 * fbm((qx + sx * towards / wx) * 0.35, (qy + sy * towards / wy) * 0.35, 2, sd + 6)
        # seen from below, a heap shows its flat grey base on the far side,
        # which is the lower edge of its outline on the picture
        hx = -ds[:, 0] / (np.hypot(ds[:, 0], ds[:, 1]) + 1e-9) * 0.12 / wx
        hy = -ds[:, 1] / (np.hypot(ds[:, 0], ds[:, 1]) + 1e-9) * 0.12 / wy
        base3 = fbm(qx + hx, qy + hy, 5, sd) + 0.25 * fbm((qx + hx) * 0.35, (qy + hy) * 0.35, 2, sd + 6)
        under = np.clip((base3 - base) * 5.0, 0, 1) if heap else 0.0
        soft = clouds.get('soft', 0.3) if heap else 0.55
        dens = smoothstep(-cover, -cover + soft, base)
        thick = np.clip((base + cover) / clouds.get('depth', 0.5), 0, 1)
        facing = np.clip((base2 - base) * 6.0, -1, 1)       # >0: the heap rises towards the sun
        lit = np.clip(0.8 - 0.5 * facing - 0.35 * thick ** 1.5 - 0.55 * under + 0.2 * (1 - dens), 0, 1)
        if not heap:
            lit = 0.55 + 0.35 * lit
        fine = fbm(qx * 6, qy * 6, 3, sd + 9)
        lit = np.clip(lit + 0.12 * fine, 0, 1)
        ccol = mix(dark, light, lit)
        # the sun-side rims glow, more so near the sun
        rim = np.clip(1 - dens, 0, 1) * dens * 4 * np.clip(cs[up], 0, 1) ** 3
        ccol = ccol + sunc * (0.5 * rim + 0.3 * np.clip(cs[up], 0, 1) ** 12)[:, None]
        fade = np.exp(-tt / clouds.get('fade', 20000.0))
        a = (dens * opacity * (0.35 + 0.65 * fade))[:, None]
        hz = mix(np.asarray(horizon), ccol, fade * 0.85 + 0.15)
        out = out * (1 - a) + hz * a
        acc = np.maximum(acc, dens)
    col = col.copy()
    col[up] = out
    return col


# ----------------------------------------------------------- buildings ----

def box_house(scene, x, y, w, d, z0, z1, angle, wall, roof, roof_kind='gable',
              roof_h=None, overhang=0.4, gable_wall=None, cast=True):
    """A house: walls from z0 to z1 on a w x d footprint, plus a roof.

    roof_kind: 'gable' (ridge along w), 'hip', 'flat', 'pyramid' or None.
    """
    ca, sa = math.cos(angle), math.sin(angle)
    ex = np.array([ca, sa, 0.0])
    ey = np.array([-sa, ca, 0.0])
    c = np.array([x, y, 0.0])

    def P(a, b, z):
        return c + ex * a + ey * b + np.array([0, 0, z])

    hw, hd = w / 2, d / 2
    corners = [(-hw, -hd), (hw, -hd), (hw, hd), (-hw, hd)]
    for i in range(4):
        a0, b0 = corners[i]
        a1, b1 = corners[(i + 1) % 4]
        scene.poly([P(a0, b0, z0), P(a1, b1, z0), P(a1, b1, z1), P(a0, b0, z1)], wall, cast=cast)
    if roof_kind is None:
        return
    if roof_h is None:
        roof_h = d * 0.35
    o = overhang
    if roof_kind == 'flat':
        scene.poly([P(-hw, -hd, z1), P(hw, -hd, z1), P(hw, hd, z1), P(-hw, hd, z1)], roof, cast=cast)
        return
    zt = z1 + roof_h
    zo = z1 - o * roof_h / hd
    if roof_kind == 'gable':
        gw = gable_wall or wall
        scene.poly([P(-hw - o, -hd - o, zo), P(hw + o, -hd - o, zo), P(hw + o, 0, zt), P(-hw - o, 0, zt)],
                   roof, u_axis=ex, cast=cast)
        scene.poly([P(hw + o, hd + o, zo), P(-hw - o, hd + o, zo), P(-hw - o, 0, zt), P(hw + o, 0, zt)],
                   roof, u_axis=-ex, cast=cast)
        scene.poly([P(hw, -hd, z1), P(hw, hd, z1), P(hw, 0, zt)], gw, u_axis=ey, cast=cast)
        scene.poly([P(-hw, hd, z1), P(-hw, -hd, z1), P(-hw, 0, zt)], gw, u_axis=-ey, cast=cast)
        # undersides of the eaves, so the roof is not see-through from below
        scene.poly([P(-hw - o, -hd - o, zo), P(-hw - o, 0, zt), P(hw + o, 0, zt), P(hw + o, -hd - o, zo)],
                   _dark(roof), cast=False)
        scene.poly([P(hw + o, hd + o, zo), P(hw + o, 0, zt), P(-hw - o, 0, zt), P(-hw - o, hd + o, zo)],
                   _dark(roof), cast=False)
    elif roof_kind in ('hip', 'pyramid'):
        inset = 0.0 if roof_kind == 'pyramid' else min(hd, hw) * 0.9
        ra = max(hw - inset, 0.0) if roof_kind == 'hip' else 0.0
        a, b = hw + o, hd + o
        scene.poly([P(-a, -b, zo), P(a, -b, zo), P(ra, 0, zt), P(-ra, 0, zt)] if ra > 0 else
                   [P(-a, -b, zo), P(a, -b, zo), P(0, 0, zt)], roof, u_axis=ex, cast=cast)
        scene.poly([P(a, b, zo), P(-a, b, zo), P(-ra, 0, zt), P(ra, 0, zt)] if ra > 0 else
                   [P(a, b, zo), P(-a, b, zo), P(0, 0, zt)], roof, u_axis=-ex, cast=cast)
        scene.poly([P(a, -b, zo), P(a, b, zo), P(ra, 0, zt)], roof, u_axis=ey, cast=cast)
        scene.poly([P(-a, b, zo), P(-a, -b, zo), P(-ra, 0, zt)], roof, u_axis=-ey, cast=cast)


def _dark(mat):
    def m(P, uv, n):
        res = mat(P, uv, n)
        alb = res[0] if isinstance(res, tuple) else res
        return alb * 0.35
    return m


def spire(scene, x, y, z0, side, shaft_h, cone_h, mat, cap_mat=None, sides=4, angle=0.0):
    """A slim pinnacle: a shaft with a pointed top."""
    cap_mat = cap_mat or mat
    r = side / 2
    ring = []
    for i in range(sides):
        a = angle + (i + 0.5) * 2 * math.pi / sides
        ring.append((x + r * math.cos(a) * 1.41, y + r * math.sin(a) * 1.41))
    z1 = z0 + shaft_h
    for i in range(sides):
        (ax, ay), (bx, by) = ring[i], ring[(i + 1) % sides]
        scene.poly([(ax, ay, z0), (bx, by, z0), (bx, by, z1), (ax, ay, z1)], mat)
        scene.poly([(ax * 1.0, ay, z1), (bx, by, z1), (x, y, z1 + cone_h)], cap_mat)


# --------------------------------------------------------------- trees ----

def leaf_material(base, seed):
    def mat(P, uv, n):
        x, y, z = P[:, 0], P[:, 1], P[:, 2]
        g = noise(x / 0.35 + seed, (y + z) / 0.35, 91)
        alb = base * (0.75 + 0.35 * g)[:, None]
        ao = 0.45 + 0.55 * np.clip(0.5 + 0.5 * n[:, 2], 0, 1)
        nrm = n + 0.5 * np.stack([noise(x / 0.3, z / 0.3, 92), noise(y / 0.3, z / 0.3, 93),
                                  noise(x / 0.3, y / 0.3, 94)], -1)
        return alb, ao, normalize(nrm)
    return mat


def tree(scene, rng, x, y, z, height, width, base, clumps=None, low=0.25, clump=(0.08, 0.17),
         trunk=0.0):
    """A tree crown made of leafy clumps between low*height and height."""
    mat = leaf_material(base, rng.uniform(0, 100))
    n = clumps or int(np.clip(height * 9, 30, 110))
    for _ in range(n):
        a = rng.uniform(0, 2 * math.pi)
        r = width * 0.5 * math.sqrt(rng.uniform())
        hz = rng.uniform(low, 1.0)
        taper = 1 - 0.6 * (hz - low)
        cx, cy = x + math.cos(a) * r * taper, y + math.sin(a) * r * taper
        rr = width * rng.uniform(*clump)
        scene.blob((cx, cy, z + height * hz), (rr, rr, rr * 0.85), mat)
    if trunk:
        bark = colour('#4a3a2c')
        box_house(scene, x, y, trunk, trunk, z - 0.5, z + height * (low + 0.2), rng.uniform(0, 3),
                  lambda P, uv, n: np.tile(bark, (len(P), 1)) * (0.8 + 0.3 * noise(P[:, 2] / 0.3, uv[:, 0] / 0.1, 7))[:, None],
                  None, roof_kind=None)



# --------------------------------------------------------- finishing ----

def tonemap(hdr, exposure=1.0):
    x = np.clip(hdr * exposure, 0, None)
    y = (x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14)
    return np.clip(y, 0, 1) ** (1 / 2.2)


def finish(hdr, size, seed=0, exposure=1.0, saturation=0.9, warmth=0.03, lift=0.03,
           blur=0.8, grain=0.025, vignette=0.25, contrast=1.0):
    """Develop a rendered linear image into a small, slightly aged photo."""
    rng = np.random.default_rng(seed)
    img = tonemap(hdr, exposure)
    # a touch of halation around bright areas
    lum = img.mean(-1)
    bright = np.clip(lum - 0.8, 0, 1)[..., None] * img
    pil = Image.fromarray((np.clip(bright, 0, 1) * 255).astype(np.uint8))
    glow = np.asarray(pil.filter(ImageFilter.GaussianBlur(img.shape[1] / 60)), dtype=np.float64) / 255
    img = 1 - (1 - img) * (1 - glow * 0.5)
    pil = Image.fromarray((np.clip(img, 0, 1) * 255 + 0.5).astype(np.uint8))
    scale = img.shape[1] / size[0]
    if blur:
        pil = pil.filter(ImageFilter.GaussianBlur(blur * scale * 0.5))
    pil = pil.resize(size, Image.LANCZOS)
    img = np.asarray(pil, dtype=np.float64) / 255
    h, w = img.shape[:2]
    # slight lateral colour at the edges
    yy, xx = np.mgrid[0:h, 0:w]
    cx, cy = (xx - w / 2) / (w / 2), (yy - h / 2) / (h / 2)
    r2 = cx * cx + cy * cy
    red = np.asarray(Image.fromarray((img[..., 0] * 255).astype(np.uint8)).resize(
        (int(w * 1.004), int(h * 1.004)), Image.BILINEAR), dtype=np.float64) / 255
    ox = (red.shape[1] - w) // 2
    oy = (red.shape[0] - h) // 2
    img[..., 0] = img[..., 0] * 0.5 + red[oy:oy + h, ox:ox + w] * 0.5
    # grade: gentle contrast, less saturation, warm highlights, lifted blacks
    m = img.mean(-1, keepdims=True)
    img = m + (img - m) * saturation
    img = 0.5 + (img - 0.5) * contrast
    img = img * (1 - vignette * r2[..., None] * 0.5)
    img = img + np.array([warmth, warmth * 0.3, -warmth]) * img
    img = lift + img * (1 - lift)
    # film grain, a little coarser than one pixel
    g = rng.normal(0, 1, (h, w))
    gimg = Image.fromarray(np.clip(g * 40 + 128, 0, 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(0.5))
    g = (np.asarray(gimg, dtype=np.float64) - 128) / 40 * 1.6
    lumc = img.mean(-1, keepdims=True)
    img = img + g[..., None] * grain * (0.5 + 0.8 * lumc * (1 - lumc))
    img = img + rng.normal(0, grain * 0.25, img.shape)
    return Image.fromarray((np.clip(img, 0, 1) * 255 + 0.5).astype(np.uint8))
