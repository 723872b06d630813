"""One array call of 10^6 points, for counting instructions under callgrind: the
difference between the counts of a run and of a run with --skip (everything but the call)
is the call's cost, checks and all.

    valgrind --tool=callgrind /usr/bin/python3 bindings/python/bench/once.py
    valgrind --tool=callgrind /usr/bin/python3 bindings/python/bench/once.py --skip
"""

import sys

import numpy as np

from orvixmath import Matrix, Vector3

points = np.random.default_rng(1).uniform(-100.0, 100.0, size=(1_000_000, 3)).astype(np.float32)
out = np.empty_like(points)
mat = Matrix.rotation_yaw_pitch_roll(0.3, -1.2, 2.0)
if "--skip" not in sys.argv:
    Vector3.transform_coord_array(points, mat, out=out)
