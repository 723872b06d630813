"""The constants and tables of the sine, cosine, tangent, arc sine and arc tangents
(FastPathConstants.h, Precise.h, Trigonometric.cpp, Atan.cpp)."""
import mpmath as mp

from common import bits_of_float, dd, float_round, nearest_bits, rnd, top_bits


def _flat(pairs):
    return [v for p in pairs for v in p]


def tiny_limit():
    """The largest power of two p below which sin, tan, asin and atan of every float x round
    to x and cos x to 1: checked at the float just below p, where each function is farthest
    from x (or 1) relative to half an ulp of its binade."""
    k = -20
    while True:
        x = mp.ldexp(1, k + 1) * (1 - mp.mpf(2) ** -24)  # the float below 2^(k+1)
        if any(float_round(f(x)) != float(x) for f in (mp.sin, mp.tan, mp.asin, mp.atan)) \
                or float_round(mp.cos(x)) != 1.0:
            return k
        k += 1


def atan_huge_limit():
    """The least power of two p with atan p rounding to the float of pi/2 (then so does atan x
    for every x >= p, atan being increasing)."""
    half_pi = float_round(mp.pi / 2)
    k = 0
    while float_round(mp.atan(mp.ldexp(1, k))) != half_pi:
        k += 1
    return k


def entries():
    """(file, name, values, function or None) in source order, values as doubles or ints."""
    pi = mp.pi
    f = "FastPathConstants.h"
    e = [
        (f, "kPiOver2", dd(pi / 2)),
        (f, "kPi", dd(pi)),
        (f, "kTwoOverPi", [rnd(2 / pi)]),
    ]
    # pi/2 in three parts: 31 and 33 bits, then the rest rounded.
    p1 = top_bits(pi / 2, 31)
    p2 = top_bits(pi / 2 - p1, 33)
    e += [(f, "kPiOver2C1", [float(p1)]), (f, "kPiOver2C2", [float(p2)]),
          (f, "kPiOver2C3", [rnd(pi / 2 - p1 - p2)]),
          (f, "kTanPiOver8", [rnd(mp.tan(pi / 8))]),
          (f, "kPiOver4", dd(pi / 4)),
          (f, "kThreePiOver4", dd(3 * pi / 4)),
          (f, "kPiBits", [bits_of_float(pi)]),
          (f, "kHalfPiBits", [bits_of_float(pi / 2)]),
          (f, "kQuarterPiBits", [bits_of_float(pi / 4)]),
          (f, "kThreeQuarterPiBits", [bits_of_float(3 * pi / 4)])]
    p = "Precise.h"
    e += [(p, "kTinyLimit", [bits_of_float(mp.ldexp(1, tiny_limit()))]),
          (p, "kSinTaylor", _flat(dd(mp.mpf(-1) ** k / mp.factorial(2 * k + 1)) for k in range(1, 14))),
          (p, "kCosTaylor", _flat(dd(mp.mpf(-1) ** k / mp.factorial(2 * k)) for k in range(1, 14)))]
    t = "Trigonometric.cpp"
    # 2/pi's bits after the point, 32 to a word, after one zero word.
    frac = 2 / pi
    words = [0]
    for _ in range(12):
        frac *= 2 ** 32
        w = int(mp.floor(frac))
        words.append(w)
        frac -= w
    e.append((t, "kTwoOverPiBits", words))
    # The table-driven sine and cosine: sin(j pi/128), pi/128 in three parts of 27, 27 bits
    # and the rest, and the two-term polynomials' Taylor coefficients.
    e.append((t, "kSinTable", [rnd(mp.sinpi(mp.mpf(i) / 128)) for i in range(256)]))
    q1 = nearest_bits(pi / 128, 27)
    q2 = nearest_bits(pi / 128 - q1, 27)
    e += [(t, "kPiOver128C1", [float(q1)]), (t, "kPiOver128C2", [float(q2)]),
          (t, "kPiOver128C3", [rnd(pi / 128 - q1 - q2)]),
          (t, "k128OverPi", [rnd(128 / pi)]),
          (t, "kTableSin1", [rnd(mp.mpf(-1) / 6)]),
          (t, "kTableSin2", [rnd(mp.mpf(1) / 120)]),
          (t, "kTableCos1", [rnd(mp.mpf(-1) / 2)]),
          (t, "kTableCos2", [rnd(mp.mpf(1) / 24)]),
          # The moderate arguments, |x| < 2^19: then k < 2^19, for which k C1 and k C2 are
          # exact (FastPathConstants.h).
          (t, "kModerateLimit", [bits_of_float(mp.ldexp(1, 19))])]
    a = "Atan.cpp"
    e += [(a, "kTanThreePiOver8", [rnd(mp.tan(3 * pi / 8))]),
          (a, "kHugeLimit", [bits_of_float(mp.ldexp(1, atan_huge_limit()))])]
    return [x + (None,) if len(x) == 3 else x for x in e]
