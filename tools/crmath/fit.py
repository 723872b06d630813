"""The fitted polynomials of FastPathConstants.h: the minimax polynomial of the absolute
error on the interval (Remez exchange at 400 bits), each coefficient rounded to the nearest
double. The exchange converges to the unique minimax polynomial, to far more bits than a
double holds, so the rounded coefficients do not depend on the start or the grid."""
import mpmath as mp

import common  # noqa: F401 (400 bits)
from common import rnd


def _s(z):
    r = mp.sqrt(z)
    return (mp.sin(r) / r - 1) / z if z else mp.mpf(-1) / 6


def _c(z):
    r = mp.sqrt(z)
    return (mp.cos(r) - 1) / z if z else mp.mpf(-1) / 2


def _a(z):
    s = mp.sqrt(z)
    return (mp.asin(s) - s) / (s * z) if z else mp.mpf(1) / 6


def _t(z):
    t = mp.sqrt(z)
    return (mp.atan(t) - t) / (t * z) if z else mp.mpf(-1) / 3


# name -> (the function of z = x^2 approximated, the end of z's interval [0, zmax], the
# number of coefficients, the absolute error bound (log2) documented in FastPathConstants.h).
POLYNOMIALS = {
    "kTrigPoly0": (_s, (mp.pi / 4) ** 2, 5, -45.0),  # sin r = r (1 + z S(z))
    "kTrigPoly1": (_c, (mp.pi / 4) ** 2, 5, -41.3),  # cos r = 1 + z C(z)
    "kAsinPoly": (_a, mp.mpf(1) / 4, 9, -40.1),  # asin s = s + s^3 A(s^2)
    "kAtanPoly": (_t, mp.tan(mp.pi / 8) ** 2, 8, -40.5),  # atan t = t + t^3 T(t^2)
}


def horner(c, z):
    p = mp.mpf(0)
    for v in reversed(c):
        p = p * z + mp.mpf(v)
    return p


def _argmax(g, a, b, steps=80):
    """The maximum of g on [a, b], where it has one, by golden-section search."""
    r = (mp.sqrt(5) - 1) / 2
    x1, x2 = b - r * (b - a), a + r * (b - a)
    g1, g2 = g(x1), g(x2)
    for _ in range(steps):
        if g1 > g2:
            b, x2, g2 = x2, x1, g1
            x1 = b - r * (b - a)
            g1 = g(x1)
        else:
            a, x1, g1 = x1, x2, g2
            x2 = a + r * (b - a)
            g2 = g(x2)
    return x1 if g1 > g2 else x2


def extrema(f, zmax, c, per=40):
    """The points where the error P - f reaches its largest magnitude between sign changes:
    located on a grid of per points per expected extremum, refined by golden section."""
    m = per * (len(c) + 1)
    grid = [zmax * (1 - mp.cos(mp.pi * k / m)) / 2 for k in range(m + 1)]
    e = [horner(c, z) - f(z) for z in grid]
    points = []
    start = 0
    for k in range(1, m + 2):
        if k == m + 1 or mp.sign(e[k]) != mp.sign(e[start]):
            i = max(range(start, k), key=lambda n: abs(e[n]))
            if i in (0, m):
                points.append(grid[i])
            else:
                s = mp.sign(e[i])
                points.append(_argmax(lambda z: s * (horner(c, z) - f(z)), grid[i - 1], grid[i + 1]))
            start = k
    return points


def max_error(f, zmax, c):
    return max(abs(horner(c, z) - f(z)) for z in extrema(f, zmax, c))


def remez(f, zmax, n, iterations=10):
    """The n coefficients of the minimax polynomial (absolute error), from the Chebyshev
    extrema: solve P(z_i) + (-1)^i E = f(z_i) on n + 1 points, move the points to the error's
    extrema, until the levelled error E and the largest error agree."""
    points = [zmax * (1 - mp.cos(mp.pi * i / n)) / 2 for i in range(n + 1)]
    for _ in range(iterations):
        a = mp.matrix([[z ** j for j in range(n)] + [(-1) ** i] for i, z in enumerate(points)])
        solution = mp.lu_solve(a, mp.matrix([f(z) for z in points]))
        c = [solution[j] for j in range(n)]
        points = extrema(f, zmax, c)
        if len(points) != n + 1:
            raise RuntimeError("no alternation on %d points" % (n + 1))
        worst = max(abs(horner(c, z) - f(z)) for z in points)
        if worst - abs(solution[n]) < mp.ldexp(worst, -100):
            return c
    raise RuntimeError("the exchange did not converge")


def fitted(name):
    """The committed form of polynomial `name`: its coefficients rounded to double, and the
    log2 of its largest absolute error."""
    f, zmax, n, _ = POLYNOMIALS[name]
    c = [rnd(v) for v in remez(f, zmax, n)]
    return c, float(mp.log(max_error(f, zmax, c), 2))


def entries():
    """The polynomials as definitions of FastPathConstants.h, and each one's error with its
    documented bound: (name, error, bound)."""
    p = {name: fitted(name) for name in POLYNOMIALS}
    f = "FastPathConstants.h"
    definitions = [(f, "kTrigPoly", p["kTrigPoly0"][0] + p["kTrigPoly1"][0], None),
                   (f, "kAsinPoly", p["kAsinPoly"][0], None),
                   (f, "kAtanPoly", p["kAtanPoly"][0], None)]
    errors = [(name, p[name][1], POLYNOMIALS[name][3]) for name in POLYNOMIALS]
    return definitions, errors
