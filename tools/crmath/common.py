"""Rounding helpers shared by the generators (mpmath at 400 bits)."""
import struct

import mpmath as mp

mp.mp.prec = 400


def rnd(v):
    """v rounded to the nearest double."""
    return float(mp.mpf(v))


def dd(v):
    """v as a double-double [hi, lo]."""
    hi = rnd(v)
    return [hi, rnd(v - hi)]


def top_bits(v, bits):
    """v truncated to its top `bits` significant bits."""
    m, e = mp.frexp(v)
    return mp.ldexp(mp.floor(m * 2 ** bits), e - bits)


def nearest_bits(v, bits):
    """v rounded to `bits` significant bits."""
    m, e = mp.frexp(v)
    return mp.ldexp(mp.nint(m * 2 ** bits), e - bits)


def float_of(bits):
    return struct.unpack("<f", struct.pack("<I", bits))[0]


def bits_of_float(v):
    """The bit pattern of the float nearest v (ties to even, like the C++ conversion)."""
    return struct.unpack("<I", struct.pack("<f", float(mp.mpf(v))))[0]


def bits_of_double(v):
    return struct.unpack("<Q", struct.pack("<d", v))[0]


def float_round(v):
    """The real v rounded to float precision (24 bits, to nearest, ties to even), as a double;
    for values in the normal range."""
    with mp.workprec(24):
        r = mp.mpf(v)
    return float(r)
