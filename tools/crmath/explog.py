"""The tables and constants of the exponentials, logarithms and power (ExpLogKernels.h,
ExpLog.cpp)."""
import mpmath as mp

from common import bits_of_double, bits_of_float, dd, float_of, float_round, rnd


def _flat(pairs):
    return [v for p in pairs for v in p]


def log_offset():
    """The bit pattern where the logarithm's table starts, and the index of the interval
    around 1: one interval of 2^16 patterns is centred on 1, and the table starts at the
    lowest of the interval boundaries (2^15 + k 2^16 patterns below 1) that is at least 0.7."""
    one = 0x3f800000
    k = 0
    while float_of(one - (k + 1) * 2 ** 16 - 2 ** 15) >= 0.7:
        k += 1
    return one - k * 2 ** 16 - 2 ** 15, k


def log_table():
    """1/c_j for the midpoint c_j of interval j, rounded to a multiple of 2^-28 (1 for the
    interval around 1), and -log, -log2 of it."""
    offset, centre = log_offset()
    inv = []
    for j in range(128):
        lo = mp.mpf(float_of(offset + j * 2 ** 16))
        hi = mp.mpf(float_of(offset + (j + 1) * 2 ** 16))
        inv.append(1.0 if j == centre else float(mp.nint(2 ** 28 / ((lo + hi) / 2)) / 2 ** 28))
    return offset, inv, [rnd(-mp.log(v)) for v in inv], [rnd(-mp.log(v, 2)) for v in inv]


def exp_bounds(base):
    """(fastLimit, overflow, underflow) of b^x as float bit patterns: log_b 2^126 rounded up
    to float; the least float whose b^x rounds to +inf, that is reaches the point halfway
    between the largest float and 2^128 (which rounds to +inf, ties to even), found by a
    search from log_b of that point; log_b 2^-150 rounded down to an integer, negated."""
    log = (lambda v: mp.log(v)) if base == "e" else (lambda v: mp.log(v, 2))
    power = (lambda v: mp.exp(v)) if base == "e" else (lambda v: mp.power(2, v))
    fast = mp.mpf(log(mp.ldexp(1, 126)))
    fast_bits = bits_of_float(fast)
    while float_of(fast_bits) < fast:
        fast_bits += 1
    threshold = mp.ldexp(1, 128) * (1 - mp.ldexp(1, -25))
    overflow = bits_of_float(log(threshold))
    while power(mp.mpf(float_of(overflow - 1))) >= threshold:
        overflow -= 1
    while power(mp.mpf(float_of(overflow))) < threshold:
        overflow += 1
    underflow = bits_of_float(mp.floor(log(mp.ldexp(1, -150))))
    return [fast_bits, overflow, underflow]


def entries():
    k = "ExpLogKernels.h"
    e = [(k, "kExp2Bits", [bits_of_double(rnd(mp.power(2, mp.mpf(j) / 256))) - (j << 44) for j in range(256)]),
         (k, "kExp2Poly", [rnd((mp.log(2) / 256) ** n / mp.factorial(n)) for n in range(1, 4)])]
    offset, inv, logc, log2c = log_table()
    e += [(k, "kLogOffset", [offset]), (k, "kLogInvC", inv), (k, "kLogC", logc), (k, "kLog2C", log2c),
          (k, "kLn2", dd(mp.log(2))),
          (k, "kInvLn2", dd(1 / mp.log(2))),
          (k, "kExpTaylor", _flat(dd(1 / mp.factorial(n)) for n in range(24))),
          (k, "kAtanhTaylor", _flat(dd(mp.mpf(1) / (2 * n + 1)) for n in range(24))),
          (k, "kShift", [1.5 * 2.0 ** 52]),
          (k, "kThird", [rnd(mp.mpf(1) / 3)]),
          (k, "kFifth", [rnd(mp.mpf(1) / 5)]),
          (k, "kSixth", [rnd(mp.mpf(1) / 6)])]
    ln2 = mp.log(2)
    e += [(k, "k%d" % n, [rnd((-1) ** (n + 1) / (n * ln2))], "Log2Fast") for n in range(1, 6)]
    x = "ExpLog.cpp"
    e += [(x, "kScale", [rnd(256 / ln2)], "ExpFast"),
          (x, "kExpBounds", exp_bounds("e")),
          (x, "kExp2Bounds", exp_bounds("2"))]
    return [v + (None,) if len(v) == 3 else v for v in e]
