#!/usr/bin/env python3
"""Speed of the Python package against the C++ library on the same machine, in one run.

    PYTHONPATH=build/test/bindings/python/package \\
        /usr/bin/python3 bindings/python/bench/bench.py build/test/bindings/python/orvix-python-bench-reference

Minimum times over repeated runs (the machine may be shared): the array form on 10^6
points (with a preallocated out, and allocating it), its throughput as a fraction of the
C++ array form's, and the cost of single calls."""

import subprocess
import sys
import timeit

import numpy as np

from orvixmath import Math, Matrix, Vector3

N = 1_000_000


def best(function, number, repeat):
    return min(timeit.repeat(function, number=number, repeat=repeat)) / number


def main():
    reference = {}
    if len(sys.argv) > 1:
        output = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout
        for line in output.splitlines():
            key, value = line.split()
            reference[key] = float(value)

    rng = np.random.default_rng(1)
    points = rng.uniform(-100.0, 100.0, size=(N, 3)).astype(np.float32)
    out = np.empty_like(points)
    mat = Matrix.rotation_yaw_pitch_roll(0.3, -1.2, 2.0)
    mat.translate_xyz(1.0, -2.0, 3.5)

    with_out = best(lambda: Vector3.transform_coord_array(points, mat, out=out), 1, 30) / N * 1e9
    allocating = best(lambda: Vector3.transform_coord_array(points, mat), 1, 30) / N * 1e9
    print("transform_coord_array, 10^6 points, out given:  %.3f ns/point" % with_out)
    print("transform_coord_array, 10^6 points, allocating: %.3f ns/point" % allocating)
    if "array_ns_per_point" in reference:
        cpp = reference["array_ns_per_point"]
        print("C++ Vector3::TransformCoord array form:         %.3f ns/point" % cpp)
        print("throughput vs C++: %.2fx (out given), %.2fx (allocating)" % (cpp / with_out, cpp / allocating))

    v = Vector3(1.0, 2.0, 3.0)
    single = best(lambda: Vector3.transform_coord(v, mat), 100000, 7) * 1e9
    add = best(lambda: v + v, 100000, 7) * 1e9
    trivial = best(lambda: Math.clamp01(0.5), 100000, 7) * 1e9
    new_object = best(lambda: Vector3.zero(), 100000, 7) * 1e9
    python_loop = best(lambda: [Vector3.transform_coord(Vector3(p), mat) for p in points[:1000]], 1, 5) / 1000 * 1e9
    print("single call Vector3.transform_coord(v, m): %.0f ns" % single)
    print("single call v + v:                         %.0f ns" % add)
    print("single call Math.clamp01(0.5) (float in, float out): %.0f ns" % trivial)
    print("single call Vector3.zero() (no argument, a new object): %.0f ns" % new_object)
    print("per point in a Python loop over a NumPy array:       %.0f ns" % python_loop)
    if "single_ns_per_call" in reference:
        print("C++ single call Vector3::TransformCoord:   %.1f ns" % reference["single_ns_per_call"])


if __name__ == "__main__":
    main()
